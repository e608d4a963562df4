// A player who does not move, on the real maps: zombies stop short of its body, neither shove it
// nor stand inside its view, and every melee kind lands its blows.
#include <cmath>
#include <vector>

#include "platform/components/CharacterController.h"
#include "platform/components/Collider.h"
#include "platform/scene/World.h"
#include "zombies/ZombieMap.h"

namespace {

using State = ZOMBIE_MOVE_STATE;

// Keeps the player still on a real map and watches zombies come at it. The helpers ask the physics
// world whether a zombie's collider touches the player's body or eye. The tests call them, or
// measure how far the player has drifted, on each pass of Run_Until, so a brief overlap or shove
// is caught even if it is over by the end.
class StillPlayer : public ZombieMap {
protected:
    /// A zombie collider within `radius` of `point`.
    static bool Zombie_Within(vq::Vec3 point, float radius) {
        // The layer alone is not enough: a collider counts only if the root of its object carries
        // the zombie script.
        for (vq::Collider* collider : vq::Physics::OverlapSphere(point, radius, vq::layers::GetMask({"Zombie"})))
            if (collider->transform().root().gameObject().GetComponent<ZOMBIE_Script>()) return true;
        return false;
    }
    /// A zombie collider inside the player's walking capsule.
    bool Zombie_In_The_Body() const {
        const auto* body = Player_OJ->GetComponent<vq::CharacterController>();
        // Distance from the capsule's middle to the centres of its two round ends. With height 1.8
        // and radius 0.4 it is 0.9 - 0.4 = 0.5.
        const float reach = body->height() / 2 - body->radius();
        // Fills the capsule with nine overlapping spheres, from -reach to +reach in quarter steps.
        // The 1e-3 keeps the last one when rounding pushes y slightly past reach. The capsule must
        // be taller than its diameter, or there is no step to advance by.
        for (float y = -reach; y <= reach + 1e-3f; y += reach / 4)
            if (Zombie_Within(Player_OJ->transform().position() + vq::Vec3{0, y, 0}, body->radius())) return true;
        return false;
    }
    bool Zombie_At_The_Eye() const { return Zombie_Within(Player->Main_Camera->transform().position(), 0.25f); }
};

class MeleeOnTheMap : public StillPlayer, public ::testing::WithParamInterface<int> {};

TEST_P(MeleeOnTheMap, StopsShortOfTheBodyAndEveryBlowLands) {
    Open_Map(1);
    ZOMBIE_Script* zombie = Spawn(GetParam(), Ahead(2.5f), 180);
    ASSERT_EQ(zombie->Zombie_Atk_Type, ZOMBIE_ATK_TYPE::APPROACH);
    const vq::Vec3 start = Player_OJ->transform().position();
    int attacks = 0;
    bool stopped_clear = true, eye_clear = true;
    float moved = 0;
    State last = zombie->Zombie_Move_State;
    Run_Until([&] {
        const State now = zombie->Zombie_Move_State;
        // Checked only at the change from walking to attacking, the moment the zombie has chosen
        // its stopping place.
        if (now == State::ATK_INIT && last == State::MOVE) stopped_clear &= !Zombie_In_The_Body();
        // Counts entries into the cool-down, not the frames spent there. A blow lands as that
        // state begins, so the count should equal the blows that hurt the player.
        if (now == State::ATK_WAIT && last != State::ATK_WAIT) ++attacks;
        last = now;
        eye_clear &= !Zombie_At_The_Eye();
        moved = std::max(moved, Flat_Distance(Player_OJ->transform().position(), start));
        // Never ends the run early, so the whole 9 seconds are observed.
        return false;
    }, 9);
    // Without this the comparison below would also pass with no attack on either side.
    EXPECT_GE(attacks, 2);
    EXPECT_EQ(GamePlay->Mission_Player_Damage_Count, attacks) << "a blow on a player who stands still always lands";
    EXPECT_TRUE(stopped_clear) << "reached its attack distance with the bodies touching";
    EXPECT_TRUE(eye_clear) << "stood inside the camera";
    EXPECT_LT(moved, 0.01f) << "the player was shoved";
}

// The kinds that strike by hand, which the test asserts first. The spitting kind 6 would fail that
// assertion.
INSTANTIATE_TEST_SUITE_P(MeleeKinds, MeleeOnTheMap, ::testing::Values(1, 2, 3, 4, 5, 7, 9, 10));

TEST_F(StillPlayer, ACrowdAroundThePlayerLeavesItWhereItStands) {
    Open_Map(1);
    const std::vector<int> kinds{1, 2, 4, 5, 9, 10};
    for (std::size_t n = 0; n < kinds.size(); ++n) {
        // Spreads the six kinds evenly on a circle of 3 m, 60 degrees apart: n = 1 stands 1.5
        // ahead and about 2.6 to the side.
        const float angle = static_cast<float>(n) * 2 * vq::kPi / static_cast<float>(kinds.size());
        Spawn(kinds[n], Ahead(3 * std::cos(angle), 3 * std::sin(angle)), 180, static_cast<int>(n) + 1);
    }
    const vq::Vec3 start = Player_OJ->transform().position();
    float moved = 0;
    Run_Until([&] {
        moved = std::max(moved, Flat_Distance(Player_OJ->transform().position(), start));
        return false;
    }, 10);
    // Shows that the crowd really came within striking distance, since zombies that stayed away
    // would not move the player either.
    EXPECT_GT(Player_Lost_HP(), 0) << "the crowd reached the player";
    EXPECT_LT(moved, 0.01f);
}

}  // namespace

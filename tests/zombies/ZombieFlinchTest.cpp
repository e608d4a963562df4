// What a hit does to each kind of zombie, as a player sees it: every hit flashes the body, and a
// critical hit plays a flinch that visibly throws the upper body back, on all ten kinds.
#include "platform/components/SkinnedMeshRenderer.h"
#include "zombies/ZombieYard.h"

namespace {

using State = ZOMBIE_MOVE_STATE;

TEST_F(ZombieYard, EveryKindFlashesOnAHitAndFlinchesOnACriticalOne) {
    for (int kind = 1; kind <= 10; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        ZOMBIE_Script* zombie = Spawn(kind, {0, 0, 8}, 180, kind);
        ASSERT_NE(zombie, nullptr);
        ASSERT_TRUE(Run_Until([&] { return zombie->Zombie_Move_State == State::MOVE; }, 0.5f));
        Frames(2);

        std::vector<vq::SkinnedMeshRenderer*> parts = zombie->gameObject().GetComponentsInChildren<vq::SkinnedMeshRenderer>();
        ASSERT_FALSE(parts.empty());
        const vq::Color authored = parts.front()->material().emissive;
        const State doing = zombie->Zombie_Move_State;
        zombie->Zombi_Hit_Operation(1, false, false, {0, 1, 0}, {0, 1, 8}, WEAPON_TYPE::RIFLE);
        EXPECT_NE(parts.front()->material().emissive, authored) << "a plain hit flashes the body at once";
        EXPECT_EQ(zombie->Zombie_Move_State, doing) << "and does not stop what it does";
        Frames(12);
        EXPECT_EQ(parts.front()->material().emissive, authored) << "the flash is gone in a moment";

        vq::Transform* chest = zombie->transform().Find("Zombie_" + std::to_string(kind) + "/Hips/Spine/Chest");
        ASSERT_NE(chest, nullptr);
        const vq::Quat before = chest->localRotation();
        zombie->Zombi_Hit_Operation(1, true, false, {0, 1, 0}, {0, 1, 8}, WEAPON_TYPE::RIFLE);
        Frames(9);  // the flinch's cross-fade and its first throw back
        const vq::AnimatorStateInfo state = zombie->Zombie_Animator->GetCurrentAnimatorStateInfo();
        EXPECT_TRUE(state.IsName("damage1") || state.IsName("damage2") || state.IsName("damage3"));
        EXPECT_EQ(zombie->Zombie_Move_State, State::DAMAGE);
        EXPECT_GT(vq::Quat::AngleBetween(before, chest->localRotation()), 10.0f) << "the upper body is thrown back";
        zombie->gameObject().world().Destroy(&zombie->gameObject());
        Frames(1);
    }
}

}  // namespace

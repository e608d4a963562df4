// What a player sees of the blow that hits them: when a melee kind's blow lands, from the
// distance it strikes from, its head (the head's hit part) and a hand are inside the view of a
// player who stands and looks straight ahead, with the eye height and field of view the player's
// template gives. The crawler has to rear up into the view, the tall kinds to lean down into it.
#include <cmath>
#include <string>

#include "platform/components/Collider.h"
#include "platform/scene/Templates.h"
#include "zombies/ZombieYard.h"

namespace {

using State = ZOMBIE_MOVE_STATE;

/// The view of the player's template, standing on level ground and looking level.
struct Player_View {
    float eye = 0;          // metres above the ground
    float half_up = 0;      // tangent of half the vertical field of view
    float half_across = 0;  // the same across a 1280 x 720 window

    bool Sees(vq::Vec3 point) const {
        const vq::Vec3 ray = point - vq::Vec3{0, eye, 0};
        return ray.z > 0.05f && std::abs(ray.y) < ray.z * half_up && std::abs(ray.x) < ray.z * half_across;
    }
};

Player_View View_Of_The_Player_Template() {
    const auto player = vq::Templates::Load("3_Player_Prefab/Player");
    Player_View view;
    if (!player) return view;
    for (const vq::Json& c : (*player)["components"].AsArray())
        if (c.Get("type", "") == "CharacterController")
            view.eye += c.Get("height", 0.0f) / 2 - c["center"][1].AsFloat();
    for (const vq::Json& child : (*player)["children"].AsArray()) {
        if (child.Get("name", "") != "Main_Camera") continue;
        view.eye += child["position"][1].AsFloat();
        for (const vq::Json& c : child["components"].AsArray())
            if (c.Get("type", "") == "Camera") {
                const float degrees = c.Get("fieldOfView", 0.0f);
                view.half_up = std::tan(degrees * 3.14159265f / 360);
                view.half_across = view.half_up * 1280 / 720;
            }
    }
    return view;
}

class StrikeInView : public ZombieYard, public ::testing::WithParamInterface<int> {};

TEST_P(StrikeInView, HeadAndAHandAreInThePlayersViewWhenTheBlowLands) {
    const int kind = GetParam();
    const Player_View view = View_Of_The_Player_Template();
    ASSERT_GT(view.eye, 1.0f) << "the player's template gives its eye height";
    ASSERT_GT(view.half_up, 0.1f) << "the player's template gives its field of view";

    ZOMBIE_Script* zombie = Spawn(kind, {0, 0, 5}, 180);
    ASSERT_NE(zombie, nullptr);
    ASSERT_EQ(zombie->Zombie_Atk_Type, ZOMBIE_ATK_TYPE::APPROACH) << "kind " << kind << " strikes by hand";
    // Just inside its attack distance, as it stops when it walks up.
    const float distance = zombie->Atk_Distance * 0.98f;
    zombie->transform().SetPosition({0, 0, distance});
    ASSERT_TRUE(Run_Until([&] { return zombie->Zombie_Move_State == State::ATK_START; }, 2)) << "kind " << kind;
    ASSERT_TRUE(Run_Until([&] { return Player_Lost_HP() > 0; }, 4)) << "kind " << kind << " never struck";

    const vq::Transform& head_part = *zombie->Ragdoll_Class.at("Head_Shot_Zone").Transform_OJ;
    const auto* head = head_part.gameObject().GetComponent<vq::SphereCollider>();
    ASSERT_NE(head, nullptr);
    const vq::Vec3 head_middle = head_part.TransformPoint(head->center());
    EXPECT_TRUE(view.Sees(head_middle)) << "kind " << kind << " at " << distance << " m: its head at " << head_middle.y
                                        << " m high, " << head_middle.z << " m ahead, is out of the view";

    const std::string chest = "Zombie_" + std::to_string(kind) + "/Hips/Spine/Chest";
    int hands_seen = 0;
    for (const char* side : {"L", "R"}) {
        const std::string arm = std::string("/Shoulder_") + side + "/UpperArm_" + side + "/Forearm_" + side + "/Hand_" + side;
        const vq::Transform* hand = zombie->transform().Find(chest + arm);
        ASSERT_NE(hand, nullptr) << "kind " << kind << " Hand_" << side;
        if (view.Sees(hand->position())) ++hands_seen;
    }
    EXPECT_GE(hands_seen, 1) << "kind " << kind << ": no hand in the view at the blow";
}

INSTANTIATE_TEST_SUITE_P(MeleeKinds, StrikeInView, ::testing::Values(1, 2, 3, 4, 5, 7, 9, 10),
                         [](const testing::TestParamInfo<int>& info) { return "Kind" + std::to_string(info.param); });

}  // namespace

// A zombie's health and attack grow with the stage it is spawned on.
#include "platform/components/MeshRenderer.h"
#include "platform/components/SkinnedMeshRenderer.h"
#include "zombies/ZombieYard.h"

namespace {

// The base max_hp and power go onto the zombie before it is initialised; the expected values are
// what must stand there afterwards.
struct Strength_Case {
    int stage;
    float max_hp;
    float power;
    float expected_hp;
    float expected_power;
};

class ZombieStrength : public ZombieYard, public ::testing::WithParamInterface<Strength_Case> {};

// Zombie_Init scales the fields in place, so the case's base values must be written after the
// template loads and before that call. That is why the test doesn't use Spawn, which initialises
// at once.
TEST_P(ZombieStrength, ScalesHealthAndPowerByStage) {
    const Strength_Case& c = GetParam();
    // The yard's setup leaves stage 20 here, so the case's stage goes both into the shared index
    // and into Zombie_Level below, keeping the two in agreement.
    Link_Script::i().Now_Stage_Index = c.stage;
    vq::GameObject* object = vq::Templates::Instantiate("5_Zombie/1");
    ASSERT_NE(object, nullptr);
    ZOMBIE_Script* zombie = object->GetComponent<ZOMBIE_Script>();
    zombie->MAX_HP = c.max_hp;
    zombie->Power = c.power;
    ZOMBIE_INIT_INFO info;
    info.Zombie_Level = c.stage;
    info.GamePlay_Script = GamePlay;
    info.Player_Script = Player;
    info.Target_Transform = &Player_OJ->transform();
    zombie->Zombie_Init(info);
    // Current and maximum health must both come out at the scaled value, so a zombie starts with
    // full health.
    EXPECT_NEAR(zombie->NOW_HP, c.expected_hp, 1e-3f);
    EXPECT_NEAR(zombie->MAX_HP, c.expected_hp, 1e-3f);
    EXPECT_NEAR(zombie->Power, c.expected_power, 1e-3f);
    // No frame has run since Zombie_Init, so this is the state that call itself leaves behind.
    EXPECT_TRUE(zombie->Operation_Check);
    EXPECT_EQ(zombie->Zombie_Move_State, ZOMBIE_MOVE_STATE::DIRECT_INIT);
}

// The rows fit health growing by a tenth of its base per stage and power by a fiftieth. Stage 11
// gives 100 × (1 + 10 × 0.1) = 200 and 10 × (1 + 10 × 0.02) = 12. At stage 1 growth is still 1, so
// the 55 is softening alone.
INSTANTIATE_TEST_SUITE_P(Stages, ZombieStrength,
                         ::testing::Values(Strength_Case{1, 100, 10, 55, 10},       // early stages are softened
                                           Strength_Case{10, 100, 10, 190, 11.8f},  // 100 × 1.9 × 1.0
                                           Strength_Case{11, 100, 10, 200, 12},     // no softening past 10
                                           Strength_Case{51, 100, 10, 600, 20}));   // power doubles at 51

// These zombies are never initialised, so what is checked is what loading the template alone sets
// up.
TEST_F(ZombieYard, EveryKindLoadsWithItsPartsAndAnimationStates) {
    for (int kind = 1; kind <= 10; ++kind) {
        vq::GameObject* object = vq::Templates::Instantiate("5_Zombie/" + std::to_string(kind));
        ASSERT_NE(object, nullptr) << kind;
        ZOMBIE_Script* zombie = object->GetComponent<ZOMBIE_Script>();
        ASSERT_NE(zombie, nullptr) << kind;
        EXPECT_EQ(zombie->Index, kind);
        ASSERT_NE(zombie->Raycast_Check_Box_OJ, nullptr) << kind;
        // Parts are keyed by name, and the shot test further down looks the head up under this
        // same key.
        EXPECT_EQ(zombie->Ragdoll_Class.count("Head_Shot_Zone"), 1u) << kind << ": the head is a part of its own";
        EXPECT_EQ(zombie->Ragdoll_Class.size(), 11u) << kind << ": hips, spine, head, upper and lower arms and legs";
        for (const auto& [name, part] : zombie->Ragdoll_Class) {
            ASSERT_NE(part.Rigid_Body, nullptr) << kind << " " << name;
            // A kinematic body follows its bone and ignores forces, so the parts don't fall away
            // from a living zombie.
            EXPECT_TRUE(part.Rigid_Body->isKinematic()) << kind << " " << name;
            // Every part hangs on a bone of the model, inside the model's node tree.
            EXPECT_TRUE(part.Transform_OJ->IsChildOf(*object->transform().Find("Zombie_" + std::to_string(kind))))
                << kind << " " << name;
        }
        EXPECT_EQ(zombie->Ragdoll_Class.at("Head_Shot_Zone").Transform_OJ->parent()->gameObject().name(), "Head") << kind;
        EXPECT_EQ(object->GetComponentsInChildren<vq::MeshRenderer>(true).size(), 0u) << kind << ": no boxes left";
        EXPECT_EQ(object->GetComponentsInChildren<vq::SkinnedMeshRenderer>(true).size(), 2u) << kind << ": body and glow";
        ASSERT_NE(zombie->Zombie_Animator, nullptr) << kind;
        // The states the kind plays: the default idle, its own idle, move and attack, the flinches and falls.
        vq::Animator& animator = *zombie->Zombie_Animator;
        // The enumerators double as indices into the hash arrays, with slot 0 holding the default
        // idle that every kind needs besides its own.
        EXPECT_TRUE(animator.HasState(zombie->Zombie_Idel_Hash[0])) << kind;
        EXPECT_TRUE(animator.HasState(zombie->Zombie_Idel_Hash[static_cast<int>(zombie->Zombie_Idel_Index)])) << kind;
        EXPECT_TRUE(animator.HasState(zombie->Zombie_Move_Hash[static_cast<int>(zombie->Zombie_Move_Index)])) << kind;
        EXPECT_TRUE(animator.HasState(zombie->Zombie_Atk_Hash[static_cast<int>(zombie->Zombie_Atk_Index)])) << kind;
        for (int hash : zombie->Zombie_Damage_Hash) EXPECT_TRUE(animator.HasState(hash)) << kind;
        for (int hash : zombie->Die_Hash) EXPECT_TRUE(animator.HasState(hash)) << kind;
        // A clip with only a few curves would leave most of the skeleton unmoved even though its
        // state exists.
        for (const auto& clip : animator.clips()) EXPECT_GT(clip->curves().size(), 15u) << kind << " " << clip->name();
        // The animator's parameter counts from one while the enumerator counts from zero, so an
        // idle index of 0 must appear as 1.
        EXPECT_EQ(animator.GetInteger("Idle_Index"), static_cast<int>(zombie->Zombie_Idel_Index) + 1);
        // There is one relay for each controller state, and each must point back to this zombie.
        EXPECT_EQ(zombie->Animator_Script.size(), animator.controller()->states().size()) << kind;
        for (ANIMATOR_Script* relay : zombie->Animator_Script) EXPECT_EQ(relay->Zombie_Script.Get(), zombie);
        EXPECT_LE(zombie->Atk_Damage_Event_Time, 1.0f) << kind << ": the blow must land inside the attack clip";
    }
    EXPECT_EQ(Log_Count("[error]"), 0);
}

}  // namespace

namespace {

// The document holds an attack type and a move index out of range, a box name that matches no node
// and a ragdoll part without a body. The first two must fall back to usable values, and the zombie
// must still start, take a hit and be removed.
TEST_F(ZombieYard, BareOrBadlyAuthoredZombieRunsItsLifeWithoutCrashing) {
    auto document = std::make_shared<const vq::Json>(*vq::Json::Parse(R"([{"name": "Bare", "components": [
      {"type": "ZOMBIE_Script", "MAX_HP": 40, "Zombie_Atk_Type": 7, "Zombie_Move_Index": -1,
       "Raycast_Check_Box_OJ": "Nowhere", "Ragdoll_OJ": ["Limb"]}],
      "children": [{"name": "Limb"}]}])"));
    auto built = vq::Templates::Build(vq::World::Main(), document, document->AsArray(), nullptr);
    ASSERT_EQ(built.size(), 1u);
    ZOMBIE_Script* zombie = built.front()->GetComponent<ZOMBIE_Script>();
    EXPECT_EQ(zombie->Zombie_Atk_Type, ZOMBIE_ATK_TYPE::APPROACH);
    EXPECT_EQ(zombie->Zombie_Move_Index, ANI_MOVE_INDEX::MOVE_1);
    EXPECT_EQ(Log_Count("Zombie_Atk_Type 7 is out of range"), 1);
    EXPECT_EQ(Log_Count("[Bare] ragdoll part Limb has no Rigidbody"), 1);
    ZOMBIE_INIT_INFO info;
    info.Zombie_Level = 1;
    zombie->Zombie_Init(info);  // no controller, player or target
    Frames(10);
    // At the stage 1 row's factor of 0.55, 40 health becomes 22, so a hit of 100 is meant to kill.
    zombie->Zombi_Hit_Operation(100, false, false, {}, {}, WEAPON_TYPE::SHOTGUN);
    // The zombie is destroyed during the frames below, which would leave a raw pointer dangling;
    // the Ref tests false once its object is gone.
    vq::Ref<vq::GameObject> body(built.front());
    Frames(130);
    EXPECT_FALSE(body);
}

}  // namespace

namespace {

// The share multiplies the height of the head part's centre, so 1.0 aims at the middle of the head
// and 0.5 at half that height. The expected text is the name of the collider hit first.
struct Shot_Case {
    int kind;
    float height_share;  // of the zombie's standing height the shot aims at
    const char* expected;
};

class PlayersShot : public ZombieYard, public ::testing::WithParamInterface<Shot_Case> {};

// The player's shot rays pass "Zombie_Raycast_Check" and stop at the first collider; the body
// must be found there, and the head by its collider's name.
TEST_P(PlayersShot, FindsTheBodyAndTheHeadOfEveryBuild) {
    const Shot_Case& c = GetParam();
    ZOMBIE_Script* zombie = Spawn(c.kind, {0, 0, 6});
    zombie->Zombie_Stop_Init(true);
    Frames(2);
    // The head's middle: the centre of its hit part, on the head bone of the animated model.
    const vq::Transform& head_part = *zombie->Ragdoll_Class.at("Head_Shot_Zone").Transform_OJ;
    // The collider's centre is in the part's local space, so it has to be transformed before it
    // can serve as a world position.
    const vq::Vec3 head = head_part.TransformPoint(head_part.gameObject().GetComponent<vq::Collider>()->center());
    // Eye and target share x and y, which keeps the ray level: with the head at 1.6 and a share of
    // 0.5 it runs at 0.8 all the way.
    const vq::Vec3 eye{head.x, c.height_share * head.y, 0};
    // The complement makes the ray hit every layer except these two.
    const auto mask = ~vq::layers::GetMask({"Zombie_Raycast_Check", "Player_Dont_Move_Block"});
    auto hit = vq::Physics::Raycast(eye, vq::Vec3{head.x, eye.y, head.z} - eye, vq::kInfiniteDistance, mask);
    ASSERT_TRUE(hit) << "kind " << c.kind;
    EXPECT_EQ(hit->gameObject().layer(), vq::layers::NameToLayer("Zombie")) << "kind " << c.kind;
    // The collider that was hit must lead back to the zombie spawned here, not merely to something
    // on the right layer.
    EXPECT_EQ(ZOMBIE_TARGET::Of(hit->gameObject()).Make_ID_Count(), zombie->Make_ID_Count) << "kind " << c.kind;
    EXPECT_EQ(hit->gameObject().name(), c.expected) << "kind " << c.kind;
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlayersShot,
                         ::testing::Values(Shot_Case{1, 0.6f, "Hit_Box"}, Shot_Case{1, 1.0f, "Head_Shot_Zone"},
                                           Shot_Case{3, 1.0f, "Head_Shot_Zone"}, Shot_Case{4, 1.0f, "Head_Shot_Zone"},
                                           Shot_Case{4, 0.5f, "Hit_Box"}, Shot_Case{6, 1.0f, "Head_Shot_Zone"},
                                           Shot_Case{10, 1.0f, "Head_Shot_Zone"}, Shot_Case{10, 0.5f, "Hit_Box"}));

}  // namespace

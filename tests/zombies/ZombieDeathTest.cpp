// A lethal hit: reported once, the body goes limp and is pushed by the weapon, its ragdoll takes
// the model's bones over and lies on the floor, and it leaves the scene two seconds later.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/components/Joint.h"
#include "platform/components/SkinnedMeshRenderer.h"
#include "zombies/ZombieYard.h"

namespace {

using State = ZOMBIE_MOVE_STATE;

// Follows one kill through the mission's counters and then strikes the dead zombie again, both
// before and after its state has moved from DIE_INIT to DIE. The counters and the record of the
// killing weapon must stay as the first hit left them.
TEST_F(ZombieYard, KillIsReportedOnceAndLaterHitsAreIgnored) {
    ZOMBIE_Script* zombie = Spawn(1, {0, 0, 8});
    Frames(3);
    const int remaining = GamePlay->Zombie_Remain_Count;
    // Fifty more than the health left, which shows that health stops at zero instead of going
    // negative.
    zombie->Zombi_Hit_Operation(zombie->NOW_HP + 50, false, true, {0, 1, 0}, {0, 1.6f, 8}, WEAPON_TYPE::HAND_GUN);
    EXPECT_EQ(zombie->NOW_HP, 0);
    EXPECT_EQ(zombie->Zombie_Move_State, State::DIE_INIT);
    EXPECT_EQ(GamePlay->Zombie_Remain_Count, remaining - 1);
    EXPECT_EQ(GamePlay->Mission_HeadShot_Kill_Count, 1);
    // The hand gun counts as a sub weapon, so this one hit raises both the headshot and the sub
    // weapon count.
    EXPECT_EQ(GamePlay->Mission_Sub_Weapon_Kill_Count, 1);
    // No frame has run yet, so these hits arrive in DIE_INIT. The one after Frames(1) arrives in
    // DIE.
    for (int i = 0; i < 3; ++i) zombie->Zombi_Hit_Operation(100, true, true, {0, 1, 0}, {0, 1, 8}, WEAPON_TYPE::KNIFE);
    Frames(1);
    EXPECT_EQ(zombie->Zombie_Move_State, State::DIE);
    zombie->Zombi_Hit_Operation(100, true, true, {0, 1, 0}, {0, 1, 8}, WEAPON_TYPE::KNIFE);
    EXPECT_EQ(GamePlay->Zombie_Remain_Count, remaining - 1);
    EXPECT_EQ(GamePlay->Mission_HeadShot_Kill_Count, 1);
    EXPECT_EQ(GamePlay->Mission_Knife_Kill_Count, 0);
    EXPECT_EQ(zombie->R_Weapon_Type, WEAPON_TYPE::HAND_GUN) << "the killing hit's record stays";
    EXPECT_FALSE(zombie->Raycast_Check_Box_OJ->activeSelf()) << "shots pass the dead";
    EXPECT_FALSE(zombie->Zombie_Animator->enabled());
    EXPECT_FALSE(zombie->Navi_Mesh->enabled());
}

TEST_F(ZombieYard, BodyLeavesTheSceneTwoSecondsAfterDeath) {
    ZOMBIE_Script* zombie = Spawn(1, {0, 0, 8}, 180, 7);
    // References that turn empty when their objects are destroyed. The plain `zombie` pointer
    // could not be used for that check.
    vq::Ref<vq::GameObject> body(&zombie->gameObject());
    vq::Ref<vq::GameObject> arrow = zombie->Arrow_UI_OJ;
    ASSERT_TRUE(arrow);
    Frames(3);
    zombie->Zombi_Hit_Operation(1e6f, false, false, {0, 1, 0}, {0, 1, 8}, WEAPON_TYPE::RIFLE);
    // 100 frames are about 1.67 s. The 25 that follow make 2.08 s, so removal is pinned between
    // the two.
    Frames(100);
    EXPECT_TRUE(body) << "still lying there after 1.7 s";
    EXPECT_EQ(GamePlay->Zombie_Script.count(7), 1u);
    Frames(25);
    EXPECT_FALSE(body);
    EXPECT_FALSE(arrow);
    // The script must also leave the game's table under its id, or the table would keep an entry
    // for a body that is gone.
    EXPECT_EQ(GamePlay->Zombie_Script.count(7), 0u);
}

struct Push_Case {
    WEAPON_TYPE weapon;
    float strength;
};

class RagdollPush : public ZombieYard, public ::testing::WithParamInterface<Push_Case> {};

// The strength is a static lookup by weapon, so no zombie has to be spawned.
TEST_P(RagdollPush, StrengthByWeaponClass) {
    EXPECT_FLOAT_EQ(ZOMBIE_Script::Ragdoll_Push_Power(GetParam().weapon), GetParam().strength);
}

// Four strengths: 400 for hand gun and knife, 500 for rifle and sub-machine gun, 700 for shotgun
// and sniper, 1000 for explosives.
INSTANTIATE_TEST_SUITE_P(Weapons, RagdollPush,
                         ::testing::Values(Push_Case{WEAPON_TYPE::RIFLE, 500}, Push_Case{WEAPON_TYPE::SUB_MACHINE_GUN, 500},
                                           Push_Case{WEAPON_TYPE::HAND_GUN, 400}, Push_Case{WEAPON_TYPE::KNIFE, 400},
                                           Push_Case{WEAPON_TYPE::SHOTGUN, 700}, Push_Case{WEAPON_TYPE::SNIPER, 700},
                                           Push_Case{WEAPON_TYPE::GRENADE, 1000},
                                           Push_Case{WEAPON_TYPE::GRENADE_LAUNCHER, 1000},
                                           Push_Case{WEAPON_TYPE::ROCKET_LAUNCHER, 1000}));

TEST_F(ZombieYard, KnifeKillPushesTheLimpBodyAlongTheCutAndEqualPointsOnlyDropIt) {
    ZOMBIE_Script* pushed = Spawn(1, {-4, 0, 8}, 180, 1);
    ZOMBIE_Script* dropped = Spawn(1, {4, 0, 8}, 180, 2);
    Frames(2);
    vq::Transform& pushed_chest = *pushed->Ragdoll_Class.at("Spine_Body").Transform_OJ;
    vq::Transform& dropped_chest = *dropped->Ragdoll_Class.at("Spine_Body").Transform_OJ;
    const vq::Vec3 pushed_start = pushed_chest.position(), dropped_start = dropped_chest.position();
    // The push runs from the first point to the second. Starting 1 m in front of the chest gives a
    // direction of +z, away from the player.
    pushed->Zombi_Hit_Operation(1e6f, false, false, pushed_start - vq::Vec3{0, 0, 1}, pushed_start, WEAPON_TYPE::KNIFE);
    // Equal points give a direction of zero length, which must end in no push rather than in a
    // broken velocity.
    dropped->Zombi_Hit_Operation(1e6f, false, false, {0, 0, 0}, {0, 0, 0}, WEAPON_TYPE::KNIFE);
    Frames(60);
    // With isKinematic off, the physics moves the part. One left on would hang in the air and hold
    // its neighbours up.
    for (ZOMBIE_Script* z : {pushed, dropped})
        for (const auto& [name, part] : z->Ragdoll_Class) EXPECT_FALSE(part.Rigid_Body->isKinematic()) << name;
    const float pushed_drift = pushed_chest.position().z - pushed_start.z;
    const float dropped_drift = dropped_chest.position().z - dropped_start.z;
    // Both fall the same way as they topple; the push carries one further along the cut.
    EXPECT_GT(pushed_drift - dropped_drift, 0.3f) << "pushed away from the knife; equal points give no push";
    EXPECT_LT(dropped->Ragdoll_Class.at("Head_Shot_Zone").Transform_OJ->position().y, 1.0f) << "the body fell";
}

TEST_F(ZombieYard, LauncherKillBlowsThePartsAwayFromTheBlast) {
    ZOMBIE_Script* zombie = Spawn(1, {0, 0, 8}, 180, 1);
    Frames(2);
    vq::Transform& head = *zombie->Ragdoll_Class.at("Head_Shot_Zone").Transform_OJ;
    const vq::Vec3 start = head.position();
    // Half a metre up and one metre on the player's side, so the head lies above and beyond the
    // blast and should be thrown both up and towards +z.
    const vq::Vec3 blast = zombie->transform().position() + vq::Vec3{0, 0.5f, -1.0f};
    zombie->Zombi_Hit_Operation(1e6f, false, false, {0, 1, 0}, blast, WEAPON_TYPE::ROCKET_LAUNCHER);
    Frames(20);
    EXPECT_GT(head.position().z - start.z, 0.3f) << "thrown away from the blast";
    EXPECT_GT(head.position().y, start.y - 0.2f) << "lifted rather than dropped";
}

/// The zombie's colliders that are in the physics world now, by name.
std::vector<std::string> Colliders_In_The_World(ZOMBIE_Script& zombie) {
    std::vector<std::string> names;
    // Inactive children are included in the search, then left out by the test below: a collider
    // counts only if it has an id in the physics world and is active and enabled. Sorting makes
    // the list comparable whatever order the parts come in.
    for (vq::Collider* collider : zombie.gameObject().GetComponentsInChildren<vq::Collider>(true))
        if (collider->id() && collider->isActiveAndEnabled()) names.push_back(collider->gameObject().name());
    std::sort(names.begin(), names.end());
    return names;
}

class RagdollOfEveryKind : public ZombieYard, public ::testing::WithParamInterface<int> {};

TEST_P(RagdollOfEveryKind, AliveOnlyTheHitPartsAreInThePhysicsWorldDeadTheBonesFollowTheBodiesToTheFloor) {
    const int kind = GetParam();
    ZOMBIE_Script* zombie = Spawn(kind, {0, 0, 8}, 180, 1);
    Frames(30);
    // While the zombie lives, the ragdoll's other colliders must stay out of the world, where they
    // would get in the way of its own movement and of shots. The head part serves both as hit part
    // and as ragdoll body.
    EXPECT_EQ(Colliders_In_The_World(*zombie), (std::vector<std::string>{"Head_Shot_Zone", "Hit_Box"})) << kind;
    // The head's hit part hangs below the bone, so its parent is the bone that poses the mesh.
    vq::Transform& head_bone = *zombie->Ragdoll_Class.at("Head_Shot_Zone").Transform_OJ->parent();
    vq::Transform& spine = *zombie->Ragdoll_Class.at("Spine_Body").Transform_OJ;
    const float standing_head = head_bone.position().y, standing_spine = spine.position().y;

    zombie->Zombi_Hit_Operation(1e6f, false, false, {0, 1, 0}, {0, 1, 8}, WEAPON_TYPE::RIFLE);
    Frames(2);
    // Eleven bodies linked as a tree need ten joints, which is what the count below expects, with
    // the hips as the root.
    EXPECT_EQ(Colliders_In_The_World(*zombie).size(), 11u) << kind << ": every ragdoll body, no hit box";
    int joints = 0;
    for (const auto& [name, part] : zombie->Ragdoll_Class)
        for (vq::Joint* joint : part.Transform_OJ->gameObject().GetComponents<vq::Joint>()) {
            EXPECT_TRUE(joint->connected()) << kind << " " << name;
            ++joints;
        }
    EXPECT_EQ(joints, 10) << kind << ": every part but the hips hangs from another";
    EXPECT_FALSE(zombie->Raycast_Check_Box_OJ->activeInHierarchy());
    // Brings the time since the hit to 102 frames, 1.7 s: late enough for the body to have
    // settled, and before it is removed at two seconds.
    Frames(100);
    float fastest = 0, lowest = 1e9f;
    for (const auto& [name, part] : zombie->Ragdoll_Class) {
        fastest = std::max(fastest, part.Rigid_Body->velocity().Length());
        lowest = std::min(lowest, part.Transform_OJ->position().y);
        // Off the living zombie's layer, so that queries for zombies no longer find the body's
        // parts.
        EXPECT_EQ(part.Transform_OJ->gameObject().layer(), vq::layers::NameToLayer("Ragdoll")) << kind << " " << name;
    }
    EXPECT_LT(zombie->Ragdoll_Class.at("Hips_Body").Rigid_Body->velocity().Length(), 0.5f) << kind << ": the body comes to rest";
    EXPECT_LT(fastest, 2.5f) << kind << ": no limb flies off";
    EXPECT_GT(lowest, -0.1f) << kind << ": nothing sinks through the floor";
    // Both heights are compared with those measured while standing, so the same limits fit small
    // and tall kinds.
    EXPECT_LT(spine.position().y, standing_spine * 0.5f) << kind << ": the body lies on the floor";
    // The skinned mesh is posed by the bones, and the bones are where the bodies went.
    EXPECT_LT(vq::Distance(head_bone.position(), zombie->Ragdoll_Class.at("Head_Shot_Zone").Transform_OJ->position()), 1e-3f);
    EXPECT_LT(head_bone.position().y, standing_head * 0.7f) << kind;
}

// The body is removed two seconds after death: by then it lies still, or it would vanish in
// mid-fall. Each weapon class pushes the parts differently.
TEST_P(RagdollOfEveryKind, TheBodyLiesStillWhenItIsRemoved) {
    const int kind = GetParam();
    // One weapon from each of three strengths, 400, 700 and 1000. Each pass waits for its body to
    // go before the next zombie takes id 1 again.
    for (WEAPON_TYPE weapon : {WEAPON_TYPE::HAND_GUN, WEAPON_TYPE::SNIPER, WEAPON_TYPE::ROCKET_LAUNCHER}) {
        ZOMBIE_Script* zombie = Spawn(kind, {0, 0, 8}, 180, 1);
        Frames(30);
        zombie->Zombi_Hit_Operation(1e6f, false, false, {0, 1.6f, 0}, {0, 1.2f, 8}, weapon);
        Frames(1);
        ASSERT_EQ(zombie->Zombie_Move_State, State::DIE);
        vq::Ref<vq::GameObject> body(&zombie->gameObject());
        float fastest = 0, fastestTurn = 0;
        std::string part_name;
        // `body` is tested first, because `zombie` may not be read once the object is gone. The
        // limit ends the loop about one frame short of removal.
        while (body && zombie->Destroy_Time < ZOMBIE_Script::Destroy_MAX_Time - 1.0f / 60) {
            // Cleared on each pass, so after the loop the values describe the last frame measured
            // and not the fastest moment of the fall.
            fastest = fastestTurn = 0;
            for (const auto& [name, part] : zombie->Ragdoll_Class) {
                const float speed = part.Rigid_Body->velocity().Length();
                // The name is noted before the maximum is raised, as afterwards the comparison
                // would no longer hold.
                if (speed > fastest) part_name = name;
                fastest = std::max(fastest, speed);
                fastestTurn = std::max(fastestTurn, part.Rigid_Body->angularVelocity().Length());
            }
            Frames(1);
        }
        EXPECT_LT(fastest, 0.1f) << "kind " << kind << " weapon " << static_cast<int>(weapon) << ": " << part_name << " still moves at " << fastest;
        EXPECT_LT(fastestTurn, 0.5f) << "kind " << kind << " weapon " << static_cast<int>(weapon) << ": still turns at " << fastestTurn;
        // Carries the body past its last frames so that its removal can be checked.
        Frames(5);
        EXPECT_FALSE(body);
    }
}

// Range leaves out its end, so this runs kinds 1 to 10.
INSTANTIATE_TEST_SUITE_P(Kinds, RagdollOfEveryKind, ::testing::Range(1, 11));

TEST_F(ZombieYard, HitFlashesTheBodyForAMoment) {
    ZOMBIE_Script* zombie = Spawn(1, {0, 0, 8}, 180, 1);
    Frames(2);
    vq::SkinnedMeshRenderer* body = zombie->gameObject().GetComponentInChildren<vq::SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    // Copied before the hit, since the flash changes the material's own colour.
    const vq::Color authored = body->material().emissive;
    zombie->Zombi_Hit_Operation(1, false, false, {0, 1, 0}, {0, 1, 8}, WEAPON_TYPE::RIFLE);
    // Read without running a frame: the flash begins inside the hit call itself.
    EXPECT_GT(body->material().emissive.r, authored.r + 0.2f);
    Frames(12);
    // After 0.2 s the colour must equal the old one exactly, so repeated hits cannot make the body
    // brighter little by little.
    EXPECT_EQ(body->material().emissive, authored);
}

}  // namespace

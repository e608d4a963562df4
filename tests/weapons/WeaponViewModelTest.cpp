// The weapon in hand as the player sees it: the model the template shows, the muzzle and the
// launcher's rocket riding the model's nodes, spent cases thrown from the port, the knife and
// grenade seen only while used, the sights on the view's centre line when aiming, and the off
// hand holding the handguard from below so the arm never covers the barrel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/animation/Animation.h"
#include "platform/components/CameraComponent.h"
#include "player/PlayerFixture.h"

namespace {

class WeaponViewModelTest : public PlayerFixture {
protected:
    /// A node of the weapon's model, by its path below the Animation's object.
    vq::Transform* Node(const char* path) { return Weapon().Weapon_Animation->transform().Find(path); }
    /// Where a point is in the weapon camera's space (x right, y up, z ahead).
    vq::Vec3 Seen(vq::Vec3 world) { return Weapon().Gun_Camera->transform().InverseTransformPoint(world); }
    /// In the camera's view: ahead of it, inside its sixty-degree height and 16:9 width.
    static bool In_View(vq::Vec3 p) {
        const float half = std::tan(30.0f * 3.14159265f / 180.0f) * p.z;
        return p.z > 0.05f && std::fabs(p.y) < half && std::fabs(p.x) < half * 16.0f / 9.0f;
    }
};

class WeaponRecoilTest : public WeaponViewModelTest, public testing::WithParamInterface<int> {};

TEST_P(WeaponRecoilTest, MuzzleAndItsFlashRideTheGunThroughTheRecoil) {
    ASSERT_NE(Start_Player(GetParam()), nullptr);
    WEAPON_Script& weapon = Weapon();
    ASSERT_NE(weapon.Laser_Shot_Start, nullptr);
    EXPECT_EQ(weapon.Laser_Shot_Start->parent(), Node(WEAPON_Script::Muzzle_Node.data()));
    ASSERT_NE(weapon.Muzzle_Flash_OJ, nullptr);
    EXPECT_TRUE(weapon.Muzzle_Flash_OJ->transform().IsChildOf(*weapon.Laser_Shot_Start));
    const vq::Vec3 rest = Seen(weapon.Laser_Shot_Start->position());
    EXPECT_GT(rest.z, 0.3f) << "the muzzle is ahead of the eye";
    weapon.Animation_Play("Fire", 1);
    Frames(2);
    EXPECT_LT(Seen(weapon.Laser_Shot_Start->position()).z, rest.z - 0.005f) << "the shot's start follows the kick back";
    Frames(60);
    EXPECT_NEAR(Seen(weapon.Laser_Shot_Start->position()).z, rest.z, 0.01f) << "and settles";
}

INSTANTIATE_TEST_SUITE_P(OneOfEachHold, WeaponRecoilTest, testing::Values(10000, 10003, 10006, 10007, 10013, 10014));

TEST_F(WeaponViewModelTest, EachShotThrowsASpentCaseThatFliesOutAndIsGone) {
    ASSERT_NE(Start_Player(10006), nullptr);
    ASSERT_EQ(Count_Objects("Shell_Casing_OJ"), 0);
    Weapon().Fire_Start(ZOOM_STATE::ZOOM_OUT_IDLE, true);
    Frames(1);
    ASSERT_EQ(Count_Objects("Shell_Casing_OJ"), 1);
    vq::Transform* casing = Node("Viewmodel/Shell_Casing_OJ");
    ASSERT_NE(casing, nullptr);
    const vq::Vec3 port = Seen(Node(WEAPON_Script::Port_Node.data())->position());
    Frames(6);
    const vq::Vec3 flown = Seen(casing->position());
    EXPECT_GT(flown.x, port.x + 0.05f) << "out to the right";
    EXPECT_TRUE(In_View(flown)) << "seen as it flies";
    Frames(40);
    EXPECT_EQ(Count_Objects("Shell_Casing_OJ"), 0);
}

TEST_F(WeaponViewModelTest, LaunchersThrowNoCase) {
    ASSERT_NE(Start_Player(10015), nullptr);
    Weapon().Fire_Start(ZOOM_STATE::ZOOM_OUT_IDLE, true);
    Frames(1);
    EXPECT_EQ(Count_Objects("Shell_Casing_OJ") + Count_Objects("Shotgun_Shell_OJ"), 0);
}

TEST_F(WeaponViewModelTest, KnifeIsSeenOnlyDuringTheSlash) {
    ASSERT_NE(Start_Player(10006), nullptr);
    vq::Transform* knife = Node("Viewmodel/View/Hand_L/Knife");
    ASSERT_NE(knife, nullptr);
    EXPECT_LT(knife->lossyScale().x, 0.01f) << "put away while the gun is held";
    Weapon().Knife_Start();
    Frames(12);  // 0.2 s: the blade crosses the view as the cut lands
    EXPECT_NEAR(knife->lossyScale().x, 1.0f, 0.01f);
    EXPECT_TRUE(In_View(Seen(knife->position()))) << "the knife crosses the view";
    Frames(40);
    EXPECT_LT(knife->lossyScale().x, 0.01f) << "put away again";
}

TEST_F(WeaponViewModelTest, KnifesBladeSpansTheViewsCentreAsItCuts) {
    ASSERT_NE(Start_Player(10006), nullptr);
    vq::Transform* knife = Node("Viewmodel/View/Hand_L/Knife");
    ASSERT_NE(knife, nullptr);
    Weapon().Knife_Start();
    Frames(8);  // 0.13 s: the blade sweeps down across the middle
    const vq::Vec3 hilt = Seen(knife->position());
    const vq::Vec3 tip = Seen(knife->TransformPoint({0, 0, 0.2f}));
    ASSERT_TRUE(In_View(hilt) && In_View(tip));
    EXPECT_GT(hilt.x / hilt.z, 0.0f) << "the fist to the right of the crosshair";
    EXPECT_LT(tip.x / tip.z, 0.0f) << "the point to its left";
}

TEST_F(WeaponViewModelTest, GrenadeLeavesTheHandWhenItIsThrown) {
    ASSERT_NE(Start_Player(10002), nullptr);
    vq::Transform* grenade = Node("Viewmodel/View/Hand_L/Grenade");
    ASSERT_NE(grenade, nullptr);
    EXPECT_LT(grenade->lossyScale().x, 0.01f);
    Weapon().Grenade_Start();
    Frames(12);  // 0.2 s: brought up to throw
    EXPECT_NEAR(grenade->lossyScale().x, 1.0f, 0.01f);
    EXPECT_TRUE(In_View(Seen(grenade->position())));
    Frames(14);  // 0.43 s: the thrown one flies from 0.35 s
    EXPECT_LT(grenade->lossyScale().x, 0.01f);
}

class WeaponAimTest : public WeaponViewModelTest, public testing::WithParamInterface<int> {};

TEST_P(WeaponAimTest, AimedSightsSitOnTheViewsCentreLine) {
    ASSERT_NE(Start_Player(GetParam()), nullptr);
    vq::Transform* sight = Node("Viewmodel/View/Gun/Sight");
    ASSERT_NE(sight, nullptr);
    EXPECT_GT(std::fabs(Seen(sight->position()).x), 0.05f) << "at the hip the weapon sits to the right";
    Weapon().Zoom_In_Start();
    Frames(20);
    Weapon().Animation_Play("Zoom_Idle", 1);
    Frames(1);
    const vq::Vec3 seen = Seen(sight->position());
    EXPECT_NEAR(seen.x, 0, 0.004f);
    EXPECT_NEAR(seen.y, 0, 0.004f);
}

INSTANTIATE_TEST_SUITE_P(Snipers, WeaponAimTest, testing::Values(10010, 10013, 10016));

class WeaponOffHandTest : public WeaponViewModelTest, public testing::WithParamInterface<int> {};

TEST_P(WeaponOffHandTest, OffHandHoldsTheHandguardFromBelowAndLeavesTheBarrelInSight) {
    ASSERT_NE(Start_Player(GetParam()), nullptr);
    vq::Transform* gun = Node("Viewmodel/View/Gun");
    vq::Transform* muzzle = Node("Viewmodel/View/Gun/Muzzle");
    vq::Transform* wrist = Node("Viewmodel/View/Hand_L");
    vq::Transform* elbow = Node("Viewmodel/View/Arm_L");
    ASSERT_TRUE(gun && muzzle && wrist && elbow);
    for (const char* clip : {"Idle", "Fire"}) {
        Weapon().Animation_Play(clip, 1);
        Frames(2);
        const vq::Vec3 on_gun = gun->InverseTransformPoint(wrist->position());
        const vq::Vec3 bore = gun->InverseTransformPoint(muzzle->position());
        EXPECT_LT(on_gun.y, bore.y - 0.02f) << clip << ": the wrist hangs below the barrel";
        EXPECT_LT(on_gun.x, -0.01f) << clip << ": and left of it";
        const vq::Vec3 hand = Seen(wrist->position());
        const vq::Vec3 arm = Seen(elbow->position());
        if (std::string(clip) == "Idle") {
            EXPECT_LT(hand.y / hand.z, -0.18f) << "the hand well below the crosshair";
        }
        EXPECT_LT(arm.x / arm.z, hand.x / hand.z) << clip << ": the forearm comes in from the left";
        EXPECT_LT(arm.y / arm.z, hand.y / hand.z) << clip << ": and from below";
    }
}

INSTANTIATE_TEST_SUITE_P(LongGuns, WeaponOffHandTest,
                         testing::Values(10002, 10003, 10004, 10005, 10006, 10007, 10008, 10009, 10010, 10011, 10012,
                                         10013, 10014, 10016));

TEST_F(WeaponViewModelTest, LoadedRocketRidesTheLaunchersRocketNode) {
    ASSERT_NE(Start_Player(10015), nullptr);
    WEAPON_Script& weapon = Weapon();
    ASSERT_NE(weapon.Rocket_Launcher_Bullet_OJ, nullptr);
    EXPECT_EQ(weapon.Rocket_Launcher_Bullet_OJ->transform().parent(), Node(WEAPON_Script::Rocket_Node.data()));
    const vq::Vec3 loaded = Seen(weapon.Rocket_Launcher_Bullet_OJ->transform().position());
    weapon.Reload_Ani_Play(1);
    Frames(45);  // 0.75 s: the off hand brings the next rocket up to the tube
    const vq::Vec3 carried = Seen(weapon.Rocket_Launcher_Bullet_OJ->transform().position());
    EXPECT_GT((carried - loaded).Length(), 0.1f) << "the rocket comes in the hand, not already in the tube";
    Frames(90);
    EXPECT_LT((Seen(weapon.Rocket_Launcher_Bullet_OJ->transform().position()) - loaded).Length(), 0.005f);
}

}  // namespace

// Tracers, the hand grenade's fuse, and shells and rockets that go off on contact.
#include <gtest/gtest.h>

#include "platform/components/LineRenderer.h"
#include "platform/components/Rigidbody.h"
#include "player/PlayerFixture.h"
#include "weapons/GRENADE_Script.h"
#include "weapons/LASERSHOT_Script.h"

namespace {

// Fires projectiles from their prefabs into a small scene, steps the game by frames, and reads the
// outcome from the zombies' recorded hits and from counts of the objects left. Projectile creates
// the object and hands back its script, or nullptr when the prefab or the script is not found, so
// the tests assert on it before firing. The shot call then sets the projectile moving, and the
// frames that follow carry the flight, fuse or contact. Times are given as frame counts, 60 to the
// second.
class ProjectileTest : public PlayerFixture {
protected:
    GRENADE_Script* Projectile(const char* name) {
        vq::GameObject* object = vq::Templates::Instantiate(std::string("3_Player_Prefab/") + name);
        return object ? object->GetComponent<GRENADE_Script>() : nullptr;
    }
};

struct TracerCase {
    float distance;
    int frames;
};

TEST_F(ProjectileTest, TracerShrinksTowardsTheHitAndRemovesItself) {
    // The frame count does not grow in step with the distance: ten times the length takes 13
    // frames instead of 7.
    for (const TracerCase& c : {TracerCase{10, 13}, TracerCase{0.05f, 1}, TracerCase{1, 7}}) {
        vq::GameObject* object = vq::Templates::Instantiate("3_Player_Prefab/Laser_Shot");
        ASSERT_NE(object, nullptr);
        LASERSHOT_Script* tracer = object->GetComponent<LASERSHOT_Script>();
        // Turns false once the object is destroyed, while the raw tracer pointer would dangle. It
        // is therefore tested before each use of the tracer inside the loop.
        vq::Ref<vq::GameObject> alive(object);
        tracer->Laser_Shot_Init({0, 1, 0}, {0, 1, c.distance}, 0.3f);
        EXPECT_FALSE(tracer->LineRenderer_Component->enabled()) << "hidden until its first frame";
        int frames = 0;
        do {
            Frames(1);
            ++frames;
            // The shortest tracer is already gone after its first frame, so this check is skipped
            // for it and its frame count alone is verified.
            if (frames == 1 && alive) {
                EXPECT_TRUE(tracer->LineRenderer_Component->enabled());
                EXPECT_FLOAT_EQ(tracer->LineRenderer_Component->GetPosition(0).z, 0) << "the first frame draws the whole line";
                EXPECT_FLOAT_EQ(tracer->LineRenderer_Component->GetPosition(1).z, c.distance);
            }
        } while (alive && frames < 100);
        // A tracer that stays alive leaves the loop at 100 frames and fails here instead of
        // hanging the test.
        EXPECT_EQ(frames, c.frames) << c.distance << " units";
    }
}

TEST_F(ProjectileTest, HandGrenadeIgnoresContactAndGoesOffOnItsFuse) {
    Start_Player();
    Box("Wall_Ahead", {0, 1, 3}, {6, 2, 0.4f});
    TEST_ZOMBIE* zombie = Zombie({1.5f, 0.9f, 2.0f}, 1);
    GRENADE_Script* grenade = Projectile("Grenade_OJ");
    ASSERT_NE(grenade, nullptr);
    grenade->Grenade_Shot(Player, {0, 1, 1.5f}, {0, 0, 4000}, 300);
    EXPECT_EQ(grenade->Weapon_Type, WEAPON_TYPE::GRENADE);
    Frames(55);  // 0.92 s: it has hit the wall by now
    // No hits yet shows that touching the wall did not set the grenade off. Ten more frames bring
    // the time to 1.08 s, so the fuse has to end between 0.92 s and 1.08 s.
    EXPECT_TRUE(zombie->Hits.empty());
    Frames(10);
    ASSERT_EQ(zombie->Hits.size(), 1u);
    EXPECT_FLOAT_EQ(zombie->Hits[0].Damage, 300);
    EXPECT_TRUE(zombie->Hits[0].Critical);
    EXPECT_EQ(zombie->Hits[0].Weapon_Type, WEAPON_TYPE::GRENADE);
    EXPECT_EQ(Count_Objects("Grenade_OJ"), 0);
    EXPECT_EQ(Count_Objects("Grenade_Explosion"), 1);
}

struct ImpactCase {
    const char* projectile;
    const char* wall_tag;
    bool explodes;
};

TEST_F(ProjectileTest, ShellsAndRocketsGoOffOnTheirFirstContactButNotOnFriends) {
    Start_Player();
    float x = 100;  // beyond the floor, so that a shell that bounces off falls away untouched
    for (const ImpactCase& c : {ImpactCase{"Bullet_Grenade_OJ", "Wall", true}, ImpactCase{"Bullet_Rocket_OJ", "Untagged", true},
                                ImpactCase{"Bullet_Rocket_OJ", "Player", false}, ImpactCase{"Bullet_Grenade_OJ", "Friend", false}}) {
        // Cases run at x = 130, 160, 190 and 220, since the walls and zombies of earlier cases
        // stay in the scene and should be out of reach. The same value gives each zombie a number
        // of its own.
        x += 30;
        Box("Target_Wall", {x, 1.2f, 5}, {6, 3, 0.4f}, c.wall_tag);
        // Stands 2 units to the side of the line of fire, so a hit on it comes from the blast and
        // not from the projectile itself.
        TEST_ZOMBIE* zombie = Zombie({x + 2, 0.9f, 4.2f}, static_cast<int>(x));
        GRENADE_Script* shot = Projectile(c.projectile);
        ASSERT_NE(shot, nullptr);
        bool rocket = std::string(c.projectile) == "Bullet_Rocket_OJ";
        WEAPON_TYPE type = rocket ? WEAPON_TYPE::ROCKET_LAUNCHER : WEAPON_TYPE::GRENADE_LAUNCHER;
        if (rocket) shot->Rocket_Launcher_Shot(Player, {x, 1.2f, 1}, vq::Quat::Identity(), {0, 0, 1000}, 150);
        else shot->Grenade_Launcher_Shot(Player, {x, 1.2f, 1}, vq::Quat::Identity(), {0, 0, 1000}, 150);
        EXPECT_EQ(shot->Weapon_Type, type);
        EXPECT_EQ(shot->OJ_Rigidbody->useGravity(), !rocket) << c.projectile;
        Frames(40);
        // Asserted so that Hits[0] exists when it is read. For friends the list has to stay empty.
        ASSERT_EQ(zombie->Hits.size(), c.explodes ? 1u : 0u) << c.projectile << " against " << c.wall_tag;
        if (c.explodes) {
            EXPECT_FLOAT_EQ(zombie->Hits[0].Damage, 150);
            EXPECT_EQ(zombie->Hits[0].Weapon_Type, type);
        }
    }
}

TEST_F(ProjectileTest, AShellThatTouchesNothingIsRemovedUnexplodedAfterFiveSeconds) {
    Start_Player();
    TEST_ZOMBIE* zombie = Zombie({0, 0.9f, 3}, 3);
    GRENADE_Script* shot = Projectile("Bullet_Rocket_OJ");
    ASSERT_NE(shot, nullptr);
    // Fired straight up from a height of 30, away from the floor and the zombie, so that contact
    // cannot end the flight.
    shot->Rocket_Launcher_Shot(Player, {0, 30, 0}, vq::Quat::Identity(), {0, 1000, 0}, 150);
    // The rocket still exists after 290 frames (4.83 s) and is gone after 310 (5.17 s), which
    // brackets the five-second limit.
    Frames(290);
    EXPECT_EQ(Count_Objects("Bullet_Rocket_OJ"), 1);
    Frames(20);
    EXPECT_EQ(Count_Objects("Bullet_Rocket_OJ"), 0);
    EXPECT_TRUE(zombie->Hits.empty());
    EXPECT_EQ(Count_Objects("Grenade_Explosion"), 0);
}

}  // namespace

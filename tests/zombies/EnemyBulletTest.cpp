// The spat projectile: through zombies, one hurt on the player, a burst on anything else, and
// safe after its shooter is gone.
#include "platform/scene/World.h"
#include "zombies/ENEMY_BULLET_Script.h"
#include "zombies/ZombieYard.h"

namespace {

using State = ZOMBIE_MOVE_STATE;

// Fires the spat projectile and checks what it hurts, where it bursts and when it disappears. A
// case either lets a spitting zombie shoot by itself or calls Launch to send a projectile along a
// chosen line from a frozen shooter. Results are read from the player's lost health, from the
// burst objects in the scene and from references that turn empty once the projectile is removed.
class EnemyBullet : public ZombieYard {
protected:
    /// A projectile launched from `start` towards `aim` as the shooter would launch it.
    ENEMY_BULLET_Script* Launch(ZOMBIE_Script* shooter, vq::Vec3 start, vq::Vec3 aim) {
        // Uses EXPECT rather than ASSERT because an ASSERT cannot return from a function that
        // yields a value. On failure the caller gets null.
        vq::GameObject* object = vq::Templates::Instantiate(ENEMY_BULLET_Script::Template_Path);
        EXPECT_NE(object, nullptr);
        ENEMY_BULLET_Script* bullet = object ? object->GetComponent<ENEMY_BULLET_Script>() : nullptr;
        // Normalising makes the launch strength independent of how far away the aim is: from z =
        // 10 to z = 20 gives (0, 0, 500), and so would any farther point on that line.
        if (bullet) bullet->Direct_Shot(shooter, start, vq::Quat::Identity(), (aim - start).Normalized() * 500);
        return bullet;
    }
    static int Bursts() {
        int count = 0;
        // Looks at the scene's roots only and skips objects already marked destroyed, so the count
        // is of bursts still alive now.
        for (vq::Transform* root : vq::World::Main().roots())
            if (root->gameObject().name() == "Enemy_Bullet_Explosion" && !root->gameObject().destroyed()) ++count;
        return count;
    }
};

TEST_F(EnemyBullet, SpitterHitsThePlayerOnceThroughAZombieInBetween) {
    ZOMBIE_Script* spitter = Spawn(6, {0, 0, 7}, 180, 1);
    ZOMBIE_Script* blocker = Spawn(1, {0.2f, 0, 3.5f}, 180, 2);
    Frames(1);
    // Freezing keeps the blocker on the line of fire, at half the distance.
    blocker->Zombie_Stop_Init(true);
    ASSERT_EQ(spitter->Zombie_Atk_Type, ZOMBIE_ATK_TYPE::SHOTTING);
    ASSERT_TRUE(Run_Until([&] { return Player_Lost_HP() > 0; }, 3));
    // Health is lost in whole points, so the expected value is Power cut to an integer.
    EXPECT_EQ(Player_Lost_HP(), static_cast<int>(spitter->Power));
    EXPECT_EQ(Bursts(), 1);
    EXPECT_EQ(blocker->NOW_HP, blocker->MAX_HP);
    // Half a second, enough for a second hurt from the same projectile to show. The spitter is not
    // frozen here, so the wait has to end before its next shot lands.
    Frames(30);
    EXPECT_EQ(Player_Lost_HP(), static_cast<int>(spitter->Power)) << "one projectile, one hurt";
}

TEST_F(EnemyBullet, WallTakesTheBurstAndNobodyIsHurt) {
    ZOMBIE_Script* shooter = Spawn(6, {0, 0, 9}, 180, 1);
    shooter->Zombie_Stop_Init(true);
    // Starts beyond the shooter and flies away from the player, so the wall is the first thing in
    // its way.
    vq::Ref<ENEMY_BULLET_Script> bullet(Launch(shooter, {0, 1.2f, 10}, {0, 1.2f, 20}));
    ASSERT_TRUE(Run_Until([&] { return !bullet; }, 3));
    EXPECT_EQ(Bursts(), 1);
    vq::GameObject* burst = vq::World::Main().Find("Enemy_Bullet_Explosion");
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(burst->transform().position().z, 15 - 0.25f, 0.5f) << "at the wall's face";
    EXPECT_EQ(Player_Lost_HP(), 0);
}

TEST_F(EnemyBullet, StillDealsItsShootersPowerAfterTheShooterIsGone) {
    ZOMBIE_Script* shooter = Spawn(6, {0, 0, 9}, 180, 1);
    shooter->Zombie_Stop_Init(true);
    // Read now, because the shooter's pointer must not be used after the Destroy below.
    const int power = static_cast<int>(shooter->Power);
    Launch(shooter, {0, 1.0f, 6}, {0, 1.0f, 0});
    vq::World::Main().Destroy(&shooter->gameObject());
    Frames(1);
    ASSERT_TRUE(Run_Until([&] { return Player_Lost_HP() > 0; }, 2));
    EXPECT_EQ(Player_Lost_HP(), power);
}

TEST_F(EnemyBullet, MissRemovedAfterFiveSecondsWithoutABurst) {
    ZOMBIE_Script* shooter = Spawn(6, {0, 0, 9}, 180, 1);
    shooter->Zombie_Stop_Init(true);
    // Aimed straight up, where it meets nothing. The two checks bracket the limit: 288 frames are
    // 4.8 s, and 18 more make 5.1 s.
    vq::Ref<ENEMY_BULLET_Script> bullet(Launch(shooter, {0, 3, 5}, {0, 100, 5}));
    Frames(288);  // 4.8 s
    EXPECT_TRUE(bullet) << "still flying at 4.8 s";
    Frames(18);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(Bursts(), 0);
    EXPECT_EQ(Player_Lost_HP(), 0);
}

}  // namespace

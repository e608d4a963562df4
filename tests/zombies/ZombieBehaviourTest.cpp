// The zombie's behaviour step: walking after the player, turning into reach, attacking on the
// attack animation's damage moment, flinching, and freezing.
#include "zombies/ZombieYard.h"

namespace {

using State = ZOMBIE_MOVE_STATE;

// Angle in degrees between where the zombie looks and where the player is: 0 when facing it, 180
// with its back turned. The height is dropped so that only the turn on the spot counts. The zombie
// must not stand on the origin itself, where there is no direction to measure.
float Yaw_Towards_Player(const ZOMBIE_Script& zombie) {
    vq::Vec3 to = vq::Vec3{0, 0, 0} - zombie.transform().position();  // the player stands over the origin
    to.y = 0;
    return vq::Angle(zombie.transform().forward(), to);
}

TEST_F(ZombieYard, WalksToThePlayerOverTheNavigationMesh) {
    ZOMBIE_Script* zombie = Spawn(1, {0, 0, 10});
    ASSERT_TRUE(Run_Until([&] { return zombie->Zombie_Move_State == State::MOVE; }, 0.2f));
    Frames(1);
    const float start = zombie->Target_Distance();
    // Gathers the result over the whole walk: one frame with the timer outside its range leaves it
    // false for good.
    bool requested_every_interval = true;
    Run_Until([&] {
        // Only checked while the zombie is walking and still beyond its attack distance. There the
        // countdown to the next path request must stay above zero and at most one interval, so a
        // request that was skipped would show up.
        if (zombie->Zombie_Move_State == State::MOVE && zombie->Target_Distance() > zombie->Atk_Distance)
            requested_every_interval &= zombie->SetDestination_Time > 0 && zombie->SetDestination_Time <= ZOMBIE_Script::SetDestination_Interval;
        return zombie->Zombie_Move_State != State::MOVE;
    }, 20);
    EXPECT_TRUE(requested_every_interval);
    // A gain of at least 5 m rules out a zombie that left the walking state without having come
    // closer.
    EXPECT_LT(zombie->Target_Distance(), start - 5);
    EXPECT_EQ(zombie->Zombie_Move_State, State::ATK_INIT) << "stopped in reach, facing the player";
    EXPECT_FALSE(zombie->Navi_Mesh->enabled());
}

TEST_F(ZombieYard, InReachButLookingAwayTurnsUntilTheRayFindsThePlayer) {
    // At z = 1 with a yaw of 0 it looks along +z, straight away from the player at the origin, so
    // Yaw_Towards_Player starts at 180.
    ZOMBIE_Script* zombie = Spawn(1, {0, 0, 1.0f}, 0);  // its back to the player
    ASSERT_TRUE(Run_Until([&] { return zombie->Zombie_Move_State == State::MOVE; }, 0.2f));
    Frames(1);
    EXPECT_EQ(zombie->Zombie_Move_State, State::MOVE);
    EXPECT_FALSE(zombie->Navi_Mesh->enabled()) << "turning on the spot, not walking";
    float before = Yaw_Towards_Player(*zombie);
    Frames(10);
    EXPECT_LT(Yaw_Towards_Player(*zombie), before) << "turning towards the player";
    // The zombie may turn about the vertical only. A tilt here would mean that it leans while
    // turning.
    EXPECT_NEAR(zombie->transform().eulerAngles().x, 0, 1e-3f);
    EXPECT_NEAR(zombie->transform().eulerAngles().z, 0, 1e-3f);
    EXPECT_TRUE(Run_Until([&] { return zombie->Zombie_Move_State == State::ATK_INIT; }, 5));
    EXPECT_LT(Yaw_Towards_Player(*zombie), 60) << "turned from its back to the player until the ray found it";
}

TEST_F(ZombieYard, BetweenAttackDistanceAndReachWalkersWalkAndAttackersGoOn) {
    // The same distance has to give two results: beyond the attack distance a walker keeps coming,
    // while a zombie already attacking carries on from there. Both are first spawned normally,
    // then set by hand to the same distance in different states.
    ZOMBIE_Script* walker = Spawn(1, {-3, 0, 0}, 0, 1);
    ZOMBIE_Script* attacker = Spawn(1, {3, 0, 0}, 0, 2);
    Frames(3);
    // Both face the player (standing at the origin) from 1.1 × the attack distance.
    for (ZOMBIE_Script* z : {walker, attacker}) {
        const float side = z == attacker ? 1.0f : -1.0f;
        // The agent is stopped before the zombie is moved by hand, and only the walker's is
        // started again below.
        z->NaviMesh_Stop_Moving();
        z->transform().SetPosition({side * 1.1f * z->Atk_Distance, 0, 0});
        // From +x the player lies towards -x, a yaw of 270; from -x it is 90.
        z->transform().SetEulerAngles({0, side > 0 ? 270.0f : 90.0f, 0});
    }
    walker->NaviMesh_Resume_Moving();
    walker->Zombie_Move_State = State::MOVE;
    // An expired countdown makes the walker due for a new path request straight away.
    walker->SetDestination_Time = 0;
    attacker->Zombie_Move_State = State::ATK_INIT;
    // Leaves three frames of cool-down, well inside the 0.2 s allowed for the attack to start.
    attacker->Atk_Between_Now_Time = 0.05f;
    Frames(1);
    EXPECT_EQ(walker->Zombie_Move_State, State::MOVE);
    EXPECT_TRUE(walker->Navi_Mesh->enabled());
    EXPECT_TRUE(Run_Until([&] { return attacker->Zombie_Move_State == State::ATK_START; }, 0.2f));
}

TEST_F(ZombieYard, MeleeBlowLandsAtTheDamageMomentThenCoolsDown) {
    ZOMBIE_Script* zombie = Spawn(1, {0, 0, 1.0f});
    ASSERT_TRUE(Run_Until([&] { return zombie->Zombie_Move_State == State::ATK_START; }, 1));
    // The clock starts as the attack does, so the time until health is lost can be compared with
    // the animation's damage moment, give or take three frames.
    double started = vq::Time::time();
    ASSERT_TRUE(Run_Until([&] { return Player_Lost_HP() > 0; }, 2));
    EXPECT_EQ(Player_Lost_HP(), static_cast<int>(zombie->Power));
    EXPECT_NEAR(vq::Time::time() - started, zombie->Atk_Damage_Event_Time, 3.0 / 60);
    EXPECT_EQ(zombie->Zombie_Move_State, State::ATK_WAIT);
    // The full cool-down is set in the same frame as the blow, so nothing of it has run off yet.
    EXPECT_FLOAT_EQ(zombie->Atk_Between_Now_Time, zombie->Atk_Between_MAX_Time);
    ASSERT_TRUE(Run_Until([&] { return zombie->Zombie_Move_State == State::ATK_INIT; }, 2));
    EXPECT_EQ(Player_Lost_HP(), static_cast<int>(zombie->Power)) << "one blow per attack";
    // More than one Power lost means that a second attack followed the cool-down by itself.
    ASSERT_TRUE(Run_Until([&] { return Player_Lost_HP() > static_cast<int>(zombie->Power); }, 4));
}

TEST_F(ZombieYard, BlowMissesAPlayerWhoSteppedOutOfReach) {
    ZOMBIE_Script* zombie = Spawn(1, {0, 0, 1.0f});
    ASSERT_TRUE(Run_Until([&] { return zombie->Zombie_Move_State == State::ATK_START; }, 1));
    // Moved only after the attack has begun, so the distance must be judged again when the blow is
    // due. The player is now 4 m from the zombie.
    Player_OJ->transform().SetPosition({0, Player_Height, -3});
    ASSERT_TRUE(Run_Until([&] { return zombie->Zombie_Move_State != State::ATK_START; }, 2));
    Frames(1);
    EXPECT_EQ(Player_Lost_HP(), 0);
    EXPECT_GT(zombie->Atk_Between_Now_Time, 0) << "the cool-down starts all the same";
}

TEST_F(ZombieYard, CriticalHitCancelsTheAttackAndWalkingResumesASecondLater) {
    ZOMBIE_Script* zombie = Spawn(1, {0, 0, 1.0f});
    ASSERT_TRUE(Run_Until([&] { return zombie->Zombie_Move_State == State::ATK_START; }, 1));
    // One point of damage with the critical flag set: the zombie survives, so the flinch comes
    // from the flag and not from the health lost.
    zombie->Zombi_Hit_Operation(1, true, false, {0, 1, 0}, {0, 1, 1.0f}, WEAPON_TYPE::RIFLE);
    EXPECT_EQ(zombie->Zombie_Move_State, State::DAMAGE_INIT);
    Frames(1);
    EXPECT_EQ(zombie->Zombie_Move_State, State::DAMAGE);
    // Timed from the frame in which DAMAGE is reached, as DAMAGE_INIT lasts for a single step.
    double flinched = vq::Time::time();
    ASSERT_TRUE(Run_Until([&] { return zombie->Zombie_Move_State == State::MOVE_INIT; }, 2));
    EXPECT_NEAR(vq::Time::time() - flinched, 1.0, 2.0 / 60);
    EXPECT_EQ(Player_Lost_HP(), 0) << "the cancelled attack never landed";
}

TEST_F(ZombieYard, PlainHitOnlyTakesHealth) {
    ZOMBIE_Script* zombie = Spawn(1, {0, 0, 8});
    ASSERT_TRUE(Run_Until([&] { return zombie->Zombie_Move_State == State::MOVE; }, 0.2f));
    const float hp = zombie->NOW_HP;
    // The head flag is set but the hit is neither critical nor lethal, so it must not make the
    // zombie flinch or count as a headshot kill.
    zombie->Zombi_Hit_Operation(5, false, true, {0, 1, 0}, {0, 1, 8}, WEAPON_TYPE::RIFLE);
    EXPECT_FLOAT_EQ(zombie->NOW_HP, hp - 5);
    EXPECT_EQ(zombie->Zombie_Move_State, State::MOVE);
    EXPECT_EQ(GamePlay->Mission_HeadShot_Kill_Count, 0);
}

TEST_F(ZombieYard, FrozenZombieDealsNoBlowUntilLetGo) {
    ZOMBIE_Script* zombie = Spawn(1, {0, 0, 1.0f});
    ASSERT_TRUE(Run_Until([&] { return zombie->Zombie_Move_State == State::ATK_START; }, 1));
    zombie->Zombie_Stop_Init(true);
    // A second and a half, enough for the damage moment to pass. The state moves on to
    // ATK_TRIGGER, but the step that would deal the blow is held back.
    Frames(90);
    EXPECT_EQ(zombie->Zombie_Move_State, State::ATK_TRIGGER) << "the animation still runs while frozen";
    EXPECT_EQ(Player_Lost_HP(), 0);
    zombie->Zombie_Stop_Init(false);
    // The pending blow is not lost: it lands in the first frame after the freeze ends.
    Frames(1);
    EXPECT_EQ(Player_Lost_HP(), static_cast<int>(zombie->Power));
}

TEST_F(ZombieYard, FreezingRestoresTheAgentAsItWas) {
    ZOMBIE_Script* zombie = Spawn(1, {0, 0, 10});
    ASSERT_TRUE(Run_Until([&] { return zombie->Zombie_Move_State == State::MOVE; }, 0.2f));
    Frames(5);
    ASSERT_TRUE(zombie->Navi_Mesh->enabled());
    zombie->Zombie_Stop_Init(true);
    EXPECT_FALSE(zombie->Navi_Mesh->enabled());
    // Compared after half a second to show that no leftover walking speed carries the zombie on.
    vq::Vec3 held = zombie->transform().position();
    Frames(30);
    EXPECT_LT(vq::Distance(zombie->transform().position(), held), 1e-3f);
    zombie->Zombie_Stop_Init(false);
    // Checked without running a frame, because letting go must itself turn the agent back on.
    EXPECT_TRUE(zombie->Navi_Mesh->enabled());
}

}  // namespace

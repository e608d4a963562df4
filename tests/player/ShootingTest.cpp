// The player's combat: stage start, the shooting state machine, what shots, cuts and blasts hit
// and how hard, the item buttons and the reports to the gameplay controller.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/animation/Animation.h"
#include "platform/components/CameraComponent.h"
#include "platform/components/RenderSystem.h"
#include "player/PlayerFixture.h"

namespace {

// Adds a single-shot helper and a report lookup to the player fixture. The tests set the weapon's
// chances and ammunition by hand, place targets straight ahead on the z axis, run frames, and then
// read the hits recorded on each zombie and the reports gathered in Reports.
class ShootingTest : public PlayerFixture {
protected:
    /// Holds fire for the frames that start the state machine and fire one shot.
    void Fire_Once() {
        // The press has to span frames because the shot comes from the state machine, not from the
        // button event. Two frames are about 0.03 s, shorter than the 0.08 s and 0.3 s shot
        // intervals the tests below rely on, so releasing here leaves exactly one shot to count.
        Player->Shot_Button_Event(true);
        Frames(2);
        Player->Shot_Button_Event(false);
    }
    // Searches everything gathered since the list was last cleared, so a test that starts several
    // players must clear Reports first or it will find a report from an earlier round.
    bool Reported(PLAYER_SCRIPT_DEL_KIND kind) const { return std::count(Reports.begin(), Reports.end(), kind) > 0; }
};

TEST_F(ShootingTest, EveryStageStartsFullWhateverThePreviousStageUsed) {
    USER_SAVE_DATA_Script::i().User_HP_Plus = 3;
    USER_SAVE_DATA_Script::i().User_Grenade = 2;
    Start_Player();
    EXPECT_EQ(Player->Player_Now_HP, 100);
    EXPECT_EQ(Player->HP_UP_Item_Count, 3);
    EXPECT_EQ(Player->Grenade_Item_Count, 2);
    EXPECT_EQ(Player->Weapon_Script.size(), 17u);
    for (auto& [index, weapon] : Player->Weapon_Script) {
        EXPECT_EQ(weapon->Magazine_NOW, weapon->Magazine_MAX) << index;
        // The first magazine is taken out of the starting ammunition, not added to it: the reserve
        // plus the loaded magazine must equal Beginning_Totoal_Bullet.
        EXPECT_EQ(weapon->Totoal_Bullet, weapon->Beginning_Totoal_Bullet - weapon->Magazine_MAX) << index;
        // All the weapons exist from the start, and the one in hand is told apart by its object
        // being active. Weapon 10000 is the one Start_Player gives when no index is passed.
        EXPECT_EQ(weapon->gameObject().activeSelf(), index == 10000) << index;
    }
    EXPECT_FALSE(Hud().Jump_Button_OJ->activeSelf());
    EXPECT_FALSE(Hud().Zoom_In_Out_Button_OJ->activeSelf());
    EXPECT_FLOAT_EQ(Hud().Aim_Move_Distance_Target, Weapon().Aim_Move_Distance);
    // The main camera takes the local position of the current weapon's own camera, so the world
    // and the weapon are seen from the same place.
    EXPECT_EQ(Player->Main_Camera_OJ->transform().localPosition(), Weapon().Gun_Camera->transform().localPosition());

    // Uses up health and ammunition, then initialises the same player again. A start that merely
    // relied on freshly built objects would pass the checks above and fail these.
    Player->Player_Now_HP = 12;
    Weapon().Magazine_NOW = 0;
    Weapon().Totoal_Bullet = 0;
    Player->Player_Init(nullptr);
    EXPECT_EQ(Player->Player_Now_HP, 100);
    EXPECT_EQ(Weapon().Magazine_NOW, Weapon().Magazine_MAX);
    EXPECT_EQ(Weapon().Totoal_Bullet, Weapon().Beginning_Totoal_Bullet - Weapon().Magazine_MAX);
}

TEST_F(ShootingTest, SniperWeaponsShowTheZoomButton) {
    Start_Player(10010);
    EXPECT_TRUE(Hud().Zoom_In_Out_Button_OJ->activeSelf());
    Player->Weapon_Change_Init(10000);
    EXPECT_FALSE(Hud().Zoom_In_Out_Button_OJ->activeSelf());
}

struct DamageCase {
    float critical_percent;
    bool head;
    float damage;
};

TEST_F(ShootingTest, ShotDamageRisesOnCriticalsThenOnHeadShots) {
    // Power 100 at level 3 gives 140. A critical multiplies that by 1.1 and a head shot by 1.5,
    // and the two stack: 140 * 1.1 = 154, 140 * 1.5 = 210, 154 * 1.5 = 231.
    for (const DamageCase& c : {DamageCase{0, false, 140}, DamageCase{100, false, 154}, DamageCase{0, true, 210}, DamageCase{100, true, 231}}) {
        Start_Player();
        Weapon().Power = 100;
        Weapon().Weapon_Level = 3;
        // Chances of 0 and 100 take the luck out of the draw, so each case has a single right
        // answer.
        Weapon().Critical_Percent = c.critical_percent;
        Weapon().Through_Shot_Percent = 0;
        // The crosshair line passes 1.55 above the floor: the head box sits on it, the body below it.
        TEST_ZOMBIE* zombie = Zombie({0, c.head ? 0.45f : 0.9f, 5}, 1, c.head);
        // Effects left by earlier cases may still be in the world, so the counts are taken before
        // the shot and the checks look for a rise of one.
        int blood = Count_Objects(c.head ? "Hit_Head_Blood" : "Hit_Blood");
        int figures = Count_Objects("Damage_Num_OJ");
        int tracers = Count_Objects("Laser_Shot");
        Fire_Once();
        ASSERT_EQ(zombie->Hits.size(), 1u) << c.damage;
        EXPECT_NEAR(zombie->Hits[0].Damage, c.damage, 1e-3f);
        EXPECT_EQ(zombie->Hits[0].Critical, c.critical_percent > 0);
        EXPECT_EQ(zombie->Hits[0].Head_Shot, c.head);
        EXPECT_EQ(zombie->Hits[0].Weapon_Type, WEAPON_TYPE::HAND_GUN);
        EXPECT_EQ(Count_Objects(c.head ? "Hit_Head_Blood" : "Hit_Blood"), blood + 1);
        EXPECT_EQ(Count_Objects("Damage_Num_OJ"), figures + 1);
        EXPECT_EQ(Count_Objects("Laser_Shot"), tracers + 1);
        // The next case puts its player and zombie in the same places. Removing both and running a
        // frame keeps the old zombie from standing in the line of the next shot.
        vq::World::Main().Destroy(&zombie->gameObject());
        vq::World::Main().Destroy(&Player->gameObject());
        Frames(1);
    }
}

// A piercing chance, the number drawn against it and the outcome that must follow.
struct RollCase {
    float percent;
    int roll;
    THROUGH_SHOT_STATE state;
};

TEST_F(ShootingTest, CriticalAndPiercingDrawsMeetTheirBoundaries) {
    // The critical draw includes its limit: 10.0 against 10 percent still succeeds and 10.001 does
    // not.
    EXPECT_TRUE(PLAYER_Script::Critical_Check(10, 10.0f));
    EXPECT_FALSE(PLAYER_Script::Critical_Check(10, 10.001f));
    EXPECT_TRUE(PLAYER_Script::Critical_Check(10, 0.0f));
    // The piercing roll excludes its limit: at 30 percent a roll of 29 pierces and 30 does not.
    // With whole rolls from 0 to 99 this makes 0 percent fail even on a roll of 0, and 100 percent
    // succeed even on 99.
    for (const RollCase& c : {RollCase{30, 29, THROUGH_SHOT_STATE::THROUGH}, RollCase{30, 30, THROUGH_SHOT_STATE::NORMAL},
                              RollCase{0, 0, THROUGH_SHOT_STATE::NORMAL}, RollCase{100, 99, THROUGH_SHOT_STATE::THROUGH}})
        EXPECT_EQ(PLAYER_Script::Through_Shot_Roll(c.percent, c.roll), c.state) << c.percent << "% rolled " << c.roll;
}

TEST_F(ShootingTest, APiercingShotHitsEverythingOnItsLineAndAPlainOneStopsAtTheFirst) {
    for (float through : {100.0f, 0.0f}) {
        Start_Player();
        Weapon().Through_Shot_Percent = through;
        // Both zombies and the wall stand on one line at z 4, 7 and 10, so what the single shot
        // reaches shows how far it went.
        TEST_ZOMBIE* near = Zombie({0, 0.9f, 4}, 1);
        TEST_ZOMBIE* far = Zombie({0, 0.9f, 7}, 2);
        vq::GameObject* wall = Box("Back_Wall", {0, 1.5f, 10}, {6, 3, 0.4f});
        int marks = Count_Objects("Bullet_Mark");
        Fire_Once();
        EXPECT_EQ(near->Hits.size(), 1u) << through;
        EXPECT_EQ(far->Hits.size(), through > 0 ? 1u : 0u) << through;
        // The wall is reached just by the piercing shot. The plain one ends in the near zombie, so
        // neither the far zombie nor the wall shows a trace of it.
        EXPECT_EQ(Count_Objects("Bullet_Mark"), marks + (through > 0 ? 1 : 0)) << "the wall behind takes a mark";
        // The wall goes too, since the next round builds its own in the same spot. The marks may
        // remain, which is why they are compared with a count taken before the shot.
        for (vq::GameObject* object : {&near->gameObject(), &far->gameObject(), &Player->gameObject(), wall}) vq::World::Main().Destroy(object);
        Frames(1);
    }
}

TEST_F(ShootingTest, AWallHitLeavesAMarkTurnedToItsSurface) {
    Start_Player();
    Box("Wall_Ahead", {0, 1.5f, 6}, {6, 3, 0.4f});
    Fire_Once();
    vq::GameObject* mark = vq::World::Main().Find("Bullet_Mark");
    ASSERT_NE(mark, nullptr);
    // The wall is 0.4 thick and centred on z 6, so the face towards the player lies at 6 - 0.2 =
    // 5.8.
    EXPECT_NEAR(mark->transform().position().z, 5.8f, 0.01f);
    vq::Vec3 up = mark->transform().up();
    // The face looks back at the player along negative z, so a mark laid flat on it has its up
    // axis at z -1.
    EXPECT_NEAR(up.z, -1.0f, 1e-3f) << "the mark's up axis follows the wall's normal";
    // The player keeps the point it hit as well, and it must agree with where the mark was placed.
    EXPECT_NEAR(Player->Shot_Hit_Target_Pos.z, 5.8f, 0.01f);
}

// The name given to the box, the material set on its collider, and the one child of the bullet
// mark that must then be active.
struct SurfaceCase {
    const char* name;
    const char* material;
    const char* mark;
};

TEST_F(ShootingTest, AShotLeavesAHoleByWhatTheSceneryIsMadeOfLyingOnIt) {
    // An empty material leaves the choice to the object's name. The names carry prefixes and
    // suffixes, such as Dead_Tree_0_Branch, so an exact comparison with a fixed word would not be
    // enough.
    const SurfaceCase cases[] = {
        {"Wall_N", "", "Stone"},          {"Car_B_Body", "", "Metal"},  {"Crate_3", "", "Wood"},
        {"Gravestone_1", "", "Stone"},    {"AC_Unit", "", "Metal"},     {"Dead_Tree_0_Branch", "", "Wood"},
        {"Crate_Top", "metal", "Metal"},  // the collider's material wins over the name
        {"Wall_E", "wood", "Wood"},       {"Wall_S", "glass", "Stone"},  // an unknown material: by name
    };
    for (const SurfaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start_Player();
        vq::GameObject* wall = Box(c.name, {0, 1.5f, 6}, {6, 3, 0.4f});
        wall->GetComponent<vq::BoxCollider>()->SetMaterial(c.material);
        // Starts each case with no decals, so the count of one below can be nothing but this
        // shot's hole.
        vq::RenderSystem::Instance().renderer().Decals().Clear();
        Fire_Once();
        Frames(1);  // the hole is laid as its surface's part starts
        // Find looks up by name alone. It returns this case's mark because the previous one was
        // destroyed at the end of its round.
        vq::GameObject* mark = vq::World::Main().Find("Bullet_Mark");
        ASSERT_NE(mark, nullptr);
        // Checks all four kinds and not just the expected one, so a mark showing two surfaces at
        // once fails as well.
        for (const char* kind : {"Stone", "Metal", "Wood", "Flesh"})
            EXPECT_EQ(mark->transform().Find(kind)->gameObject().activeSelf(), std::string(kind) == c.mark) << kind;
        const vq::DecalSet& decals = vq::RenderSystem::Instance().renderer().Decals();
        ASSERT_EQ(decals.Count(), 1u);
        const vq::Decal& hole = decals.Decals()[0];
        EXPECT_NEAR(hole.stamp.normal.z, -1, 1e-4f) << "facing the shooter";
        // The hole is lifted off the face by kLift towards the shooter, so its corners lie
        // slightly nearer than the wall's face at 5.8.
        for (const vq::Vec3& corner : hole.corners) EXPECT_NEAR(corner.z, 5.8f - vq::DecalSet::kLift, 1e-4f) << "on the wall";
        EXPECT_GT(hole.stamp.lifetime, 5.0f) << "outlives its template";
        // The mark is removed along with the wall, or the next case's Find could return it and
        // test the wrong surface.
        for (vq::GameObject* object : {wall, &Player->gameObject(), mark}) vq::World::Main().Destroy(object);
        Frames(1);
    }
}

TEST_F(ShootingTest, AHitZombieBleedsOntoTheWallBehindItOrElseTheFloor) {
    for (bool wall_behind : {true, false}) {
        SCOPED_TRACE(wall_behind);
        Start_Player();
        TEST_ZOMBIE* zombie = Zombie({0, 0.9f, 4}, 1);
        // Centred on 5.5 and 0.4 thick, the wall has its near face at 5.3, a little over a metre
        // behind the zombie's centre.
        vq::GameObject* wall = wall_behind ? Box("Wall_N", {0, 1.5f, 5.5f}, {6, 3, 0.4f}) : nullptr;
        vq::RenderSystem::Instance().renderer().Decals().Clear();
        Fire_Once();
        Frames(1);
        ASSERT_EQ(zombie->Hits.size(), 1u);
        const vq::DecalSet& decals = vq::RenderSystem::Instance().renderer().Decals();
        // A single decal means the blood is all that was laid: the shot stopped in the zombie and
        // left no hole behind it.
        ASSERT_EQ(decals.Count(), 1u);
        const vq::Decal& blood = decals.Decals()[0];
        if (wall_behind) {
            EXPECT_NEAR(blood.stamp.point.z, 5.3f, 1e-3f) << "on the wall's face";
            EXPECT_NEAR(blood.stamp.normal.z, -1, 1e-4f);
        } else {
            // With nothing behind the zombie the blood falls to the ground at height 0, and its
            // normal points up instead of back at the shooter.
            EXPECT_NEAR(blood.stamp.point.y, 0, 1e-3f) << "on the floor";
            EXPECT_NEAR(blood.stamp.normal.y, 1, 1e-4f);
        }
        for (vq::GameObject* object : {&zombie->gameObject(), &Player->gameObject()}) vq::World::Main().Destroy(object);
        if (wall) vq::World::Main().Destroy(wall);
        Frames(1);
    }
}

TEST_F(ShootingTest, AShotgunShotIsEightPelletsForOneRound) {
    Start_Player(10007);
    // Without piercing each pellet ends at the first thing it meets, so eight hits on the one
    // zombie stand for eight pellets.
    Weapon().Through_Shot_Percent = 0;
    TEST_ZOMBIE* zombie = Zombie({0, 0.9f, 4}, 1);
    int magazine = Weapon().Magazine_NOW;
    Fire_Once();
    EXPECT_EQ(zombie->Hits.size(), 8u);
    // The magazine pays for the trigger pull, not for the pellets, while each pellet still draws
    // its own tracer.
    EXPECT_EQ(Weapon().Magazine_NOW, magazine - 1);
    EXPECT_EQ(Count_Objects("Laser_Shot"), 8);
}

TEST_F(ShootingTest, HoldingFireShootsOncePerInterval) {
    Start_Player(10003);
    Weapon().Through_Shot_Percent = 0;
    TEST_ZOMBIE* zombie = Zombie({0, 0.9f, 5}, 1);
    Player->Shot_Button_Event(true);
    // The extra frame starts the state machine. One second at 0.08 s a shot holds 12.5 intervals,
    // so about 13 shots including the first; the tolerance of one covers the rounding of intervals
    // to whole frames.
    Frames(1 + 60);  // a second of fire at 0.08 s a shot
    Player->Shot_Button_Event(false);
    EXPECT_NEAR(static_cast<int>(zombie->Hits.size()), 13, 1);
    EXPECT_GT(Hud().Aim_Move_Distance_Now, Weapon().Aim_Move_Distance) << "continuous fire opens the crosshair";
}

TEST_F(ShootingTest, TheLastRoundWithNoReserveWarnsAndReloadsNothing) {
    Start_Player();
    Weapon().Magazine_NOW = 1;
    Weapon().Totoal_Bullet = 0;
    Fire_Once();
    // Half a second is longer than the 0.3 s shot interval after which a reload would begin, so
    // the idle state shows that none was asked for.
    Frames(30);
    EXPECT_EQ(Weapon().Magazine_NOW, 0);
    EXPECT_TRUE(Hud().Bullet_Warning_Img_OJ->activeSelf());
    EXPECT_EQ(Player->Shooting_State, SHOOTING_STATE::IDLE);
    EXPECT_FALSE(Reported(PLAYER_SCRIPT_DEL_KIND::RELOAD_MISSION_COUNT));
    // A second press with the magazine still empty must not even leave the idle state, let alone
    // take the count below zero.
    Player->Shot_Button_Event(true);
    Frames(5);
    EXPECT_EQ(Player->Shooting_State, SHOOTING_STATE::IDLE) << "an empty magazine never shoots";
    // Pressing the knife button takes the warning down at once; no frame runs before the check.
    Player->Knife_Button_Event(true);
    EXPECT_FALSE(Hud().Bullet_Warning_Img_OJ->activeSelf());
}

TEST_F(ShootingTest, TheLastRoundAsksForTheReloadWhichStartsAfterTheShotInterval) {
    Start_Player();
    Weapon().Magazine_NOW = 1;
    Weapon().Totoal_Bullet = 20;
    Player->Shot_Button_Event(true);
    // These two frames fire the last round, and the same shot asks for the reload. At this point
    // it is just a request, so the animation must not be playing yet.
    Frames(2);
    Player->Shot_Button_Event(false);
    EXPECT_EQ(Player->Shooting_State, SHOOTING_STATE::RELOAD_INIT);
    EXPECT_FALSE(Weapon().Animation_isPlaying("Reload"));
    Frames(16);  // 0.27 s of the 0.3 s interval
    EXPECT_EQ(Player->Shooting_State, SHOOTING_STATE::RELOAD_INIT);
    // Together with the 16 frames above this makes 19, or 0.32 s, just past the 0.3 s interval.
    // The reload starts here, and its mission report goes out with it.
    Frames(3);
    EXPECT_EQ(Player->Shooting_State, SHOOTING_STATE::RELOADING);
    EXPECT_TRUE(Weapon().Animation_isPlaying("Reload"));
    EXPECT_TRUE(Reported(PLAYER_SCRIPT_DEL_KIND::RELOAD_MISSION_COUNT));
    // Long enough for the reload to finish. The magazine fills to 7 out of the reserve, which
    // drops from 20 to 13.
    Frames(100);
    EXPECT_EQ(Player->Shooting_State, SHOOTING_STATE::IDLE);
    EXPECT_EQ(Weapon().Magazine_NOW, 7);
    EXPECT_EQ(Weapon().Totoal_Bullet, 13);
    EXPECT_EQ(Weapon().Weapon_Reload_State, RELOAD_STATE::IDLE);
}

TEST_F(ShootingTest, AGrenadeDamagesEachZombieInItsBlastOnce) {
    Start_Player();
    // The three living zombies and the dead one all stand within about 2.3 units of the blast at
    // (11, 0.9, 10.5), well inside its reach, so whether one is hit cannot depend on distance
    // here.
    TEST_ZOMBIE* a = Zombie({10, 0.9f, 10}, 1);
    TEST_ZOMBIE* b = Zombie({12, 0.9f, 10}, 2, true);  // two of its colliders lie in the sphere
    TEST_ZOMBIE* c = Zombie({10, 0.9f, 12.5f}, 3);
    // The last argument is its health: at 0 it is already dead and must be passed over although it
    // stands half a unit from the centre.
    TEST_ZOMBIE* dead = Zombie({11, 0.9f, 11}, 4, false, 0);
    Frames(1);
    Player->Explosion_Operation({11, 0.9f, 10.5f}, 300, WEAPON_TYPE::GRENADE);
    for (TEST_ZOMBIE* zombie : {a, b, c}) {
        ASSERT_EQ(zombie->Hits.size(), 1u) << zombie->ID;
        EXPECT_FLOAT_EQ(zombie->Hits[0].Damage, 300);
        // A blast hit is reported as critical without a draw and never as a head shot, even for
        // the zombie whose head box lies in the sphere.
        EXPECT_TRUE(zombie->Hits[0].Critical);
        EXPECT_FALSE(zombie->Hits[0].Head_Shot);
        EXPECT_EQ(zombie->Hits[0].Weapon_Type, WEAPON_TYPE::GRENADE);
    }
    EXPECT_TRUE(dead->Hits.empty());
    EXPECT_EQ(Count_Objects("Grenade_Explosion"), 1);
    // One figure for each zombie hurt, not for each collider found; zombie b would otherwise bring
    // the count to four.
    EXPECT_EQ(Count_Objects("Damage_Num_OJ"), 3);
}

TEST_F(ShootingTest, TheBlastReachesFourUnitsWhateverTheDistanceWithin) {
    Start_Player();
    vq::Vec3 blast{-10, 0.9f, 10};
    // Distances from the blast to the nearest face of each 0.6-wide body.
    TEST_ZOMBIE* touching = Zombie(blast + vq::Vec3{0.3f, 0, 0}, 1);
    // The 0.3 is half the body's width, which puts the near face at 3.9, just inside the reach of
    // 4, although the centre lies outside it at 4.2.
    TEST_ZOMBIE* inside = Zombie(blast + vq::Vec3{0, 0, 3.9f + 0.3f}, 2);
    // Here the near face is at 4.1, so the body misses the sphere by a tenth of a unit.
    TEST_ZOMBIE* outside = Zombie(blast + vq::Vec3{0, 0, -(4.1f + 0.3f)}, 3);
    Frames(1);
    Player->Explosion_Operation(blast, 480, WEAPON_TYPE::ROCKET_LAUNCHER);
    ASSERT_EQ(touching->Hits.size(), 1u);
    ASSERT_EQ(inside->Hits.size(), 1u);
    // Damage does not fall off: a body at the edge takes as much as one the blast touches.
    EXPECT_EQ(inside->Hits[0].Damage, touching->Hits[0].Damage);
    EXPECT_TRUE(outside->Hits.empty());
}

TEST_F(ShootingTest, ThrowingAGrenadeSpendsOneAndItGoesOffASecondLater) {
    USER_SAVE_DATA_Script::i().User_Grenade = 1;
    Start_Player();
    TEST_ZOMBIE* zombie = Zombie({0, 0.9f, 6}, 1);
    Player->Grenade_Button_Event(true);
    Frames(2);
    // The grenade is paid for as the throw begins, in the player's count and in the saved data
    // alike, before any grenade object is checked for.
    EXPECT_EQ(Player->Grenade_Item_Count, 0);
    EXPECT_EQ(USER_SAVE_DATA_Script::i().User_Grenade, 0);
    EXPECT_FALSE(Player->Grenade_Button_Down_Check) << "none left: the button lets go";
    // 27 frames after the press, or 0.45 s, the grenade is out in the world and has not yet gone
    // off.
    Frames(25);
    EXPECT_EQ(Count_Objects("Grenade_OJ"), 1);
    // At 97 frames, about 1.6 s after the press, the throw and the one second fuse are both over:
    // the grenade object is gone and the zombie has been hit once.
    Frames(70);
    EXPECT_EQ(Count_Objects("Grenade_OJ"), 0);
    EXPECT_EQ(zombie->Hits.size(), 1u);
    Player->Grenade_Button_Event(true);
    EXPECT_FALSE(Player->Grenade_Button_Down_Check) << "no grenades: the press is ignored";
}

TEST_F(ShootingTest, TheKnifeCutsWithinReachOnly) {
    for (float distance : {1.0f, 2.5f}) {
        Start_Player();
        // Adding half the body's width makes distance the gap to the zombie's near face, which is
        // what the reach is measured against here.
        TEST_ZOMBIE* zombie = Zombie({0, 0.9f, distance + 0.3f}, 1);
        Player->Knife_Button_Event(true);
        Frames(2);
        Player->Knife_Button_Event(false);
        // The cut lands during the swing and not on the press, so the swing gets a second to play
        // out and the state to return to idle.
        Frames(60);
        if (distance < Player->Knife_Atk_Distance) {
            ASSERT_EQ(zombie->Hits.size(), 1u);
            EXPECT_FLOAT_EQ(zombie->Hits[0].Damage, 40);
            EXPECT_FALSE(zombie->Hits[0].Critical);
            EXPECT_EQ(zombie->Hits[0].Weapon_Type, WEAPON_TYPE::KNIFE);
        } else {
            EXPECT_TRUE(zombie->Hits.empty());
        }
        EXPECT_EQ(Player->Shooting_State, SHOOTING_STATE::IDLE);
        vq::World::Main().Destroy(&zombie->gameObject());
        vq::World::Main().Destroy(&Player->gameObject());
        Frames(1);
    }
}

// Health and kits before the button is pressed, and both after it.
struct KitCase {
    int health;
    int kits;
    int health_after;
    int kits_after;
};

TEST_F(ShootingTest, AHealthKitHealsUpToTheMaximumAndOnlyWhenHurt) {
    // A kit gives 30: 40 becomes 70, while 85 would become 115 and stops at 100. At full health,
    // or with no kits, the press must change nothing.
    for (const KitCase& c : {KitCase{85, 2, 100, 1}, KitCase{40, 1, 70, 0}, KitCase{100, 2, 100, 2}, KitCase{50, 0, 50, 0}}) {
        USER_SAVE_DATA_Script::i().User_HP_Plus = c.kits;
        Start_Player();
        // Drops the reports of the start and of earlier cases, so a kit report found below can
        // come from this press alone.
        Reports.clear();
        Player->Player_Now_HP = c.health;
        Player->HP_UP_Button_Event();
        EXPECT_EQ(Player->Player_Now_HP, c.health_after) << c.health << " with " << c.kits;
        EXPECT_EQ(Player->HP_UP_Item_Count, c.kits_after);
        EXPECT_EQ(USER_SAVE_DATA_Script::i().User_HP_Plus, c.kits_after);
        // A changed kit count marks a press that worked. The mission report and the effect must
        // appear in exactly those cases.
        EXPECT_EQ(Reported(PLAYER_SCRIPT_DEL_KIND::HP_UP_MISSION_COUNT), c.kits != c.kits_after);
        EXPECT_EQ(Count_Objects("RECOVERY_EFFECT"), c.kits != c.kits_after ? 1 : 0);
        vq::World::Main().Destroy(&Player->gameObject());
        // A full second, not one frame, because the effect is compared with an absolute count: one
        // left over from this case would spoil the next.
        Frames(60);
    }
}

TEST_F(ShootingTest, AutomaticFireShootsExactlyWhileALivingZombieIsUnderTheCrosshair) {
    // Set before the player starts, since it is the start that hides the shot button.
    USER_SAVE_DATA_Script::i().Option_Auto_Shot = true;
    Start_Player();
    EXPECT_FALSE(Hud().Shot_Button_OJ->activeSelf());
    Frames(2);
    EXPECT_FALSE(Player->Shot_Button_Down_Check) << "nothing under the crosshair";
    // A zombie of 50 health standing in the crosshair line. The fire must press the button by
    // itself once it is there.
    TEST_ZOMBIE* zombie = Zombie({0, 0.9f, 6}, 1, false, 50);
    Frames(2);
    EXPECT_TRUE(Player->Shot_Button_Down_Check);
    Frames(60);
    EXPECT_FLOAT_EQ(zombie->HP, 0) << "fired until it died";
    EXPECT_FALSE(Player->Shot_Button_Down_Check) << "a dead zombie is no target";
    int magazine = Weapon().Magazine_NOW;
    // Half a second is longer than the 0.3 s shot interval, so a player that kept firing would
    // have spent another round by now.
    Frames(30);
    EXPECT_EQ(Weapon().Magazine_NOW, magazine);
}

TEST_F(ShootingTest, ReloadWithAutomaticFirePausesTheFireOnlyWhenTheMagazineIsShort) {
    USER_SAVE_DATA_Script::i().Option_Auto_Shot = true;
    Start_Player();
    // Set by hand, as there is no zombie to aim at. No frame may run in this test: the automatic
    // fire would find nothing under the crosshair and release the button itself.
    Player->Shot_Button_Down_Check = true;
    Player->Reload_Button_Event();
    EXPECT_TRUE(Player->Shot_Button_Down_Check) << "a full magazine changes nothing";
    EXPECT_FLOAT_EQ(Player->Auto_Shot_Delay_Time, 0);
    EXPECT_EQ(Player->Shooting_State, SHOOTING_STATE::IDLE);

    Weapon().Magazine_NOW = 3;
    Player->Shooting_State = SHOOTING_STATE::SHOOTING;
    Player->Reload_Button_Event();
    EXPECT_FALSE(Player->Shot_Button_Down_Check);
    // Letting go of the button is not enough with a target still in sight, as the automatic fire
    // would press it again; the half second delay holds it back.
    EXPECT_FLOAT_EQ(Player->Auto_Shot_Delay_Time, 0.5f);
    EXPECT_EQ(Player->Shooting_State, SHOOTING_STATE::RELOAD_INIT);
}

TEST_F(ShootingTest, ChangingWeaponsKeepsAmmunitionAndClearsTheButtons) {
    Start_Player();
    Weapon().Magazine_NOW = 2;
    // Puts the player in the middle of firing, cutting, reloading and zooming at once, so the
    // change has something to clear in every respect checked below.
    Player->Shot_Button_Down_Check = Player->Knife_Button_Down_Check = Player->Zoom_Button_Down_Check = true;
    Player->Shooting_State = SHOOTING_STATE::RELOADING;
    Player->Zoom_State = ZOOM_STATE::ZOOM_IN_IDLE;
    Player->Weapon_Slot_Button_Event();
    EXPECT_TRUE(Reported(PLAYER_SCRIPT_DEL_KIND::WEAPON_CHANGE));
    // The slot button's report asks for the change; the test then carries it out itself by calling
    // Weapon_Change_Init.
    Player->Weapon_Change_Init(10003);
    EXPECT_EQ(Player->Use_Weapon_Index, 10003);
    EXPECT_TRUE(Weapon().gameObject().activeSelf());
    EXPECT_FALSE(Player->Weapon_Script[10000]->gameObject().activeSelf());
    EXPECT_FALSE(Player->Shot_Button_Down_Check || Player->Knife_Button_Down_Check || Player->Zoom_Button_Down_Check);
    EXPECT_EQ(Player->Shooting_State, SHOOTING_STATE::IDLE);
    EXPECT_EQ(Player->Zoom_State, ZOOM_STATE::ZOOM_OUT_IDLE);
    EXPECT_TRUE(Weapon().Animation_isPlaying("Take_Out"));
    Player->Weapon_Change_Init(10000);
    // Weapon_Script keeps the weapon objects while they are inactive, so the first one comes back
    // with the 2 rounds it was left with, not a full magazine.
    EXPECT_EQ(Weapon().Magazine_NOW, 2);
}

TEST_F(ShootingTest, TheZoomNarrowsTheWorldsViewAndTheScopedWeaponLeavesTheCrosshairClear) {
    for (int sniper : {10010, 10013, 10016}) {
        Start_Player(sniper);
        // Taken before zooming, because the zoomed view is worked out from it and zooming out must
        // bring it back.
        const float world = Player->Main_Camera->fieldOfView();
        Player->Zoom_In_Out_Button_Event();
        // The zoom state settles at once while the cameras are still moving; in the meantime the
        // shooting state stays at ZOOM_IN_OK.
        Frames(2);
        EXPECT_EQ(Player->Zoom_State, ZOOM_STATE::ZOOM_IN_IDLE) << sniper;
        EXPECT_EQ(Player->Shooting_State, SHOOTING_STATE::ZOOM_IN_OK) << sniper;
        Frames(90);
        EXPECT_EQ(Player->Shooting_State, SHOOTING_STATE::IDLE) << sniper;
        EXPECT_NEAR(Weapon().Gun_Camera->fieldOfView(), Weapon().Gun_Camera_Zoom_In_FOV, 0.5f) << sniper;
        // The main camera narrows by the same ratio as the weapon's camera. If the weapon went
        // from 60 degrees to 20, a world view of 60 would also become 20.
        EXPECT_NEAR(Player->Main_Camera->fieldOfView(), world * Weapon().Gun_Camera_Zoom_In_FOV / Weapon().Gun_Camera_Zoom_Out_FOV, 0.5f)
            << "the world is magnified, " << sniper;
        EXPECT_FALSE(Weapon().Gun_Camera->enabled()) << "the weapon is not drawn over the crosshair, " << sniper;
        Player->Zoom_In_Out_Button_Event();
        Frames(90);
        EXPECT_EQ(Player->Zoom_State, ZOOM_STATE::ZOOM_OUT_IDLE) << sniper;
        EXPECT_NEAR(Weapon().Gun_Camera->fieldOfView(), Weapon().Gun_Camera_Zoom_Out_FOV, 0.5f) << sniper;
        EXPECT_NEAR(Player->Main_Camera->fieldOfView(), world, 0.5f) << sniper;
        // The weapon's camera has to be switched on again, or the weapon would stay invisible
        // after zooming out.
        EXPECT_TRUE(Weapon().Gun_Camera->enabled()) << sniper;
        vq::World::Main().Destroy(&Player->gameObject());
        Frames(2);
    }
}

}  // namespace

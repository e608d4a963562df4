// The weapon's data side: level scaling, ammunition arithmetic, saved state, the authored
// catalogue and the shop's display stand.
#include <gtest/gtest.h>

#include <set>

#include "data/SAVE_Script.h"
#include "platform/animation/Animation.h"
#include "platform/components/CameraComponent.h"
#include "player/PlayerFixture.h"
#include "weapons/WEAPON_OJ_Script.h"

namespace {

// Fixture for checks of a weapon's numbers, its saved record, the authored templates and the shop
// stand. Arithmetic and save tests work on a bare component whose fields they fill in by hand, so
// the expected figures don't depend on authored data. Catalogue tests build the real templates by
// index instead. Two weapons given the same index share state only through the save keys, which
// carry that index as a suffix.
class WeaponModelTest : public PlayerFixture {
protected:
    // Makes a weapon with nothing but its component and an index, so a test must set each field it
    // relies on. Each call creates a new object in the main world. The default 10001 is not the
    // starting weapon, which matters to tests that load saved state.
    WEAPON_Script& Bare_Weapon(int index = 10001) {
        vq::GameObject* object = vq::World::Main().CreateObject("Weapon");
        WEAPON_Script* weapon = object->AddComponent<WEAPON_Script>();
        weapon->Weapon_Index = index;
        return *weapon;
    }
    // Builds the authored template for an index. Null means either that no object was built or
    // that it carries no weapon component, so callers assert before they read fields.
    WEAPON_Script* Catalogue(int index) {
        vq::GameObject* object = vq::Templates::Instantiate("3_Player_Prefab/Weapon/" + std::to_string(index));
        return object ? object->GetComponent<WEAPON_Script>() : nullptr;
    }
};

// Base values and a level on the left, the expected scaled results last.
struct LevelCase {
    float base_power;
    float base_critical;
    int level;
    float power;
    float critical;
};

TEST_F(WeaponModelTest, PowerAndCriticalChanceGrowWithTheLevel) {
    // Growth is linear on the base value: a fifth of the power and half of the critical chance for
    // each level above the first. Power 20 at level 3 gives 20 + 2 × 4 = 28, where compounding
    // would give 28.8. Critical 4 at level 2 gives 4 + 2 = 6, and level 1 leaves both bases as
    // they are.
    for (const LevelCase& c : {LevelCase{20, 10, 3, 28, 20}, LevelCase{100, 10, 3, 140, 20}, LevelCase{10, 10, 1, 10, 10},
                               LevelCase{50, 4, 2, 60, 6}}) {
        WEAPON_Script& weapon = Bare_Weapon();
        weapon.Power = c.base_power;
        weapon.Critical_Percent = c.base_critical;
        weapon.Weapon_Level = c.level;
        EXPECT_FLOAT_EQ(weapon.Power_Reuslt(), c.power) << c.base_power << " at level " << c.level;
        EXPECT_FLOAT_EQ(weapon.Critical_Percent_Reuslt(), c.critical) << c.base_critical << " at level " << c.level;
    }
}

// The bonus is a fraction of the starting reserve: 0.25 adds a quarter.
struct ReserveCase {
    int start;
    float bonus;
    int reserve;
};

TEST_F(WeaponModelTest, StageReserveRoundsHalvesUp) {
    // 90 with 0.25 is 112.5 and must become 113; 10 with 0.05 is 10.5 and must become 11. Rounding
    // halves to the even number would give 112 and 10, and truncation would too. 10.4 stays at 10,
    // and a bonus on an empty reserve adds nothing.
    for (const ReserveCase& c : {ReserveCase{90, 0.25f, 113}, ReserveCase{90, 0, 90}, ReserveCase{10, 0.05f, 11}, ReserveCase{10, 0.04f, 10},
                                 ReserveCase{0, 0.5f, 0}}) {
        WEAPON_Script& weapon = Bare_Weapon();
        weapon.Beginning_Totoal_Bullet = c.start;
        // A value unlike the field's neighbours, so that a stage start which refilled or cleared
        // the magazine would show.
        weapon.Magazine_NOW = 4;
        weapon.Beginning_Bullet_Init(c.bonus);
        EXPECT_EQ(weapon.Totoal_Bullet, c.reserve) << c.start << " + " << c.bonus;
        EXPECT_EQ(weapon.Magazine_NOW, 4) << "the magazine is left alone";
    }
}

// Rounds before the refill, then rounds after it. Magazine plus reserve is the same on both sides
// of each case.
struct RefillCase {
    int capacity, magazine, reserve;
    int magazine_after, reserve_after;
};

TEST_F(WeaponModelTest, RefillMovesAtMostWhatTheReserveHolds) {
    // The amount moved is the smaller of the free space and the reserve. With 10 of 30 loaded and
    // 5 in reserve, 20 are wanted but 5 move, leaving 15 and 0. A full magazine or an empty
    // reserve moves nothing, and 3 + 4 fills a magazine of 7 exactly.
    for (const RefillCase& c : {RefillCase{30, 0, 90, 30, 60}, RefillCase{30, 10, 5, 15, 0}, RefillCase{30, 30, 90, 30, 90},
                                RefillCase{7, 0, 0, 0, 0}, RefillCase{7, 3, 4, 7, 0}}) {
        WEAPON_Script& weapon = Bare_Weapon();
        weapon.Magazine_MAX = c.capacity;
        weapon.Magazine_NOW = c.magazine;
        weapon.Totoal_Bullet = c.reserve;
        weapon.Reload_Init();
        EXPECT_EQ(weapon.Magazine_NOW, c.magazine_after) << c.magazine << "/" << c.capacity << " with " << c.reserve;
        EXPECT_EQ(weapon.Totoal_Bullet, c.reserve_after) << c.magazine << "/" << c.capacity << " with " << c.reserve;
    }
}

TEST_F(WeaponModelTest, FreshInstallOwnsOnlyTheStartingWeaponAndWritesItsKeys) {
    // The starting weapon, its neighbour and the last index of the catalogue.
    for (int index : {10000, 10001, 10016}) {
        WEAPON_Script& weapon = Bare_Weapon(index);
        weapon.Weapon_Data_Load();
        EXPECT_EQ(weapon.Weapon_Unlock_State, index == 10000 ? 1 : -1) << index;
        EXPECT_EQ(weapon.Weapon_Level, 1) << index;
        // Loading without a record also writes one: the check flag, the unlock state and the level
        // are stored at once, with no separate save call.
        EXPECT_TRUE(SAVE_Script::LoadData_Get_Bool("Weapon_Data_Check_" + std::to_string(index)));
        EXPECT_EQ(SAVE_Script::LoadData_Get_Int("Weapon_Unlock_State_" + std::to_string(index)), index == 10000 ? 1 : -1);
        EXPECT_EQ(SAVE_Script::LoadData_Get_Int("Weapon_Level_" + std::to_string(index)), 1);
    }
}

TEST_F(WeaponModelTest, SavedStateReachesTheNextSceneAndResetReturnsToFreshInstall) {
    WEAPON_Script& shop = Bare_Weapon(10002);
    shop.Weapon_Data_Load();
    shop.Weapon_Unlock_State = 1;
    shop.Weapon_Level = 3;
    shop.Weapon_Data_Save();

    // A second component with the same index stands in for the weapon of another scene. It gets
    // the bought state and level 3 from the stored keys, since nothing links it to the first
    // object.
    WEAPON_Script& in_map = Bare_Weapon(10002);
    in_map.Weapon_Data_Load();
    EXPECT_EQ(in_map.Weapon_Unlock_State, 1);
    EXPECT_EQ(in_map.Weapon_Level, 3);

    in_map.Weapon_Data_Reset();
    EXPECT_EQ(in_map.Weapon_Unlock_State, -1);
    EXPECT_EQ(in_map.Weapon_Level, 1);
    // Reset must change the stored record as well as the fields, or the next load would bring
    // level 3 back.
    EXPECT_EQ(SAVE_Script::LoadData_Get_Int("Weapon_Level_10002"), 1);
}

TEST_F(WeaponModelTest, ACheckedRecordWithMissingEntriesLoadsAsZero) {
    // The check flag alone marks a record as present, so the load skips the fresh-install defaults
    // and reads the absent numbers as 0. That differs from the -1 and level 1 of a new install.
    SAVE_Script::SaveData("Weapon_Data_Check_10005", true);
    WEAPON_Script& weapon = Bare_Weapon(10005);
    weapon.Weapon_Data_Load();
    EXPECT_EQ(weapon.Weapon_Unlock_State, 0);
    EXPECT_EQ(weapon.Weapon_Level, 0);
}

TEST_F(WeaponModelTest, CatalogueHoldsTheSeventeenWeaponsInOrder) {
    const std::vector<std::string> names{"M1911", "Desert Eagle", "AK 74", "MP5", "Super 90", "UMP45", "M4A1", "Remington 870", "P90",
                                         "SCAR-H", "SVD", "AA-12", "M249", "AWM", "M32 MGL", "RPG-7", "Barrett M82"};
    std::set<WEAPON_TYPE> types;
    // Price of the last weapon sold for coins. The starting weapon and the two lucky ones leave it
    // untouched, so the rising order is checked across those gaps.
    int last_coin_price = 0;
    for (int n = 0; n < 17; ++n) {
        int index = 10000 + n;
        WEAPON_Script* weapon = Catalogue(index);
        ASSERT_NE(weapon, nullptr) << index;
        EXPECT_EQ(weapon->Weapon_Index, index);
        EXPECT_EQ(weapon->Weapon_Name, names[n]);
        types.insert(weapon->Weapon_Type);
        EXPECT_GT(weapon->Power, 0) << index;
        EXPECT_GT(weapon->Fire_Speed, 0) << index;
        EXPECT_GT(weapon->Magazine_MAX, 0) << index;
        // The starting reserve must hold at least one full magazine.
        EXPECT_GE(weapon->Beginning_Totoal_Bullet, weapon->Magazine_MAX) << index;
        EXPECT_GE(weapon->Fire_Sound, 15) << index;
        EXPECT_LE(weapon->Fire_Sound, 22) << index;
        EXPECT_GE(weapon->Reload_Sound, 23) << index;
        EXPECT_LE(weapon->Reload_Sound, 28) << index;
        ASSERT_NE(weapon->Gun_Camera, nullptr) << index;
        // Clearing depth alone keeps the picture already drawn, so the weapon appears over the
        // scene and is not cut off by nearby walls.
        EXPECT_EQ(weapon->Gun_Camera->settings().clearFlags, vq::ClearFlags::DepthOnly) << index;
        ASSERT_NE(weapon->Laser_Shot_Start, nullptr) << index;
        // Compares addresses: a muzzle that is merely the weapon's own transform fails.
        EXPECT_NE(weapon->Laser_Shot_Start, &weapon->transform()) << index << " has its own muzzle";
        ASSERT_NE(weapon->Weapon_Animation, nullptr) << index;
        bool lucky = index == 10002 || index == 10004;
        if (lucky) {
            EXPECT_EQ(weapon->Coin_Buy_Price, 0) << index << " is won, not bought";
        } else if (index != 10000) {
            EXPECT_GT(weapon->Coin_Buy_Price, last_coin_price) << index;
            EXPECT_GT(weapon->Gold_Buy_Price, 0) << index;
            last_coin_price = weapon->Coin_Buy_Price;
        }
        if (weapon->Weapon_Type == WEAPON_TYPE::SNIPER) {
            // A narrower field of view magnifies, so zooming in must lower the angle.
            EXPECT_LT(weapon->Gun_Camera_Zoom_In_FOV, weapon->Gun_Camera_Zoom_Out_FOV) << index;
        }
        if (weapon->Weapon_Type == WEAPON_TYPE::ROCKET_LAUNCHER) {
            EXPECT_NE(weapon->Rocket_Launcher_Bullet_OJ, nullptr) << index;
        }
    }
    // Set equality works both ways: each of these types occurs at least once, and no other type
    // does.
    EXPECT_EQ(types, (std::set<WEAPON_TYPE>{WEAPON_TYPE::HAND_GUN, WEAPON_TYPE::SUB_MACHINE_GUN, WEAPON_TYPE::RIFLE, WEAPON_TYPE::SHOTGUN,
                                            WEAPON_TYPE::SNIPER, WEAPON_TYPE::GRENADE_LAUNCHER, WEAPON_TYPE::ROCKET_LAUNCHER}));
    EXPECT_EQ(Catalogue(10002)->Weapon_Type, WEAPON_TYPE::RIFLE);
    EXPECT_EQ(Catalogue(10004)->Weapon_Type, WEAPON_TYPE::SHOTGUN);
}

TEST_F(WeaponModelTest, EveryWeaponHasTheClipsItsRoutinesPlay) {
    for (int index = 10000; index <= 10016; ++index) {
        WEAPON_Script* weapon = Catalogue(index);
        ASSERT_NE(weapon, nullptr);
        std::vector<const char*> needed{"Idle", "Walk", "Take_Out", "Fire", "Knife_Attack", "Grenade"};
        // Reloads of these two kinds are played in three stages and need a clip for each; the
        // others use a single clip.
        if (weapon->Reload_Type == RELOAD_TYPE::SHOTGUN_BULLET || weapon->Reload_Type == RELOAD_TYPE::SNIPER_BULLET)
            needed.insert(needed.end(), {"Reload_1", "Reload_2", "Reload_3"});
        else
            needed.push_back("Reload");
        if (weapon->Weapon_Type == WEAPON_TYPE::SNIPER) needed.insert(needed.end(), {"Zoom_In", "Zoom_Out", "Zoom_Idle", "Zoom_Fire"});
        for (const char* clip : needed) EXPECT_GT(weapon->Animation_Length(clip, 1), 0.0f) << index << " " << clip;
        // The fire clip may outlast the interval between shots by at most 0.2: a Fire_Speed of 0.1
        // allows a clip of 0.3.
        EXPECT_LE(weapon->Animation_Length("Fire", 1), weapon->Fire_Speed + 0.2f) << index;
    }
}

TEST_F(WeaponModelTest, DisplayStandShowsTheFirstModelOfAnIndexAndTurns) {
    vq::GameObject* stand = vq::World::Main().CreateObject("Stand");
    stand->SetActive(false);  // the stand wakes once its models are given, as a placed template does
    vq::GameObject* table = vq::World::Main().CreateObject("Turntable", &stand->transform());
    std::vector<vq::GameObject*> models;
    // The repeated 10003 makes the lookup ambiguous on purpose, to pin down which of the two
    // models is shown.
    for (int index : {10000, 10003, 10003}) {
        vq::GameObject* model = vq::World::Main().CreateObject("Model", &table->transform());
        model->AddComponent<WEAPON_Script>()->Weapon_Index = index;
        models.push_back(model);
    }
    WEAPON_OJ_Script* display = stand->AddComponent<WEAPON_OJ_Script>();
    display->Rotate_OJ = table;
    display->Weapon_OJ = models;
    stand->SetActive(true);
    Frames(1);
    for (vq::GameObject* model : models) EXPECT_FALSE(model->activeSelf());
    // The argument is a position in the list, not a weapon index: position 1 holds 10003. Position
    // 17 lies past the three models and yields 0 instead of reading out of range.
    EXPECT_EQ(display->Weapon_OJ_Index(1), 10003);
    EXPECT_EQ(display->Weapon_OJ_Index(17), 0);

    display->Weapon_OJ_View(10003);
    EXPECT_FALSE(models[0]->activeSelf());
    EXPECT_TRUE(models[1]->activeSelf());
    EXPECT_FALSE(models[2]->activeSelf());

    float before = table->transform().localEulerAngles().y;
    Frames(30);
    // Thirty frames are half a second, so 15 degrees means 30 degrees a second. The tolerance
    // equals one frame's turn. Plain subtraction works only while the angle does not wrap past 360
    // between the two readings.
    EXPECT_NEAR(table->transform().localEulerAngles().y - before, 15.0f, 0.5f);
}

}  // namespace

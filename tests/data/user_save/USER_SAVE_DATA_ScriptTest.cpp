/*
 * Checks that player, stage and option values keep their meaning across a load, a save and a new
 * start. Values go from the fields behind Data() through the save calls into the preference store,
 * and come back through the load calls. Restart empties the world and reopens the store on the
 * same folder, so checks after it depend on what was written out. Several tests plant raw keys
 * through SAVE_Script before loading, to put the store in a state the normal calls would not
 * leave.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/AppFixture.h"
#include "data/SAVE_Script.h"
#include "app/SoundManager.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "platform/os/AppInfo.h"
#include "platform/prefs/Prefs.h"

namespace {

class UserSaveData : public AppFixture {
protected:
    // Asks for the instance at each call. A reference kept across Restart would refer to an object
    // of the cleared world, so tests that restart go through Data() again.
    static USER_SAVE_DATA_Script& Data() { return USER_SAVE_DATA_Script::i(); }
    // Tells only whether the key exists: a stored 0 or false counts as stored.
    static bool Stored(const std::string& key) { return vq::prefs::Store().HasKey(key); }
    static void Load_Both() {
        Data().Player_Data_Load();
        Data().Option_Data_Load();
    }
    /// A later run: the in-memory copy is gone, the store holds what was flushed.
    void Restart() {
        // The world is emptied while the store is still open, and the same folder is opened again
        // so that the earlier keys are found.
        vq::World::Main().Clear();
        vq::prefs::Close();
        vq::prefs::Open(folder.string());
    }
};

TEST_F(UserSaveData, FirstRunSetsDefaultsAndWritesEveryKeyOfBothGroups) {
    Load_Both();
    USER_SAVE_DATA_Script& d = Data();
    EXPECT_EQ(d.User_Gold, 0);
    EXPECT_EQ(d.User_Coin, 0);
    EXPECT_EQ(d.User_Grenade, 0);
    EXPECT_EQ(d.User_HP_Plus, 0);
    EXPECT_EQ(d.Now_Weapon_Index, 10000);
    EXPECT_FALSE(d.Tutorial_Check_1);
    EXPECT_FLOAT_EQ(d.Option_EFF_Sound, 0.7f);
    EXPECT_FLOAT_EQ(d.Option_BGM_Sound, 0.7f);
    EXPECT_FLOAT_EQ(d.Option_Control, 0.7f);
    EXPECT_TRUE(d.Option_Auto_Shot);
    EXPECT_EQ(d.Option_Language_Index, 0);
    EXPECT_TRUE(d.Option_Vibration);
    EXPECT_TRUE(d.Option_Push_Event);
    EXPECT_TRUE(d.Agreement_Complete_Check);
    EXPECT_FALSE(d.Review_Complete_Check);
    EXPECT_FALSE(d.Push_Event_First_Check);

    EXPECT_EQ(d.Stage_Clear_Check(1), static_cast<int>(STAGE_SAVE_STATE::UNLOCK));
    for (int stage = 2; stage <= 200; ++stage) EXPECT_EQ(d.Stage_Clear_Check(stage), 0) << stage;
    EXPECT_EQ(d.Stage_Clear_Check(201), 0);
    // Reading a stage without a key gives 0 and must not create the key: the loop above has
    // already asked for stage 2.
    EXPECT_FALSE(Stored("Stage_Unlock_2"));

    for (const char* key : {"Player_Data_Check", "Option_Check", "Stage_Unlock_1", "User_Gold", "User_Coin", "User_Grenade",
                            "User_HP_Plus", "Now_Weapon_Index", "Tutorial_Check_1", "Option_EFF_Sound", "Option_BGM_Sound",
                            "Option_Control", "Option_Auto_Shot", "Option_Language_Index", "Option_Vibration",
                            "Option_Push_Event", "Agreement_Complete_Check", "GDPR_Complete_Check", "Review_Complete_Check",
                            "Push_Event_First_Check", "User_ID"})
        EXPECT_TRUE(Stored(key)) << key;
}

TEST_F(UserSaveData, SavedValuesComeBackAfterARestart) {
    Load_Both();
    Data().User_Gold = 1234;
    Data().Now_Weapon_Index = 10007;
    Data().Tutorial_Check_1 = true;
    Data().Player_Data_Save();
    Data().Option_BGM_Sound = 0.35f;
    Data().Option_Vibration = false;
    Data().Option_Data_Save();
    STAGE_CLEAR_INFO cleared;
    cleared.Stage_Unlock = static_cast<int>(STAGE_SAVE_STATE::CLEAR);
    Data().Stage_Data_Save(1, cleared);

    Restart();
    Load_Both();
    EXPECT_EQ(Data().User_Gold, 1234);
    EXPECT_EQ(Data().Now_Weapon_Index, 10007);
    EXPECT_TRUE(Data().Tutorial_Check_1);
    // Compared exactly, not with a tolerance: a float has to come back from the store as the same
    // value.
    EXPECT_EQ(Data().Option_BGM_Sound, 0.35f);
    EXPECT_FALSE(Data().Option_Vibration);
    EXPECT_EQ(Data().Stage_Data_Load(1).Stage_Unlock, static_cast<int>(STAGE_SAVE_STATE::CLEAR));
}

// Each group has its own marker key, Player_Data_Check or Option_Check. A load that finds its
// marker missing writes that group's defaults over whatever is stored and leaves the other group
// alone.
TEST_F(UserSaveData, GroupsStartOverIndependentlyWhenOnlyTheirMarkerIsMissing) {
    // Player group kept, option group never initialised.
    SAVE_Script::SaveData("Player_Data_Check", true);
    SAVE_Script::SaveData("User_Gold", 50);
    // Option_Check is absent here, so this 0.1 has to give way to the default 0.7.
    SAVE_Script::SaveData("Option_BGM_Sound", 0.1f);
    Load_Both();
    EXPECT_EQ(Data().User_Gold, 50);
    // A first run writes Stage_Unlock_1, so its absence shows that the defaults were not applied
    // to the player group.
    EXPECT_FALSE(Stored("Stage_Unlock_1")) << "the player group must not start over";
    EXPECT_FLOAT_EQ(Data().Option_BGM_Sound, 0.7f);
    EXPECT_TRUE(SAVE_Script::LoadData_Get_Bool("Option_Check"));

    // Option group kept, player group wiped.
    Restart();
    // Only the marker goes; the stored gold of 50 stays until the load resets it to 0.
    // Option_Check remains from the first half, so the 0.35 below is kept.
    SAVE_Script::SaveData_Delete("Player_Data_Check");
    SAVE_Script::SaveData("Option_BGM_Sound", 0.35f);
    Load_Both();
    EXPECT_EQ(Data().User_Gold, 0);
    EXPECT_EQ(Data().Stage_Clear_Check(1), static_cast<int>(STAGE_SAVE_STATE::UNLOCK));
    EXPECT_EQ(Data().Option_BGM_Sound, 0.35f);
}

// What a device reports, and the option values a first load must derive from it. Language and
// consent vary separately: fr_CH gets a language index of its own, yet its consent counts as
// complete, unlike de_DE.
struct FirstRunCase {
    const char* locale;
    const char* country;
    int language_index;
    bool agreement;
    bool gdpr_complete;
};

class UserSaveFirstRun : public UserSaveData, public ::testing::WithParamInterface<FirstRunCase> {};

TEST_P(UserSaveFirstRun, LanguageAgreementAndConsentFollowTheDevice) {
    const FirstRunCase& c = GetParam();
    // Both answers must be in place before the load, which settles these options on a first run.
    vq::settings::Set("os.language", c.locale);
    Plugin_Answers_Country(c.country);
    Data().Option_Data_Load();
    EXPECT_EQ(Data().Option_Language_Index, c.language_index);
    EXPECT_EQ(Data().Agreement_Complete_Check, c.agreement);
    EXPECT_EQ(Data().GDPR_Complete_Check, c.gdpr_complete);
}

// The locale doubles as the test name suffix, so it must be unique among the cases and hold only
// letters, digits and underscores. The uk_UA case covers a language that ends up with index 0, the
// same as en_GB.
INSTANTIATE_TEST_SUITE_P(Devices, UserSaveFirstRun,
                         ::testing::Values(FirstRunCase{"ko_KR", "kr", 1, false, true},
                                           FirstRunCase{"en_GB", "GB", 0, true, false},
                                           FirstRunCase{"de_DE", "de", 9, true, false},
                                           FirstRunCase{"fr_CH", "ch", 8, true, true},
                                           FirstRunCase{"zh_TW", "tw", 4, true, true},
                                           FirstRunCase{"uk_UA", "ua", 0, true, true}),
                         [](const ::testing::TestParamInfo<FirstRunCase>& info) { return std::string(info.param.locale); });

TEST_F(UserSaveData, UserIdIsTheDeviceIdCutToTwelveInUpperCase) {
    Data().Option_Data_Load();
    std::string device = vq::os::DeviceId();
    std::string expected = device.substr(0, 12);
    // The cast to unsigned char matters because toupper is undefined for negative char values.
    for (char& ch : expected) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(Data().User_ID, expected);
    // Needed beside the comparison above: substr quietly returns less when the device id is
    // shorter than twelve, and both sides would then agree.
    EXPECT_EQ(Data().User_ID.size(), 12u);
}

TEST_F(UserSaveData, EditorFirstRunIsSilentAndVolumesReachTheSoundManager) {
    // The hub, made on the way, fixes the build settings from the settings.
    vq::settings::Set("Define_DEVICE", "EDITOR");
    Data().Option_Data_Load();
    ASSERT_EQ(DEFINE_Script::Define_DEVICE, DEFINE_DEVICE::EDITOR);
    EXPECT_EQ(Data().Option_EFF_Sound, 0.0f);
    EXPECT_EQ(Data().Option_BGM_Sound, 0.0f);
    EXPECT_EQ(SoundManager::i().Sound_EFF_Volume, 0.0f);

    Restart();
    // The first load left Option_Check behind, so the next one reads these volumes instead of
    // setting defaults. They differ from each other so that swapped channels would show.
    SAVE_Script::SaveData("Option_EFF_Sound", 0.25f);
    SAVE_Script::SaveData("Option_BGM_Sound", 0.5f);
    Data().Option_Data_Load();
    EXPECT_EQ(SoundManager::i().Sound_EFF_Volume, 0.25f);
    EXPECT_EQ(SoundManager::i().Sound_BGM_Volume, 0.5f);
}

TEST_F(UserSaveData, ADamagedStoredFlagFallsBackInsteadOfFailing) {
    Load_Both();
    SAVE_Script::SaveData("Tutorial_Check_1", std::string("maybe"));
    // Auto shot defaults to true on a first run, so the false expected below shows that an
    // unreadable flag becomes false rather than its first-run default.
    SAVE_Script::SaveData("Option_Auto_Shot", std::string("\x01"));
    Restart();
    Load_Both();
    EXPECT_FALSE(Data().Tutorial_Check_1);
    EXPECT_FALSE(Data().Option_Auto_Shot);
    EXPECT_EQ(Data().Now_Weapon_Index, 10000);
}

// The amount is 64 bits wide so that cases can go far beyond what the int stock can hold.
struct GoodsCase {
    int stock;
    std::int64_t amount;
    int sum;
};

TEST_F(UserSaveData, EverySumOfGoodsStaysWithinZeroAndTheLargestInt) {
    constexpr int most = std::numeric_limits<int>::max();
    // Sums are limited at both ends: 2147483000 + 1000 would be 2147484000, above 2147483647, so
    // it stops there, and 100 - 300 stops at 0. A negative stock counts as 0 before the addition,
    // so -50 and 20 give 20, not 0. The 64-bit extremes must not wrap around.
    const GoodsCase cases[] = {
        {7, 3, 10},
        {2147483000, 1000, most},
        {5, most, most},
        {most, most, most},
        {0, std::numeric_limits<std::int64_t>::max(), most},
        {100, -300, 0},
        {100, std::numeric_limits<std::int64_t>::min(), 0},
        {-50, 20, 20},
    };
    for (const GoodsCase& c : cases) {
        int goods = c.stock;
        USER_SAVE_DATA_Script::Goods_Add(goods, c.amount);
        EXPECT_EQ(goods, c.sum) << c.stock << " + " << c.amount;
    }
}

TEST_F(UserSaveData, AClearIsSavedWholeWithItsCoinsAndTheNextStage) {
    Load_Both();
    // Leaves room for 47 more coins, so the 220 of the first clear already reach the limit and the
    // 4080 of the second must not wrap.
    Data().User_Coin = 2147483600;
    EXPECT_TRUE(Data().Stage_Clear_Save(7, 220));
    // False means that no further stage was opened, not that the save failed: stage 200 still
    // reads as cleared after the restart.
    EXPECT_FALSE(Data().Stage_Clear_Save(200, 4080)) << "nothing after the last stage";
    Restart();
    // Read straight from the store, since no load has filled the fields after the restart.
    EXPECT_EQ(SAVE_Script::LoadData_Get_Int("User_Coin"), std::numeric_limits<int>::max());
    EXPECT_EQ(Data().Stage_Clear_Check(7), static_cast<int>(STAGE_SAVE_STATE::CLEAR));
    EXPECT_EQ(Data().Stage_Clear_Check(8), static_cast<int>(STAGE_SAVE_STATE::UNLOCK));
    EXPECT_EQ(Data().Stage_Clear_Check(200), static_cast<int>(STAGE_SAVE_STATE::CLEAR));
    EXPECT_FALSE(Stored("Stage_Unlock_201"));
}

// Stage states planted before a load, and the states expected after it; only the stages listed in
// after are compared.
struct RepairCase {
    const char* name;
    std::vector<std::pair<int, STAGE_SAVE_STATE>> stored;
    std::vector<std::pair<int, STAGE_SAVE_STATE>> after;
};

// Covers a clear that was stored without the unlock that belongs to it. With stages 1 and 2
// cleared and 3 locked, the player load must open 3 and leave 4 locked.
TEST_F(UserSaveData, AClearCutShortBeforeItsUnlockOpensTheNextStageAtTheStart) {
    const std::vector<RepairCase> cases = {
        {"cleared, next locked", {{1, STAGE_SAVE_STATE::CLEAR}, {2, STAGE_SAVE_STATE::CLEAR}}, {{3, STAGE_SAVE_STATE::UNLOCK}, {4, STAGE_SAVE_STATE::LOCK}}},
        {"next already unlocked", {{5, STAGE_SAVE_STATE::CLEAR}, {6, STAGE_SAVE_STATE::UNLOCK}}, {{6, STAGE_SAVE_STATE::UNLOCK}, {7, STAGE_SAVE_STATE::LOCK}}},
        {"next cleared too", {{5, STAGE_SAVE_STATE::CLEAR}, {6, STAGE_SAVE_STATE::CLEAR}}, {{6, STAGE_SAVE_STATE::CLEAR}, {7, STAGE_SAVE_STATE::UNLOCK}}},
        {"only unlocked", {{9, STAGE_SAVE_STATE::UNLOCK}}, {{10, STAGE_SAVE_STATE::LOCK}}},
        {"the last stage", {{200, STAGE_SAVE_STATE::CLEAR}}, {{200, STAGE_SAVE_STATE::CLEAR}}},
    };
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a key this empties the store, so no case inherits stages from the one before.
        // The load that follows writes the markers again, so the later load treats the planted
        // stages as existing data.
        SAVE_Script::SaveData_Delete();
        Load_Both();
        // Written key by key, because Stage_Clear_Save would open the next stage itself and leave
        // nothing to repair.
        for (const auto& [stage, state] : c.stored) SAVE_Script::SaveData(USER_SAVE_DATA_Script::Stage_Key(stage), static_cast<int>(state));
        SAVE_Script::SaveData_Record();
        Restart();
        Data().Player_Data_Load();
        Restart();  // what the load saved
        for (const auto& [stage, state] : c.after) EXPECT_EQ(Data().Stage_Clear_Check(stage), static_cast<int>(state)) << stage;
        EXPECT_FALSE(Stored("Stage_Unlock_201"));
    }
}

}  // namespace

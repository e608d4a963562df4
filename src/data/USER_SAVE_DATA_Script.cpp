/*
 * Keeps the user's progress and options in fields and moves them to and from the key-value store
 * behind SAVE_Script. SaveData puts a value in the store and SaveData_Record flushes it, so a step
 * that writes several values can flush once. Loading a group either reads its keys or, on a first
 * run, fills in starting values and saves them. Stage progress has no field here: it is read and
 * written in the store by stage number. Options are also passed on to the sound manager and the
 * fonts after a load or a save.
 */
#include "data/USER_SAVE_DATA_Script.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "app/DEFINE_Script.h"
#include "app/Link_Script.h"
#include "app/SYSTEM_LANGUAGE.h"
#include "app/SoundManager.h"
#include "data/ALLDATA.h"
#include "data/SAVE_Script.h"
#include "platform/core/Log.h"
#include "platform/os/AppInfo.h"
#include "platform/render/FontLibrary.h"
#include "platform/scene/SingleComponent.h"
#include "services/platform/VKL_PLUGIN_Script.h"

namespace {

constexpr float kFirstRunVolume = 0.7f;
constexpr float kFirstRunControl = 0.7f;
constexpr int kFirstWeapon = 10000;
constexpr std::size_t kUserIdLength = 12;

// Takes at most the first twelve characters of the device id; a shorter id is kept whole. toupper
// needs the unsigned char parameter, because a negative char would be undefined behaviour.
std::string First_User_ID() {
    std::string id = vq::os::DeviceId().substr(0, kUserIdLength);
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return id;
}

}  // namespace

USER_SAVE_DATA_Script& USER_SAVE_DATA_Script::i() {
    return vq::SingleComponent<USER_SAVE_DATA_Script>("User_Save_Data_Start");
}

std::string USER_SAVE_DATA_Script::Stage_Key(int Stage_Index) { return "Stage_Unlock_" + std::to_string(Stage_Index); }

void USER_SAVE_DATA_Script::Player_Data_Load() {
    // A returning user's fields are read under the keys Player_Data_Write uses, so a new player
    // field needs a line in both and a starting value below.
    if (SAVE_Script::LoadData_Get_Bool("Player_Data_Check")) {
        SAVE_Script::LoadData("User_Gold", User_Gold);
        SAVE_Script::LoadData("User_Coin", User_Coin);
        SAVE_Script::LoadData("User_Grenade", User_Grenade);
        SAVE_Script::LoadData("User_HP_Plus", User_HP_Plus);
        SAVE_Script::LoadData("Now_Weapon_Index", Now_Weapon_Index);
        SAVE_Script::LoadData("Tutorial_Check_1", Tutorial_Check_1);
        Stage_Unlock_Repair();
        return;
    }
    SAVE_Script::SaveData("Player_Data_Check", true);
    User_Gold = 0;
    User_Coin = 0;
    User_Grenade = 0;
    User_HP_Plus = 0;
    Now_Weapon_Index = kFirstWeapon;
    Tutorial_Check_1 = false;
    // Stage_Clear_Save opens only the stage after a cleared one, so the chain of unlocks has to be
    // started here with stage 1.
    STAGE_CLEAR_INFO first;
    first.Stage_Unlock = static_cast<int>(STAGE_SAVE_STATE::UNLOCK);
    Stage_Data_Save(1, first);
    Player_Data_Save();
}

void USER_SAVE_DATA_Script::Player_Data_Save() {
    Player_Data_Write();
    SAVE_Script::SaveData_Record();
}

void USER_SAVE_DATA_Script::Player_Data_Write() const {
    SAVE_Script::SaveData("User_Gold", User_Gold);
    SAVE_Script::SaveData("User_Coin", User_Coin);
    SAVE_Script::SaveData("User_Grenade", User_Grenade);
    SAVE_Script::SaveData("User_HP_Plus", User_HP_Plus);
    SAVE_Script::SaveData("Now_Weapon_Index", Now_Weapon_Index);
    SAVE_Script::SaveData("Tutorial_Check_1", Tutorial_Check_1);
}

void USER_SAVE_DATA_Script::Goods_Add(int& Goods, std::int64_t Amount) {
    // The amount is bounded before adding so the 64-bit sum cannot overflow, and a negative stock
    // counts as 0. A stock of 2147483000 plus 1000 ends at 2147483647; 50 plus -80 gives -30,
    // which ends at 0.
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    std::int64_t sum = std::clamp<std::int64_t>(Goods, 0, most) + std::clamp<std::int64_t>(Amount, -most, most);
    Goods = static_cast<int>(std::clamp<std::int64_t>(sum, 0, most));
}

bool USER_SAVE_DATA_Script::Stage_Clear_Save(int Stage_Index, int Clear_Coin) {
    Goods_Add(User_Coin, Clear_Coin);
    // Stores the whole player group, so changes to its other fields that were not saved yet go out
    // with this clear too.
    Player_Data_Write();
    SAVE_Script::SaveData(Stage_Key(Stage_Index), static_cast<int>(STAGE_SAVE_STATE::CLEAR));
    // Only a LOCK is raised, so replaying stage 5 while stage 6 is already CLEAR leaves 6 alone
    // and returns false. For the last stage the first test fails and no key beyond STAGE_MAX is
    // read or written.
    const bool unlock = Stage_Index + 1 <= ALLDATA::STAGE_MAX && Stage_Clear_Check(Stage_Index + 1) == static_cast<int>(STAGE_SAVE_STATE::LOCK);
    if (unlock) SAVE_Script::SaveData(Stage_Key(Stage_Index + 1), static_cast<int>(STAGE_SAVE_STATE::UNLOCK));
    SAVE_Script::SaveData_Record();
    return unlock;
}

void USER_SAVE_DATA_Script::Stage_Unlock_Repair() {
    bool repaired = false;
    // Stops one short of STAGE_MAX because each step looks at stage + 1. A repair writes UNLOCK,
    // not CLEAR, so it does not run on: with 3 cleared and 4 and 5 locked, only 4 opens.
    for (int stage = 1; stage < ALLDATA::STAGE_MAX; ++stage) {
        if (Stage_Clear_Check(stage) != static_cast<int>(STAGE_SAVE_STATE::CLEAR) ||
            Stage_Clear_Check(stage + 1) != static_cast<int>(STAGE_SAVE_STATE::LOCK))
            continue;
        vq::log::Warning("USER_SAVE_DATA_Script: stage " + std::to_string(stage) + " is cleared but stage " + std::to_string(stage + 1) +
                         " was still locked; unlocked");
        SAVE_Script::SaveData(Stage_Key(stage + 1), static_cast<int>(STAGE_SAVE_STATE::UNLOCK));
        repaired = true;
    }
    if (repaired) SAVE_Script::SaveData_Record();
}

void USER_SAVE_DATA_Script::Option_Data_Load() {
    if (SAVE_Script::LoadData_Get_Bool("Option_Check")) {
        SAVE_Script::LoadData("Option_EFF_Sound", Option_EFF_Sound);
        SAVE_Script::LoadData("Option_BGM_Sound", Option_BGM_Sound);
        SAVE_Script::LoadData("Option_Control", Option_Control);
        SAVE_Script::LoadData("Option_Auto_Shot", Option_Auto_Shot);
        SAVE_Script::LoadData("Option_Language_Index", Option_Language_Index);
        SAVE_Script::LoadData("Option_Vibration", Option_Vibration);
        SAVE_Script::LoadData("Option_Push_Event", Option_Push_Event);
        SAVE_Script::LoadData("Agreement_Complete_Check", Agreement_Complete_Check);
        SAVE_Script::LoadData("GDPR_Complete_Check", GDPR_Complete_Check);
        SAVE_Script::LoadData("Review_Complete_Check", Review_Complete_Check);
        SAVE_Script::LoadData("Push_Event_First_Check", Push_Event_First_Check);
        SAVE_Script::LoadData("User_ID", User_ID);
        // Option_Data_Save does this itself, so only this branch has to pass the loaded values on.
        Volumes_To_Sound_Manager();
        Language_To_Fonts();
        return;
    }
    SAVE_Script::SaveData("Option_Check", true);
    SYSTEM_LANGUAGE language = System_Language();
    Option_EFF_Sound = kFirstRunVolume;
    Option_BGM_Sound = kFirstRunVolume;
    Option_Control = kFirstRunControl;
    Option_Auto_Shot = true;
    Option_Language_Index = Link_Script::i().Get_Language_Index(language);
    Option_Vibration = true;
    Option_Push_Event = true;
    // Starts as already done unless the device language is Korean; the GDPR flag likewise starts
    // as done where the plugin's country check says no.
    Agreement_Complete_Check = language != SYSTEM_LANGUAGE::KOREAN;
    GDPR_Complete_Check = !VKL_PLUGIN_Script::i().GDPR_Country_Check();
    Review_Complete_Check = false;
    Push_Event_First_Check = false;
    User_ID = First_User_ID();
    // Comes before the save, so the editor's silence is what gets stored and later runs load 0 as
    // well.
    if (DEFINE_Script::Define_DEVICE == DEFINE_DEVICE::EDITOR) {
        Option_EFF_Sound = 0;
        Option_BGM_Sound = 0;
    }
    Option_Data_Save();
}

void USER_SAVE_DATA_Script::Option_Data_Save() {
    SAVE_Script::SaveData("Option_EFF_Sound", Option_EFF_Sound);
    SAVE_Script::SaveData("Option_BGM_Sound", Option_BGM_Sound);
    SAVE_Script::SaveData("Option_Control", Option_Control);
    SAVE_Script::SaveData("Option_Auto_Shot", Option_Auto_Shot);
    SAVE_Script::SaveData("Option_Language_Index", Option_Language_Index);
    SAVE_Script::SaveData("Option_Vibration", Option_Vibration);
    SAVE_Script::SaveData("Option_Push_Event", Option_Push_Event);
    SAVE_Script::SaveData("Agreement_Complete_Check", Agreement_Complete_Check);
    SAVE_Script::SaveData("GDPR_Complete_Check", GDPR_Complete_Check);
    SAVE_Script::SaveData("Review_Complete_Check", Review_Complete_Check);
    SAVE_Script::SaveData("Push_Event_First_Check", Push_Event_First_Check);
    SAVE_Script::SaveData("User_ID", User_ID);
    SAVE_Script::SaveData_Record();
    Volumes_To_Sound_Manager();
    Language_To_Fonts();
}

void USER_SAVE_DATA_Script::Volumes_To_Sound_Manager() const {
    SoundManager& sound = SoundManager::i();
    sound.Sound_EFF_Volume_Init(Option_EFF_Sound);
    sound.Sound_BGM_Volume_Init(Option_BGM_Sound);
}

void USER_SAVE_DATA_Script::Language_To_Fonts() const {
    // Han characters take the shapes of the language they are read in.
    vq::CjkLanguage shapes = vq::CjkLanguage::Korean;
    switch (static_cast<LANGUAGE_KIND>(Option_Language_Index)) {
        case LANGUAGE_KIND::jp: shapes = vq::CjkLanguage::Japanese; break;
        case LANGUAGE_KIND::zhhans: shapes = vq::CjkLanguage::SimplifiedChinese; break;
        case LANGUAGE_KIND::zhhant: shapes = vq::CjkLanguage::TraditionalChinese; break;
        default: break;
    }
    vq::FontLibrary::Shared().SetCjkLanguage(shapes);
}

int USER_SAVE_DATA_Script::Stage_Clear_Check(int Stage_Index) { return SAVE_Script::LoadData_Get_Int(Stage_Key(Stage_Index)); }

STAGE_CLEAR_INFO USER_SAVE_DATA_Script::Stage_Data_Load(int Stage_Index) {
    STAGE_CLEAR_INFO info;
    info.Stage_Unlock = SAVE_Script::LoadData_Get_Int(Stage_Key(Stage_Index));
    return info;
}

// Writes the given state without comparing it to the stored one, so passing UNLOCK for a cleared
// stage would take its CLEAR away. It flushes at once; a step that saves more together writes its
// keys directly, as Stage_Clear_Save does.
void USER_SAVE_DATA_Script::Stage_Data_Save(int Stage_Index, const STAGE_CLEAR_INFO& Stage_Clear_Info) {
    SAVE_Script::SaveData(Stage_Key(Stage_Index), Stage_Clear_Info.Stage_Unlock);
    SAVE_Script::SaveData_Record();
}

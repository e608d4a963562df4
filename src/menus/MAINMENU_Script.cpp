/*
 * Runs the main menu as a small state machine stepped by Update, and places the menu's panels from
 * the MainMenu_Prefab templates. Awake starts the music and the home panel and leaves the state at
 * IDLE; the next updates load the weapons and then look for a gift or an update reward. Closing
 * either of those panels sets MAIN_MENU_INIT again, so the checks repeat until neither has
 * anything to show. Button handlers open panels directly, but a stage start just sets a state, and
 * the scene change itself happens in MainMenu_Operation.
 */
#include "menus/MAINMENU_Script.h"

#include <set>

#include "app/DEFINE_Script.h"
#include "app/Link_Script.h"
#include "app/SoundManager.h"
#include "data/ALLDATA.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "menus/AD_FREE_GOLD_UI_Script.h"
#include "menus/AD_FREE_TIME_Script.h"
#include "menus/GUN_SHOP_Script.h"
#include "menus/LUCKY_DRAW_UI_Script.h"
#include "menus/MAINMENU_UI_Script.h"
#include "menus/MENU_SERVICE_Link.h"
#include "menus/STAGE_SELECT_UI_Script.h"
#include "platform/components/CameraComponent.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "player/PLAYER_Script.h"
#include "weapons/WEAPON_OJ_Script.h"

VQ_REGISTER_COMPONENT(MAINMENU_Script);

namespace {

// Places a menu panel and hands it to its script; a template without the script is logged.
template <typename Script>
Script* Place(const char* Template_Name) {
    // Null comes back both when the template could not be placed and when it lacks the script, so
    // callers test the result before UI_Init.
    vq::GameObject* panel = Link_Script::i().Template_Load(Link_Script::MainMenu_Prefab, Template_Name);
    if (!panel) return nullptr;
    Script* script = panel->GetComponent<Script>();
    if (!script) vq::log::Error(std::string("MAINMENU_Script: ") + Template_Name + " has no panel script");
    return script;
}

// The display's models come with the first-person cameras of the weapons they copy; in the menu
// only the scene's camera looks at them.
void Display_Cameras_Off(WEAPON_OJ_Script* display) {
    if (!display) return;
    for (vq::CameraComponent* camera : display->gameObject().GetComponentsInChildren<vq::CameraComponent>(true)) camera->SetEnabled(false);
}

// A stage the table lacks is said once a run, however often its start is pressed: the damaged
// table was reported, with its file, when it was read.
void Report_Missing_Stage(int stage) {
    static std::set<int> reported;
    // insert gives true for a number not yet in the set, so stage 7 is logged at its first failed
    // start and stays silent later, while stage 8 still gets its own line.
    if (reported.insert(stage).second)
        vq::log::Error("MAINMENU_Script: no stage record for stage " + std::to_string(stage) + "; staying in the menu");
}

}  // namespace

void MAINMENU_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    // A name that does not resolve leaves the pointer null; Display_Cameras_Off and the IDLE step
    // both test for that.
    if (vq::GameObject* player = context.Object(fields, "Player_Script")) Player_Script = player->GetComponent<PLAYER_Script>();
    if (vq::GameObject* display = context.Object(fields, "Weapon_OJ_Script")) Weapon_OJ_Script = display->GetComponent<WEAPON_OJ_Script>();
}

void MAINMENU_Script::Awake() {
    Display_Cameras_Off(Weapon_OJ_Script);
    SoundManager& sound = SoundManager::i();
    sound.Sound_Loop_Play(sound.Audio_Source_Loop, Menu_Music_Sound);
    Link_Script::i().EventSystem_DPI_Init();
    Home_UI_Panel();
    MainMenu_State = MAINMENU_STATE::IDLE;
}

void MAINMENU_Script::Home_UI_Panel() {
    if (auto* panel = Place<MAINMENU_UI_Script>("MAINMENU_UI_Panel")) panel->UI_Init(this);
}

void MAINMENU_Script::Weapon_Shop_UI_Panel() {
    if (auto* panel = Place<GUN_SHOP_Script>("WEAPON_SHOP_UI_Panel")) panel->UI_Init(this);
}

void MAINMENU_Script::Stage_Select_UI_Panel() {
    if (auto* panel = Place<STAGE_SELECT_UI_Script>("STAGE_SELECT_UI_Panel")) panel->UI_Init(this);
}

// Del_void is moved into the panel; if the panel cannot be placed, the callback is dropped without
// being called.
void MAINMENU_Script::Lucky_Draw_UI_Panel(Delegate_Void Del_void) {
    if (auto* panel = Place<LUCKY_DRAW_UI_Script>("LUCKY_DRAW_UI_Panel")) panel->UI_Init(this, std::move(Del_void));
}

// The waiting time is tested here and not in Free_Gold_UI_Panel, so code that calls the panel
// method directly skips the wait.
void MAINMENU_Script::Free_Gold_Button_Event() {
    if (AD_FREE_TIME_Script::i().AD_Free_Gold_Time_Complete) Free_Gold_UI_Panel();
}

void MAINMENU_Script::Free_Gold_UI_Panel() {
    if (auto* panel = Place<AD_FREE_GOLD_UI_Script>("AD_FREE_GOLD_UI_Panel")) panel->UI_Init(nullptr);
}

void MAINMENU_Script::Option_Button_Event() { Link_Script::i().Option_UI_Panel(OPTION_TYPE::MAIN_MENU, nullptr); }

void MAINMENU_Script::Update_Button_Event() { Link_Script::i().Update_UI_Panel(); }

void MAINMENU_Script::Stage_Start_Button_Event() {
    // The saved state is an int, hence the casts. Any value other than UNLOCK or CLEAR leaves the
    // menu as it is, and the press has no effect.
    const int state = USER_SAVE_DATA_Script::i().Stage_Data_Load(Link_Script::i().Now_Stage_Index).Stage_Unlock;
    if (state == static_cast<int>(STAGE_SAVE_STATE::UNLOCK) || state == static_cast<int>(STAGE_SAVE_STATE::CLEAR))
        MainMenu_State = MAINMENU_STATE::IN_GAME_MOVE_INIT;
}

// Pays the pending gift into the user's goods first and then shows it, returning true so that the
// caller holds the update reward back until the gift panel has closed.
bool MAINMENU_Script::Firebase_Gift_Check() {
    MENU_SERVICE_Link::GIFT gift = MENU_SERVICE_Link::i().Firebase_Gift_Load();
    if (!gift.Gift_Check) return false;
    USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
    switch (gift.Gift_Index) {
        case 1: USER_SAVE_DATA_Script::Goods_Add(user.User_Coin, gift.Gift_Value); break;
        case 2: USER_SAVE_DATA_Script::Goods_Add(user.User_Gold, gift.Gift_Value); break;
        case 3: USER_SAVE_DATA_Script::Goods_Add(user.User_Grenade, gift.Gift_Value); break;
        case 4: USER_SAVE_DATA_Script::Goods_Add(user.User_HP_Plus, gift.Gift_Value); break;
        default:
            vq::log::Error("푸시 선물 인덱스 다르게 들어왔다 = " + std::to_string(gift.Gift_Index));
            // An unknown index is turned into a coin gift, and both fields are rewritten so the
            // panel shows what was really paid: index 9 with value 50 becomes index 1 with 1000
            // coins.
            gift.Gift_Index = 1;
            gift.Gift_Value = Unknown_Gift_Coin_Value;
            USER_SAVE_DATA_Script::Goods_Add(user.User_Coin, gift.Gift_Value);
            break;
    }
    // Saved before the panel opens, so quitting while it is on screen does not lose the gift.
    user.Player_Data_Save();
    Firebase_Gift_Panel(gift.Gift_Index, gift.Gift_Value);
    return true;
}

void MAINMENU_Script::Firebase_Gift_Panel(int Gift_Index, int Gift_Value) {
    // The panel may still hold this callback after the menu is destroyed, so it captures a vq::Ref
    // instead of a bare this and does nothing when Get returns null.
    MENU_SERVICE_Link::i().Firebase_Gift_Panel(Gift_Index, Gift_Value, [ref = vq::Ref<MAINMENU_Script>(this)] {
        if (MAINMENU_Script* menu = ref.Get()) menu->Firebase_Gift_Panel_Delegate();
    });
}

bool MAINMENU_Script::Update_Reword_UI_Check() {
    MENU_SERVICE_Link& services = MENU_SERVICE_Link::i();
    if (!services.Update_Reword_Check()) return false;
    // Reset before the panel opens, because closing the panel leads back to this check; a flag
    // still set then would bring the same reward up again.
    services.Update_Reword_Reset();
    Link_Script::i().Update_Reword_UI_Panel([ref = vq::Ref<MAINMENU_Script>(this)] {
        if (MAINMENU_Script* menu = ref.Get()) menu->Update_Reword_UI_Delegate();
    });
    return true;
}

// Runs once per frame and handles one state per call, so the start takes two updates: IDLE loads
// the weapons, MAIN_MENU_INIT runs the checks. MAIN_MENU and IN_GAME_MOVE do nothing and wait for
// a button, a panel callback or the new scene.
void MAINMENU_Script::MainMenu_Operation() {
    switch (MainMenu_State) {
        case MAINMENU_STATE::IDLE:
            // Push and referrer calls are made on a device build alone; other builds go straight
            // to the weapons.
            if (DEFINE_Script::Define_DEVICE == DEFINE_DEVICE::DEVICE) {
                MENU_SERVICE_Link::i().Firebase_Push_Send();
                MENU_SERVICE_Link::i().Referrer_Init(false);
            }
            if (Player_Script) Player_Script->Weapon_ALL_Data_Load();
            else vq::log::Error("MAINMENU_Script: the menu has no player, the weapons stay unloaded");
            MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
            break;
        case MAINMENU_STATE::MAIN_MENU_INIT:
            // Set before the checks, since their panels' callbacks write MAIN_MENU_INIT; assigned
            // afterwards, this would overwrite a callback that had already run.
            MainMenu_State = MAINMENU_STATE::MAIN_MENU;
            if (!Firebase_Gift_Check()) Update_Reword_UI_Check();
            break;
        case MAINMENU_STATE::MAIN_MENU:
        case MAINMENU_STATE::IN_GAME_MOVE:
            break;
        case MAINMENU_STATE::IN_GAME_MOVE_INIT: {
            SoundManager& sound = SoundManager::i();
            sound.Sound_Stop_Play(sound.Audio_Source_Loop);
            const int stage = Link_Script::i().Now_Stage_Index;
            // find is used rather than operator[], which on a map would insert an empty record for
            // a missing stage and send the player to its default map.
            auto record = ALLDATA::STAGE_DATA.find(stage);
            if (record == ALLDATA::STAGE_DATA.end()) {
                Report_Missing_Stage(stage);
                MainMenu_State = MAINMENU_STATE::MAIN_MENU;
                break;
            }
            // The scene follows the record's Map_Index, not the stage number: a stage whose record
            // has Map_Index 3 loads "Map_Scene_3".
            MENU_SERVICE_Link::i().Scene_Move("Map_Scene_" + std::to_string(record->second.Map_Index));
            // Leaves the INIT state so that the next update does not request the scene a second
            // time.
            MainMenu_State = MAINMENU_STATE::IN_GAME_MOVE;
            break;
        }
    }
}

/*
 * Runs one stage from its opening to the move to the next scene as a state machine: each Update
 * handles the one current state. States ending in INIT do their work once and step on, mostly to a
 * state that waits for time or for a callback. The player, the zombies, the panels and the adverts
 * report back through methods that count and set GamePlay_State, and the next Update acts on it.
 * Spawning fills the Zombie_Script table, kills lower Zombie_Remain_Count, and at zero the stage
 * is cleared, rewarded and saved.
 */
#include "gameplay/GAMEPLAY_Script.h"

#include <cstdint>
#include <string>

#include "app/CHEAT_Script.h"
#include "app/DEFINE_Script.h"
#include "app/Link_Script.h"
#include "app/SoundManager.h"
#include "data/ALLDATA.h"
#include "data/SAVE_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "gameplay/GAMEPLAY_SERVICE_Link.h"
#include "gameplay/GAMEPLAY_UI_Script.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "player/PLAYER_CONTROL_Script.h"
#include "player/PLAYER_Script.h"
#include "zombies/ZOMBIE_Script.h"
#include "menus/OPTION_UI_Script.h"

VQ_REGISTER_COMPONENT(GAMEPLAY_Script);

namespace {

// Stings of the stage's turns (assets/sounds/INDEX.md), on the interface's source.
constexpr int Stage_Start_Sound = 13;
constexpr int Stage_Clear_Sound = 11;
constexpr int Game_Over_Sound = 12;

void Sting(int Sound_Index) { SoundManager::i().Sound_One_Play(SoundManager::i().Audio_Source_Effect, Sound_Index); }

// Set in Awake and cleared in OnDestroy; it owns nothing, and Current gives null while no stage is
// open.
GAMEPLAY_Script* Playing = nullptr;
// The stage this scene plays, kept for the exit report: the hub may be gone by then.
int Playing_Stage = 0;

// Null, with an error logged, when the table lacks the stage, so callers must choose their own way
// out: the menu in Scene_Move_Init, a game over in Make_Enemy_Operation. The pointer looks into
// the table itself and is not a copy.
const STAGE_DATA_CLASS* Stage_Record(int Stage_Index) {
    auto found = ALLDATA::STAGE_DATA.find(Stage_Index);
    if (found == ALLDATA::STAGE_DATA.end()) {
        vq::log::Error("GAMEPLAY_Script: the stage table has no stage " + std::to_string(Stage_Index));
        return nullptr;
    }
    return &found->second;
}

// OPTION_EXIT arrives boxed, as the options dialog's enumeration or as its integer value.
int Option_Exit_Value(const std::any& Option_Exit) {
    // The pointer form of any_cast gives null on another type instead of throwing, so an empty or
    // foreign value falls through to -1, which matches no exit in Option_UI_Panel_Delegate.
    if (const int* value = std::any_cast<int>(&Option_Exit)) return *value;
    if (const OPTION_EXIT* value = std::any_cast<OPTION_EXIT>(&Option_Exit)) return static_cast<int>(*value);
    return -1;
}

// The stage named on the command line is played once, by the first map opened on its own.
// Returns the map scene that stage is played in ("" when there is none to go to).
std::string Command_Line_Stage_Take() {
    // Outlives the scene: the map opened for the stage gets an empty answer in its own Awake, so
    // it plays there instead of moving again.
    static bool taken = false;
    if (taken) return {};
    taken = true;
    int asked = vq::Engine::Main().options().stage;
    if (asked <= 0) return {};
    if (asked != Link_Script::i().Now_Stage_Index) {
        vq::log::Info("GAMEPLAY_Script: playing stage " + std::to_string(asked) + " from the command line");
        Link_Script::i().Now_Stage_Index = asked;
    }
    // Map_Index 3 gives Map_Scene_3. A stage missing from the table gives an empty name, so play
    // starts in the map already open and ends as a game over at the first spawn attempt.
    const STAGE_DATA_CLASS* record = Stage_Record(asked);
    return record ? "Map_Scene_" + std::to_string(record->Map_Index) : std::string();
}

}  // namespace

GAMEPLAY_Script* GAMEPLAY_Script::Current() { return Playing; }

void GAMEPLAY_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    // A missing field keeps the member's default; the screen and player references left null here
    // are searched for in Start.
    Screen_MAX_Zombie_Count = fields.Get("Screen_MAX_Zombie_Count", Screen_MAX_Zombie_Count);
    Respawn_Point_OJ = context.Objects(fields, "Respawn_Point_OJ");
    if (vq::GameObject* ui = context.Object(fields, "GamePlay_UI_Script")) GamePlay_UI_Script = ui->GetComponent<GAMEPLAY_UI_Script>();
    if (vq::GameObject* player = context.Object(fields, "Player_Script")) Player_Script = player->GetComponent<PLAYER_Script>();
}

void GAMEPLAY_Script::Awake() {
    Link_Script::i().Link_Script_Start();
    Playing = this;
    Command_Line_Map = Command_Line_Stage_Take();
}

void GAMEPLAY_Script::Start() {
    // These searches only fill what the scene data left unset. Missing parts are logged and play
    // goes on without them, which is why the uses below test for null.
    if (!GamePlay_UI_Script) GamePlay_UI_Script = gameObject().world().FindObjectOfType<GAMEPLAY_UI_Script>();
    if (!Player_Script) Player_Script = gameObject().world().FindObjectOfType<PLAYER_Script>();
    if (!GamePlay_UI_Script) vq::log::Error("GAMEPLAY_Script: the map has no gameplay screens");
    if (!Player_Script) vq::log::Error("GAMEPLAY_Script: the map has no player");
    if (Respawn_Point_OJ.empty()) vq::log::Error("GAMEPLAY_Script: the map has no spawn points");
}

void GAMEPLAY_Script::OnDestroy() {
    // The saved total, read back from the store: what the next scene will find.
    vq::log::Info("GAMEPLAY_Script: leaving stage " + std::to_string(Playing_Stage) + " in state " +
                  std::to_string(static_cast<int>(GamePlay_State)) + ", saved coins " + std::to_string(SAVE_Script::LoadData_Get_Int("User_Coin")));
    // The next scene's instance may already have put itself here in its Awake; that one must stay.
    if (Playing == this) Playing = nullptr;
}

void GAMEPLAY_Script::Update() { GamePlay_Operation(); }

void GAMEPLAY_Script::GamePlay_Operation() {
    switch (GamePlay_State) {
    case GAME_STATE::IDLE:
        if (!Link_Script::i().Service_Start_Check) break;
        if (!Command_Line_Map.empty() && Command_Line_Map != vq::SceneManager::activeSceneName()) {
            // Opened on another map than the stage's: the stage is played in its own. At once,
            // without a fade of its own: the fade that brought this map may still be running.
            Playing_Stage = Link_Script::i().Now_Stage_Index;
            vq::log::Info("GAMEPLAY_Script: stage " + std::to_string(Playing_Stage) + " is played in " + Command_Line_Map);
            Link_Script::i().Scene_Move(Command_Line_Map, false);
            GamePlay_State = GAME_STATE::SECEN_MOVE;
            break;
        }
        GamePlay_Init();
        if (GamePlay_UI_Script) GamePlay_UI_Script->MainMenu_UI_Init();
        GamePlay_State = USER_SAVE_DATA_Script::i().Tutorial_Check_1 ? GAME_STATE::GAME_READY_INIT : GAME_STATE::GAME_TUTORIAL_INIT;
        break;
    case GAME_STATE::GAME_TUTORIAL_INIT:
        Tutorial_UI_Script = Link_Script::i().Tutorial_Panel(TUTORIAL_KIND::GAME_PLAY, [this] { Tutorial_GamePlay_Delegate(); });
        // Marked and saved as the panel opens, so a player who quits in the middle does not get it
        // again.
        USER_SAVE_DATA_Script::i().Tutorial_Check_1 = true;
        USER_SAVE_DATA_Script::i().Player_Data_Save();
        GamePlay_State = GAME_STATE::GAME_TUTORIAL;
        if (!Tutorial_UI_Script) {
            // Without the panel nobody would close it: go on to the ready phase.
            vq::log::Warning("GAMEPLAY_Script: no tutorial panel, the stage starts without it");
            GamePlay_State = GAME_STATE::GAME_READY_INIT;
        }
        break;
    case GAME_STATE::GAME_READY_INIT:
        Ready_Time = 0;
        if (GamePlay_UI_Script) GamePlay_UI_Script->Ready_Panel_View(true);
        Sting(Stage_Start_Sound);
        GamePlay_State = GAME_STATE::GAME_READY;
        break;
    case GAME_STATE::GAME_READY:
        Ready_Time += vq::Time::deltaTime();
        if (Ready_Time >= Ready_Seconds) {
            GamePlay_State = GAME_STATE::GAME_PLAY;
            Ready_Time = 0;
        }
        break;
    case GAME_STATE::GAME_PLAY:
        if (DEFINE_Script::Define_DEVICE == DEFINE_DEVICE::EDITOR && vq::Input::GetKeyDown(vq::Key::R)) {
            vq::log::Warning("GAMEPLAY_Script: stage cleared with the editor key R");
            GamePlay_State = GAME_STATE::GAME_CLEAR_INIT;
            Zombie_Remain_Count = 0;
        }
        // Counts only time in this state, so the ready phase, pauses and weapon changes are left
        // out of the record.
        Play_Record.Play_Seconds += vq::Time::deltaTime();
        Make_Enemy_Operation();
        break;
    case GAME_STATE::GAME_WEAPON_CHANGE_INIT:
        // Player and zombies are frozen together here and released together in
        // GAME_WEAPON_CHANGE_END; a new way back to play from the panel has to go through it.
        if (Player_Script) Player_Script->Update_Check = false;
        Zombie_Stop_Init(true);
        Weapon_Change_Panel();
        GamePlay_State = GAME_STATE::GAME_WEAPON_CHANGE;
        break;
    case GAME_STATE::GAME_WEAPON_CHANGE_END:
        if (Player_Script) {
            Player_Script->Update_Check = true;
            Player_Script->Player_Control_Reset();
        }
        Zombie_Stop_Init(false);
        GamePlay_State = GAME_STATE::GAME_PLAY;
        break;
    case GAME_STATE::GAME_PAUSE_INIT:
        vq::log::Info("GAMEPLAY_Script: paused");
        // The options dialog is already open, since Option_Button_Event asked for it; this step
        // only freezes the play behind it.
        if (Player_Script) Player_Script->Update_Check = false;
        Zombie_Stop_Init(true);
        GamePlay_State = GAME_STATE::GAME_PAUSE;
        break;
    case GAME_STATE::GAME_PAUSE_END:
        vq::log::Info("GAMEPLAY_Script: play resumes");
        if (Player_Script) Player_Script->Update_Check = true;
        Zombie_Stop_Init(false);
        GamePlay_State = GAME_STATE::GAME_PLAY;
        break;
    case GAME_STATE::GAME_CLEAR_INIT:
        Sting(Stage_Clear_Sound);
        Clear_Events_Send();
        if (GamePlay_UI_Script) GamePlay_UI_Script->Clear_Panel_View(true);
        // Rewarded and saved before the panel's wait, so leaving the game during it does not lose
        // the coins or the unlock.
        Stage_Mode_Clear_Reward_Init();
        // The player stops at once, while the zombies go on until the wait of Clear_Panel_Seconds
        // is over.
        if (Player_Script) Player_Script->Update_Check = false;
        GamePlay_State = GAME_STATE::GAME_CLEAR;
        Clear_Panel_Time = 0;
        break;
    case GAME_STATE::GAME_CLEAR:
        Clear_Panel_Time += vq::Time::deltaTime();
        if (Clear_Panel_Time >= Clear_Panel_Seconds) {
            Clear_Panel_Time = 0;
            Zombie_Stop_Init(true);
            GamePlay_State = GAME_STATE::GAME_RESULT_INIT;
        }
        break;
    case GAME_STATE::GAME_RESULT_INIT:
        if (GamePlay_UI_Script) {
            GamePlay_UI_Script->Clear_Panel_View(false);
            GamePlay_UI_Script->Stage_Result_Panel_View();
        }
        GamePlay_State = GAME_STATE::GAME_RESULT;
        break;
    case GAME_STATE::GAME_OVER_INIT:
        vq::log::Info("GAMEPLAY_Script: stage " + std::to_string(Playing_Stage) + (Stage_Left_Check ? " left" : " lost") + " with " +
                      std::to_string(Zombie_Remain_Count) + " zombies left");
        if (Player_Script) Player_Script->Update_Check = false;
        Zombie_Stop_Init(true);
        if (GamePlay_UI_Script) GamePlay_UI_Script->GameOver_Panel_View();
        Sting(Game_Over_Sound);
        GamePlay_State = GAME_STATE::GAME_OVER;
        break;
    case GAME_STATE::SCENE_MOVE_AD_INIT:
        // Without an advert the move follows on the next Update; with one, the state waits for
        // AD_Interstitial_Receive.
        GamePlay_State = AD_Interstitial_Check() ? GAME_STATE::SCENE_MOVE_AD : GAME_STATE::SECEN_MOVE_INIT;
        break;
    case GAME_STATE::SECEN_MOVE_INIT:
        // Must run once: for NEXT_STAGE it raises Now_Stage_Index, and a second run would skip a
        // stage.
        Scene_Move_Init();
        GamePlay_State = GAME_STATE::SECEN_MOVE;
        break;
    // The waiting states, such as GAME_PAUSE, GAME_RESULT and SCENE_MOVE_AD, are left by a button
    // or a callback, not by time.
    default:
        break;
    }
}

void GAMEPLAY_Script::GamePlay_Init() {
    if (Player_Script) Player_Script->Player_Init([this](PLAYER_SCRIPT_DEL_KIND kind) { Player_Script_Del(kind); });
    Stage_Clear_Get_Coin = 0;
    Zombie_Make_ID = 0;
    Zombie_Make_Time = 0;
    Mission_Knife_Kill_Count = 0;
    Mission_Grenade_Kill_Count = 0;
    Mission_HeadShot_Kill_Count = 0;
    Mission_Player_Damage_Count = 0;
    Mission_Weapon_Reload_Count = 0;
    Mission_HP_UP_ITEM_Count = 0;
    Mission_Sub_Weapon_Kill_Count = 0;
    Result_AD_View_Check = false;
    Play_Record = {};
    Playing_Stage = Link_Script::i().Now_Stage_Index;
    int total = Stage_Zombie_Total(Playing_Stage);
    // Two counts start equal and then part: Zombie_Make_Count is what is still to spawn,
    // Zombie_Remain_Count what is still to be killed. Only the second one clears the stage.
    Zombie_Remain_Count = total;
    Zombie_Make_Count = total;
}

int GAMEPLAY_Script::Stage_Zombie_Total(int Stage_Index) {
    // One more zombie every five stages, with the fraction cut off: stage 1 gives 5.2, so 5; stage
    // 5 gives 6; stage 12 gives 7.4, so 7.
    float total = 5.0f + static_cast<float>(Stage_Index) * 0.2f;
    return static_cast<int>(total);
}

// Stage 1 pays 100 and each later stage 20 more, so stage 10 pays 280.
float GAMEPLAY_Script::Stage_Clear_Coin(int Stage_Index) { return static_cast<float>(Stage_Index * 20 + 80); }

void GAMEPLAY_Script::Player_Script_Del(PLAYER_SCRIPT_DEL_KIND Del_Kind) {
    switch (Del_Kind) {
    case PLAYER_SCRIPT_DEL_KIND::RELOAD_MISSION_COUNT: ++Mission_Weapon_Reload_Count; break;
    case PLAYER_SCRIPT_DEL_KIND::HP_UP_MISSION_COUNT: ++Mission_HP_UP_ITEM_Count; break;
    case PLAYER_SCRIPT_DEL_KIND::SHOT_COUNT: Play_Record.Shot(); break;
    case PLAYER_SCRIPT_DEL_KIND::SHOT_HIT_COUNT: Play_Record.Shot_Hit(); break;
    case PLAYER_SCRIPT_DEL_KIND::WEAPON_CHANGE:
        // Only from play: after a clear or a death the panel's return to play would strand the stage.
        if (GamePlay_State == GAME_STATE::GAME_PLAY) GamePlay_State = GAME_STATE::GAME_WEAPON_CHANGE_INIT;
        break;
    default: break;
    }
}

void GAMEPLAY_Script::Player_HP_Minus(float Minus_Result, std::optional<vq::Vec3> From) {
    // Hits landing outside play are dropped, so a late one cannot hurt a paused player or start a
    // second game over.
    if (GamePlay_State != GAME_STATE::GAME_PLAY) return;
    if (CHEAT_Script::Cheat_Data_Use_Check() && CHEAT_Script::Cheat_Player_No_Damage) return;
    if (!Player_Script) return;
    ++Mission_Player_Damage_Count;
    // The fraction is cut off: 7.9 takes 7 points, and 0.6 takes none but still counts as a hit
    // for the mission and shows the effect.
    Player_Script->Player_Now_HP -= static_cast<int>(Minus_Result);
    if (Player_Script->Player_Now_HP <= 0) {
        Player_Script->Player_Now_HP = 0;
        GamePlay_State = GAME_STATE::GAME_OVER_INIT;
    }
    if (PLAYER_CONTROL_Script* hud = Player_Script->Player_Control_Script) {
        hud->Damage_Effect_View();
        if (From) hud->Damage_Direction_View(*From);
    }
}

void GAMEPLAY_Script::Tutorial_GamePlay_Delegate() {
    Tutorial_UI_Script = nullptr;
    GamePlay_State = GAME_STATE::GAME_READY_INIT;
}

void GAMEPLAY_Script::Option_Button_Event() {
    if (GamePlay_State != GAME_STATE::GAME_PLAY) return;
    GamePlay_State = GAME_STATE::GAME_PAUSE_INIT;
    Link_Script::i().Option_UI_Panel(OPTION_TYPE::GAME_PLAY, [this](const std::any& exit) { Option_UI_Panel_Delegate(exit); });
}

void GAMEPLAY_Script::Option_UI_Panel_Delegate(const std::any& Option_Exit) {
    // Comes before the state test so the shot button is released however the stage went on behind
    // the dialog.
    if (Player_Script) Player_Script->Shot_Button_Event(false);
    // A shot still in flight may have ended the stage behind the dialog: then it goes on ending.
    if (GamePlay_State != GAME_STATE::GAME_PAUSE) return;
    switch (Option_Exit_Value(Option_Exit)) {
    case 0: GamePlay_State = GAME_STATE::GAME_PAUSE_END; break;
    case 1:
        // Leaving is treated as a loss: same panel, same sting and no coins. The flag only picks
        // the word in the log.
        Stage_Left_Check = true;
        GamePlay_State = GAME_STATE::GAME_OVER_INIT;
        break;
    default: vq::log::Warning("GAMEPLAY_Script: the options closed with an unknown reason"); break;
    }
}

void GAMEPLAY_Script::Weapon_Change_Panel() {
    if (GamePlay_UI_Script) GamePlay_UI_Script->Weapon_Change_Panel_View(true);
}

void GAMEPLAY_Script::Weapon_Change_Panel_OFF() {
    // Reads the weapon from the save data, so a new choice must be in Now_Weapon_Index before this
    // is called.
    if (Player_Script) Player_Script->Weapon_Change_Init(USER_SAVE_DATA_Script::i().Now_Weapon_Index);
    if (GamePlay_UI_Script) GamePlay_UI_Script->Weapon_Change_Panel_View(false);
    // A rocket still in flight may have ended the stage behind the panel: then it goes on ending.
    if (GamePlay_State == GAME_STATE::GAME_WEAPON_CHANGE) GamePlay_State = GAME_STATE::GAME_WEAPON_CHANGE_END;
}

void GAMEPLAY_Script::Result_MainMenu_Move_Event() {
    // The button only notes the destination; the advert and the move come in later Updates.
    GamePlay_State = GAME_STATE::SCENE_MOVE_AD_INIT;
    Game_Scene_Kind = GAME_SCENE_KIND::MAIN_MENU;
}

void GAMEPLAY_Script::Result_Retry_Event() {
    GamePlay_State = GAME_STATE::SCENE_MOVE_AD_INIT;
    Game_Scene_Kind = GAME_SCENE_KIND::RETRY_STAGE;
}

void GAMEPLAY_Script::Result_Next_Stage_Event() {
    GamePlay_State = GAME_STATE::SCENE_MOVE_AD_INIT;
    Game_Scene_Kind = GAME_SCENE_KIND::NEXT_STAGE;
}

void GAMEPLAY_Script::GameOver_MainMenu_Move_Event() { Result_MainMenu_Move_Event(); }

void GAMEPLAY_Script::GameOver_Retry_Event() { Result_Retry_Event(); }

bool GAMEPLAY_Script::AD_Interstitial_Check() {
    if (DEFINE_Script::Define_DEVICE == DEFINE_DEVICE::EDITOR) return false;
    if (Result_AD_View_Check) return false;
    // No advert until stage 6 has been cleared: LOCK (0) and UNLOCK (1) are both below CLEAR (2).
    if (USER_SAVE_DATA_Script::i().Stage_Clear_Check(6) < static_cast<int>(STAGE_SAVE_STATE::CLEAR)) return false;
    GAMEPLAY_SERVICE_Link& services = GAMEPLAY_SERVICE_Link::i();
    AD_ReceiveDelegate receive = [this](AD_RECEIVE_RESULT result) { AD_Interstitial_Receive(result); };
    // The cross-promotion is asked first, and the interstitial is tried only when it declines.
    // Returning true makes the state wait, so it is given only where receive was handed over to
    // report the end.
    if (services.Test_AD_Check(receive)) return true;
    if (services.AD_IsLoad_Check(AD_KIND::INTERSTITIAL)) {
        services.AD_Show(AD_KIND::INTERSTITIAL, receive);
        return true;
    }
    return false;
}

void GAMEPLAY_Script::AD_Interstitial_Receive(AD_RECEIVE_RESULT Ad_Receive_Result) {
    switch (Ad_Receive_Result) {
    // An advert that failed leads on like one that was watched, so the player is not held in
    // SCENE_MOVE_AD.
    case AD_RECEIVE_RESULT::REWORD:
    case AD_RECEIVE_RESULT::END:
    case AD_RECEIVE_RESULT::ERROR: GamePlay_State = GAME_STATE::SECEN_MOVE_INIT; break;
    }
}

void GAMEPLAY_Script::Scene_Move_Init() {
    Link_Script& link = Link_Script::i();
    if (Game_Scene_Kind == GAME_SCENE_KIND::MAIN_MENU) {
        GAMEPLAY_SERVICE_Link::i().Scene_Move("1_MainMenu_Scene");
        return;
    }
    // If the raised number has no record, the move ends in the main menu. RETRY_STAGE leaves the
    // number alone and opens the same map again.
    if (Game_Scene_Kind == GAME_SCENE_KIND::NEXT_STAGE) ++link.Now_Stage_Index;
    const STAGE_DATA_CLASS* record = Stage_Record(link.Now_Stage_Index);
    if (!record) {
        GAMEPLAY_SERVICE_Link::i().Scene_Move("1_MainMenu_Scene");
        return;
    }
    GAMEPLAY_SERVICE_Link::i().Scene_Move("Map_Scene_" + std::to_string(record->Map_Index));
}

void GAMEPLAY_Script::Clear_Events_Send() {
    int stage = Link_Script::i().Now_Stage_Index;
    std::string number = Link_Script::i().String_Format(STRING_FORMAT::INTEGER_ZERO_2, stage);
    GAMEPLAY_SERVICE_Link& services = GAMEPLAY_SERVICE_Link::i();
    if (stage <= 100) services.Firebase_LogEvent("Stage_Clear_" + number);
    // Not bounded by 100 like the general event, so clearing stage 101 in the US sends only this
    // one.
    if (services.Get_Country() == "us") services.Firebase_LogEvent("Stage_Clear_English_" + number);
}

void GAMEPLAY_Script::Make_Enemy_Operation() {
    if (Zombie_Make_Count <= 0) return;
    // GamePlay_Init sets the timer to 0, so the first zombie is due on the first Update of play.
    Zombie_Make_Time -= vq::Time::deltaTime();
    if (Zombie_Make_Time > 0) return;
    // Restarted before the tests below, so a full screen or a failed spawn waits a whole interval
    // before the next try.
    Zombie_Make_Time = Zombie_Make_Interval;
    // Counts table entries, and a zombie keeps its entry until Zombie_Script_Delete, so one that
    // has died may still hold a place.
    if (static_cast<int>(Zombie_Script.size()) >= Screen_MAX_Zombie_Count) return;
    // Without its record the stage can spawn nobody and would never end.
    if (!Stage_Record(Link_Script::i().Now_Stage_Index)) {
        vq::log::Error("GAMEPLAY_Script: stage " + std::to_string(Link_Script::i().Now_Stage_Index) +
                       " cannot spawn its zombies; the stage ends");
        GamePlay_State = GAME_STATE::GAME_OVER_INIT;
        return;
    }
    // Only a zombie that was made leaves the count; a failed one is tried again next time.
    if (Make_Zombie()) Zombie_Make_Count = Zombie_Make_Count > 0 ? Zombie_Make_Count - 1 : 0;
}

bool GAMEPLAY_Script::Make_Zombie() {
    // Raised even when the spawn then fails: numbers may have gaps but are not used twice in a
    // stage, which keeps the table's keys unique.
    ++Zombie_Make_ID;
    std::string name = "Zombie_" + std::to_string(Zombie_Make_ID);
    const STAGE_DATA_CLASS* record = Stage_Record(Link_Script::i().Now_Stage_Index);
    if (!record) return false;
    // Draws one of ten slots, so the record needs ten entries, and a kind placed in several slots
    // comes up more often.
    int kind = record->Zombie_Index[static_cast<std::size_t>(Random(0, 10))];
    vq::Transform* node = Instantiate_Zombie_OJ(name, kind);
    if (!node) return false;
    ZOMBIE_Script* zombie = node->gameObject().GetComponent<ZOMBIE_Script>();
    if (!zombie) {
        vq::log::Error("GAMEPLAY_Script: the template " + std::string(Zombie_Prefab) + std::to_string(kind) + " has no ZOMBIE_Script");
        // The copy is not in the table yet, so without this it would stay in the scene uncounted
        // and out of reach of Zombie_Stop_Init.
        vq::Destroy(&node->gameObject());
        return false;
    }
    Zombie_Script[Zombie_Make_ID] = vq::Ref<ZOMBIE_Script>(zombie);
    ZOMBIE_INIT_INFO info;
    info.Zombie_Make_ID = Zombie_Make_ID;
    info.Zombie_Level = Link_Script::i().Now_Stage_Index;
    if (!Respawn_Point_OJ.empty()) info.Respawn_Point_OJ = Respawn_Point_OJ[static_cast<std::size_t>(Random(0, static_cast<int>(Respawn_Point_OJ.size())))];
    info.GamePlay_Script = this;
    info.Player_Script = Player_Script;
    info.Target_Transform = Player_Script ? &Player_Script->transform() : nullptr;
    zombie->Zombie_Init(info);
    vq::log::Info("GAMEPLAY_Script: " + name + " of kind " + std::to_string(kind) + " at " +
                  (info.Respawn_Point_OJ ? info.Respawn_Point_OJ->name() : std::string("no spawn point")) + ", frame " +
                  std::to_string(vq::Time::frameCount()));
    return true;
}

vq::Transform* GAMEPLAY_Script::Instantiate_Zombie_OJ(const std::string& Object_Name, int Zombie_Index) {
    std::string path = Zombie_Prefab + std::to_string(Zombie_Index);
    vq::GameObject* copy = vq::Templates::Instantiate(path, nullptr);
    if (!copy) {
        vq::log::Error("GAMEPLAY_Script: no zombie template " + path + ", spawn skipped");
        return nullptr;
    }
    copy->SetName(Object_Name);
    return &copy->transform();
}

void GAMEPLAY_Script::Zombie_Die_Init(WEAPON_TYPE Weapon_Type) {
    if (Weapon_Type == WEAPON_TYPE::GRENADE) ++Mission_Grenade_Kill_Count;
    if (Weapon_Type == WEAPON_TYPE::KNIFE) ++Mission_Knife_Kill_Count;
    ++Play_Record.Kill_Count;
    --Zombie_Remain_Count;
    // With 5 zombies the fifth kill clears the stage. Their entries may still be in the table
    // then, because Zombie_Script_Delete is a separate step.
    if (Zombie_Remain_Count <= 0) {
        Zombie_Remain_Count = 0;
        GamePlay_State = GAME_STATE::GAME_CLEAR_INIT;
    }
}

// Frees a place under Screen_MAX_Zombie_Count; the kill itself is counted in Zombie_Die_Init.
void GAMEPLAY_Script::Zombie_Script_Delete(int Make_ID_Count) { Zombie_Script.erase(Make_ID_Count); }

void GAMEPLAY_Script::Zombie_Stop_Init(bool Check) {
    // An entry can outlive its zombie, hence the test of Get before the call.
    for (auto& [id, zombie] : Zombie_Script)
        if (ZOMBIE_Script* live = zombie.Get()) live->Zombie_Stop_Init(Check);
}

void GAMEPLAY_Script::Stage_Mode_Clear_Reward_Init() {
    USER_SAVE_DATA_Script& save = USER_SAVE_DATA_Script::i();
    int stage = Link_Script::i().Now_Stage_Index;
    // Stage 3 gives 140. Whole numbers of this size are exact as float, so the casts to int below
    // lose nothing.
    Stage_Clear_Get_Coin = Stage_Clear_Coin(stage);
    // The coins, the clear and the next stage's unlock reach the store together or not at all.
    const bool unlocked = save.Stage_Clear_Save(stage, static_cast<int>(Stage_Clear_Get_Coin));
    vq::log::Info("GAMEPLAY_Script: stage " + std::to_string(stage) + " cleared for " + std::to_string(static_cast<int>(Stage_Clear_Get_Coin)) +
                  " coins, " + std::to_string(save.User_Coin) + " in all");
    if (unlocked) vq::log::Info("GAMEPLAY_Script: stage " + std::to_string(stage + 1) + " unlocked");
}

// The spawn code uses the result as an index, so it relies on b being left out: Random(0, 10) has
// to give 0 to 9.
int GAMEPLAY_Script::Random(int a, int b) { return vq::Random::Shared().Range(a, b); }

float GAMEPLAY_Script::Random(float a, float b) { return vq::Random::Shared().Range(a, b); }

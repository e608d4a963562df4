/*
 * Polls the gameplay controller each frame for health and remaining zombies, and shows or hides
 * the stage panels when the controller asks. Button releases arrive as messages carrying the
 * button's name; the back key is turned into such a name too, so both pass through
 * Button_Up_Event, which picks the action by the panel that is open. The result panel adds a coin
 * counter animated in Update and a once-per-stage advertisement reward, which restarts that
 * counter with a higher target. Weapon rows and the player's weapon slots are paired by index.
 */
#include "gameplay/GAMEPLAY_UI_Script.h"

#include <algorithm>
#include <string>

#include "app/DEFINE_Script.h"
#include "app/LANGUAGE_Script.h"
#include "app/Link_Script.h"
#include "app/OBJECT_SIBLING_Script.h"
#include "data/ALLDATA.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "gameplay/GAMEPLAY_SERVICE_Link.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/WEAPON_CHANGE_LIST_Script.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/World.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "player/PLAYER_Script.h"
#include "weapons/WEAPON_Script.h"

VQ_REGISTER_COMPONENT(GAMEPLAY_UI_Script);

namespace {

// The one Weapon_Unlock_State that lets a row be chosen; with any other value the row shows its
// lock and its button is ignored.
constexpr int Weapon_Owned = 1;
constexpr const char* List_Button_Prefix = "List_Button_";

void Show(vq::GameObject* object, bool View_Check) {
    if (object) object->SetActive(View_Check);
}

void Write(vq::UiText* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// "List_Button_3" gives 3; anything else gives 0.
int List_Button_Number(const std::string& name) {
    std::string_view prefix = List_Button_Prefix;
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    int number = 0;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        // Checking the size before each multiplication keeps the number at 10009 or less, so a
        // long run of digits ends in 0 instead of overflowing.
        if (name[i] < '0' || name[i] > '9' || number > 1000) return 0;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

}  // namespace

void GAMEPLAY_UI_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    HP_Bar_Img = context.Component<vq::UiImage>(fields, "HP_Bar_Img");
    HP_Text = context.Component<vq::UiText>(fields, "HP_Text");
    Zombie_Count_UI_OJ = context.Object(fields, "Zombie_Count_UI_OJ");
    Zombie_Count_Text = context.Component<vq::UiText>(fields, "Zombie_Count_Text");
    HeadShot_UI_OJ = context.Object(fields, "HeadShot_UI_OJ");
    Kill_UI_OJ = context.Object(fields, "Kill_UI_OJ");
    Ready_Panel_OJ = context.Object(fields, "Ready_Panel_OJ");
    Clear_Panel_OJ = context.Object(fields, "Clear_Panel_OJ");
    Stage_Result_Panel_OJ = context.Object(fields, "Stage_Result_Panel_OJ");
    Stage_Num_Text = context.Component<vq::UiText>(fields, "Stage_Num_Text");
    Result_Coin_Text = context.Component<vq::UiText>(fields, "Result_Coin_Text");
    AD_UI_OJ = context.Object(fields, "AD_UI_OJ");
    AD_View_Button_OJ = context.Object(fields, "AD_View_Button_OJ");
    AD_Coin_Text = context.Component<vq::UiText>(fields, "AD_Coin_Text");
    SR_Next_Stage_Button_OJ = context.Object(fields, "SR_Next_Stage_Button_OJ");
    GameOver_Panel_OJ = context.Object(fields, "GameOver_Panel_OJ");
    Weapon_Change_Panel_OJ = context.Object(fields, "Weapon_Change_Panel_OJ");
    GamePlay_Script = context.Component<::GAMEPLAY_Script>(fields, "GamePlay_Script");
    // Rows without the list component are dropped, so an index counts only the rows kept. That
    // same index is passed to the player's WEAPON_OJ_Script, so the order of the rows has to match
    // the order of the weapon slots.
    Weapon_Change_List_Srcipt.clear();
    for (vq::GameObject* row : context.Objects(fields, "Weapon_Change_List_Srcipt"))
        if (auto* script = row->GetComponent<WEAPON_CHANGE_LIST_Script>()) Weapon_Change_List_Srcipt.push_back(script);
}

void GAMEPLAY_UI_Script::Awake() {
    // The authored reference wins; the world is searched only when the field gave none.
    if (!GamePlay_Script) GamePlay_Script = gameObject().world().FindObjectOfType<::GAMEPLAY_Script>();
    // A message argument that is not a string becomes an empty name, which matches no button.
    OnMessage("Button_Down_Event", [this](const vq::Json& name) { Button_Down_Event(name.IsString() ? name.AsString() : std::string()); });
    OnMessage("Button_Up_Event", [this](const vq::Json& name) { Button_Up_Event(name.IsString() ? name.AsString() : std::string()); });
}

void GAMEPLAY_UI_Script::Update() {
    Status_Operation();
    // The counter and the advertisement button are worked only while the result panel is up. The
    // button is checked again each frame because an advertisement may finish loading after the
    // panel opened.
    if (Shown(Stage_Result_Panel_OJ)) {
        Result_Count_Operation();
        AD_Button_View_Operation();
    }
    Back_Key_Operation();
}

bool GAMEPLAY_UI_Script::Shown(const vq::GameObject* OJ) { return OJ && OJ->activeSelf(); }

void GAMEPLAY_UI_Script::Status_Operation() {
    PLAYER_Script* player = GamePlay_Script ? GamePlay_Script->Player_Script : nullptr;
    if (player) {
        // The casts keep the division fractional: 30 of 120 health fills 0.25 of the bar. A
        // maximum of 0 gives an empty bar instead of a division by zero.
        float fill = player->Player_Max_HP > 0 ? static_cast<float>(player->Player_Now_HP) / static_cast<float>(player->Player_Max_HP) : 0.0f;
        if (HP_Bar_Img) HP_Bar_Img->SetFillAmount(fill);
        Write(HP_Text, std::to_string(player->Player_Now_HP));
    }
    if (GamePlay_Script) Write(Zombie_Count_Text, "x " + std::to_string(GamePlay_Script->Zombie_Remain_Count));
}

// Each frame closes a share of the gap to the target, so the count runs fast and then slows. A
// frame of 0.02 s closes 0.022 of the gap; over the whole second that is only about two thirds of
// the way, so the else branch then sets the exact total. The share is capped at 1 so that a long
// frame cannot overshoot.
void GAMEPLAY_UI_Script::Result_Count_Operation() {
    if (Ani_Result_Time < Count_Up_Seconds) {
        float dt = vq::Time::deltaTime();
        Ani_Result_Time += dt;
        Ani_Result_Coin_Count += (Ani_Coin_Count - Ani_Result_Coin_Count) * std::min(1.0f, dt * Count_Up_Speed);
    } else {
        Ani_Result_Coin_Count = Ani_Coin_Count;
    }
    Write(Result_Coin_Text, Link_Script::i().String_Format(STRING_FORMAT::INTEGER_COMMA, static_cast<int>(Ani_Result_Coin_Count)));
}

void GAMEPLAY_UI_Script::AD_Button_View_Operation() {
    // Once the reward has been paid the offer stays hidden until MainMenu_UI_Init clears the flag.
    if (AD_One_View_Check) {
        Show(AD_UI_OJ, false);
        Show(AD_View_Button_OJ, false);
        return;
    }
    Show(AD_UI_OJ, true);
    float coin = GamePlay_Script ? GamePlay_Script->Stage_Clear_Get_Coin : 0.0f;
    // The offer is the stage's coins times 15, without the fraction: 10.5 coins show as 157.
    Write(AD_Coin_Text, Link_Script::i().String_Format(STRING_FORMAT::INTEGER_COMMA, static_cast<int>(coin * AD_Reward_Multiple)));
    Show(AD_View_Button_OJ, GAMEPLAY_SERVICE_Link::i().AD_IsLoad_Check(AD_KIND::REWARD));
}

void GAMEPLAY_UI_Script::Back_Key_Operation() {
    if (!OBJECT_SIBLING_Script::i().ESC_Key_Event(transform())) return;
    // Each panel has one button that stands for going back; with no panel open the key acts as the
    // option button.
    if (Shown(Stage_Result_Panel_OJ)) Button_Up_Event("SR_MainMenu_Button");
    else if (Shown(GameOver_Panel_OJ)) Button_Up_Event("GO_MainMenu_Button");
    else if (Shown(Weapon_Change_Panel_OJ)) Button_Up_Event("Weapon_Change_OK_Button");
    else Button_Up_Event("Option_Button");
}

void GAMEPLAY_UI_Script::MainMenu_UI_Init() {
    Show(Ready_Panel_OJ, false);
    Show(Clear_Panel_OJ, false);
    Show(Stage_Result_Panel_OJ, false);
    Show(GameOver_Panel_OJ, false);
    Show(Weapon_Change_Panel_OJ, false);
    Show(Zombie_Count_UI_OJ, true);
    // Lets the next result panel offer the advertisement reward again.
    AD_One_View_Check = false;
    OBJECT_SIBLING_Script::i().OJ_View(transform(), true);
}

void GAMEPLAY_UI_Script::Ready_Panel_View(bool View_Check) { Show(Ready_Panel_OJ, View_Check); }

void GAMEPLAY_UI_Script::Clear_Panel_View(bool View_Check) { Show(Clear_Panel_OJ, View_Check); }

void GAMEPLAY_UI_Script::GameOver_Panel_View() {
    // The same screen whether the zombies won or the player left, but it says which.
    bool left = GamePlay_Script && GamePlay_Script->Stage_Left_Check;
    // Both labels are set before the panel is shown, so it never appears with the wording of an
    // earlier ending.
    Label_Text_Index(GameOver_Panel_OJ, "GameOver_Window/GameOver_Title", left ? Stage_Left_Title_Text : Game_Over_Title_Text);
    Label_Text_Index(GameOver_Panel_OJ, "GameOver_Window/GameOver_Subtitle", left ? Stage_Left_Subtitle_Text : Game_Over_Subtitle_Text);
    Show(GameOver_Panel_OJ, true);
}

// Stores the index on the label's language component as well as writing the text, so the two
// agree. A missing panel, label or component leaves everything as it was.
void GAMEPLAY_UI_Script::Label_Text_Index(vq::GameObject* Panel_OJ, std::string_view Label_Name, int Text_Index) {
    vq::Transform* label = Panel_OJ ? Panel_OJ->transform().Find(Label_Name) : nullptr;
    LANGUAGE_Script* text = label ? label->gameObject().GetComponent<LANGUAGE_Script>() : nullptr;
    if (!text) return;
    text->Text_Index = Text_Index;
    if (text->Text) text->Text->SetText(Link_Script::i().Text_Data(Text_Index));
}

void GAMEPLAY_UI_Script::Stage_Result_Panel_View() {
    Show(Stage_Result_Panel_OJ, true);
    // The target and the clock are reset together; with an old clock value past one second the
    // counter would jump straight to the total.
    Ani_Coin_Count = GamePlay_Script ? GamePlay_Script->Stage_Clear_Get_Coin : 0.0f;
    Ani_Result_Coin_Count = 0;
    Ani_Result_Time = 0;
    int stage = Link_Script::i().Now_Stage_Index;
    Write(Stage_Num_Text, std::to_string(stage));
    // The last stage has no successor, so its result panel offers no next-stage button.
    Show(SR_Next_Stage_Button_OJ, stage + 1 <= ALLDATA::STAGE_MAX);
    // Sets the advertisement button at once, without waiting for the next Update.
    AD_Button_View_Operation();
}

void GAMEPLAY_UI_Script::Weapon_Change_Panel_View(bool View_Check) {
    // The marks are rebuilt on opening only. A row with no weapon behind it is shown locked and
    // unselected.
    if (View_Check) {
        PLAYER_Script* player = GamePlay_Script ? GamePlay_Script->Player_Script : nullptr;
        int chosen = USER_SAVE_DATA_Script::i().Now_Weapon_Index;
        for (int row = 0; row < Weapon_List_Count(); ++row) {
            WEAPON_Script* weapon = player ? player->WEAPON_OJ_Script(row) : nullptr;
            WEAPON_CHANGE_LIST_Script* line = Weapon_Change_List_Srcipt[static_cast<std::size_t>(row)];
            line->Select_View(weapon && weapon->Weapon_Index == chosen);
            line->Lock_View(!weapon || weapon->Weapon_Unlock_State != Weapon_Owned);
        }
    }
    Show(Weapon_Change_Panel_OJ, View_Check);
}

void GAMEPLAY_UI_Script::HeadShot_Effect_View() { StartRoutine(Banner_Routine(HeadShot_UI_OJ)); }

void GAMEPLAY_UI_Script::Zombie_Kill_Effect_View() { StartRoutine(Banner_Routine(Kill_UI_OJ)); }

// Runs as a routine, so the caller carries on while the banner waits out its time.
vq::Routine GAMEPLAY_UI_Script::Banner_Routine(vq::GameObject* Banner_OJ) {
    Show(Banner_OJ, true);
    co_await vq::WaitSeconds(Banner_Seconds);
    Show(Banner_OJ, false);
}

// Presses do nothing; actions are taken on release.
void GAMEPLAY_UI_Script::Button_Down_Event(const std::string&) {}

void GAMEPLAY_UI_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    if (!GamePlay_Script) return;
    // The open panel takes the release and returns even when the name is not one of its own, so
    // buttons underneath it, the option button included, do not react.
    if (Shown(Weapon_Change_Panel_OJ)) {
        if (Button_OJ_Name == "Weapon_Change_OK_Button") {
            GamePlay_Script->Weapon_Change_Panel_OFF();
            return;
        }
        int number = List_Button_Number(Button_OJ_Name);
        if (number < 1 || number > Weapon_List_Count()) return;
        PLAYER_Script* player = GamePlay_Script->Player_Script;
        // Button numbers start at 1 and rows at 0: "List_Button_3" is row 2.
        WEAPON_Script* weapon = player ? player->WEAPON_OJ_Script(number - 1) : nullptr;
        if (!weapon || weapon->Weapon_Unlock_State != Weapon_Owned) return;
        for (WEAPON_CHANGE_LIST_Script* line : Weapon_Change_List_Srcipt) line->Select_View(false);
        Weapon_Change_List_Srcipt[static_cast<std::size_t>(number - 1)]->Select_View(true);
        // The choice is stored and saved at once; the panel stays open until its OK button is
        // released.
        USER_SAVE_DATA_Script::i().Now_Weapon_Index = weapon->Weapon_Index;
        USER_SAVE_DATA_Script::i().Player_Data_Save();
        return;
    }
    if (Shown(Stage_Result_Panel_OJ)) {
        if (Button_OJ_Name == "SR_MainMenu_Button") GamePlay_Script->Result_MainMenu_Move_Event();
        else if (Button_OJ_Name == "SR_Retry_Button") GamePlay_Script->Result_Retry_Event();
        else if (Button_OJ_Name == "SR_Next_Stage_Button") GamePlay_Script->Result_Next_Stage_Event();
        else if (Button_OJ_Name == "AD_View_Button") AD_Button_Event();
        return;
    }
    if (Shown(GameOver_Panel_OJ)) {
        if (Button_OJ_Name == "GO_MainMenu_Button") GamePlay_Script->GameOver_MainMenu_Move_Event();
        else if (Button_OJ_Name == "GO_Retry_Button") GamePlay_Script->GameOver_Retry_Event();
        return;
    }
    if (Button_OJ_Name == "Option_Button") GamePlay_Script->Option_Button_Event();
}

void GAMEPLAY_UI_Script::AD_Button_Event() {
    if (DEFINE_Script::Define_DEVICE == DEFINE_DEVICE::DEVICE) {
        GAMEPLAY_SERVICE_Link::i().AD_Show(AD_KIND::REWARD, [this](AD_RECEIVE_RESULT result) { Stage_AD_Receive(result); });
        Link_Script::i().Loading_Rotate(true);
        return;
    }
    // Without a device build no advertisement is shown; the reward and the end are reported
    // directly, so the same payment code runs.
    Stage_AD_Receive(AD_RECEIVE_RESULT::REWORD);
    Stage_AD_Receive(AD_RECEIVE_RESULT::END);
}

// Pays on the reward result only; an end without it gives nothing. The three handled results stop
// the loading sign, while any other returns early and leaves it turning.
void GAMEPLAY_UI_Script::Stage_AD_Receive(AD_RECEIVE_RESULT Ad_Receive_Result) {
    switch (Ad_Receive_Result) {
    case AD_RECEIVE_RESULT::ERROR:
        Link_Script::i().Network_Error_Panel();
        break;
    case AD_RECEIVE_RESULT::END:
        break;
    case AD_RECEIVE_RESULT::REWORD: {
        float coin = GamePlay_Script ? GamePlay_Script->Stage_Clear_Get_Coin : 0.0f;
        USER_SAVE_DATA_Script::Goods_Add(USER_SAVE_DATA_Script::i().User_Coin, static_cast<std::int64_t>(coin * AD_Reward_Multiple));
        USER_SAVE_DATA_Script::i().Player_Data_Save();
        Ani_Result_Time = 0;
        AD_One_View_Check = true;
        // The counter continues from the amount on screen to the stage's coins plus the bonus: 100
        // coins add 1500 to the purse and the count runs on to 1600.
        Ani_Coin_Count = coin + coin * AD_Reward_Multiple;
        Show(AD_UI_OJ, false);
        if (GamePlay_Script) GamePlay_Script->Result_AD_View_Check = true;
        GAMEPLAY_SERVICE_Link::i().Firebase_LogEvent("AD_Stage_Reward");
        break;
    }
    default:
        return;
    }
    Link_Script::i().Loading_Rotate(false);
}

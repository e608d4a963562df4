/*
 * Shows one area of the stage list and turns button names into a chosen stage. UI_Init picks the
 * starting area, and Stage_List_Init redraws the entries from the saved stage states after
 * Now_Area_Index is set. Starting a stage writes Link_Script's Now_Stage_Index first and then
 * hands over to the main menu. The area index counts from 0, while stage numbers and the area
 * title count from 1.
 */
#include "menus/STAGE_SELECT_UI_Script.h"

#include "app/Link_Script.h"
#include "app/Tween_Effect_Script.h"
#include "data/ALLDATA.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "menus/MAINMENU_Script.h"
#include "menus/MENU_UI.h"
#include "menus/STAGE_SELECT_LIST_Script.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

VQ_REGISTER_COMPONENT(STAGE_SELECT_UI_Script);

namespace {

constexpr const char* List_Button_Prefix = "List_Button_";

int Stage_State(int Stage_Index) { return USER_SAVE_DATA_Script::i().Stage_Clear_Check(Stage_Index); }

// The entry number n of "List_Button_" + n, or 0 for any other name.
int List_Entry_Of(const std::string& name, int entries) {
    const std::string prefix = List_Button_Prefix;
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    // The test of n comes before the next digit is added, so a long number stops early and cannot
    // overflow: with 20 entries, "999" reaches 99 and is refused at the third digit. "12" gives
    // 12, while "0" and "21" fail the final range test.
    int n = 0;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || n > entries) return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n >= 1 && n <= entries ? n : 0;
}

}  // namespace

void STAGE_SELECT_UI_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Coin_Text = context.Component<vq::UiText>(fields, "Coin_Text");
    Gold_Text = context.Component<vq::UiText>(fields, "Gold_Text");
    Area_Img = context.Component<vq::UiImage>(fields, "Area_Img");
    Area_Num_Text = context.Component<vq::UiText>(fields, "Area_Num_Text");
    Up_Button_OJ = context.Object(fields, "Up_Button_OJ");
    Down_Button_OJ = context.Object(fields, "Down_Button_OJ");
    List_Script = MENU_UI::Components_Of<STAGE_SELECT_LIST_Script>(context, fields, "List_Script");
    // A different count is reported but tolerated: the list is drawn at its real length, while
    // stage numbers still step by 20 per area.
    if (List_Script.size() != Area_Stage_Count)
        vq::log::Warning("STAGE_SELECT_UI_Script: the list has " + std::to_string(List_Script.size()) + " entries, an area has " +
                         std::to_string(Area_Stage_Count));
}

void STAGE_SELECT_UI_Script::Awake() {
    MENU_UI::Listen_Buttons(*this, [this](const std::string& name) { Button_Up_Event(name); });
}

void STAGE_SELECT_UI_Script::Update() {
    Goods_UI_Operation();
    if (MENU_UI::Back_Key_On(*this) && !Link_Script::i().Loading_Rotate_Check()) Button_Up_Event("APP_QUIT_Button");
}

int STAGE_SELECT_UI_Script::First_Area_Index() {
    // Stages count from 1, so 1 is taken off before dividing: stage 20 gives area 0 and stage 21
    // gives area 1.
    for (int stage = 1; stage <= ALLDATA::STAGE_MAX; ++stage)
        if (Stage_State(stage) == static_cast<int>(STAGE_SAVE_STATE::UNLOCK)) return (stage - 1) / Area_Stage_Count;
    return (ALLDATA::STAGE_MAX - 1) / Area_Stage_Count;
}

int STAGE_SELECT_UI_Script::Play_Stage_Index() {
    // Searching from the top finds the highest open stage first; stage 1 is not tested because it
    // is the answer when nothing above it is open.
    for (int stage = ALLDATA::STAGE_MAX; stage > 1; --stage) {
        const int state = Stage_State(stage);
        if (state == static_cast<int>(STAGE_SAVE_STATE::UNLOCK) || state == static_cast<int>(STAGE_SAVE_STATE::CLEAR)) return stage;
    }
    return 1;
}

// The area is chosen before the list is drawn from it, and the review check comes last, so its
// prompt is raised after this panel has moved to the front.
void STAGE_SELECT_UI_Script::UI_Init(MAINMENU_Script* _MainMenu_Script) {
    MainMenu_Script = _MainMenu_Script;
    Now_Area_Index = First_Area_Index();
    Stage_List_Init();
    Goods_UI_Operation();
    MENU_UI::To_Front(*this);
    Review_UI_Check();
}

void STAGE_SELECT_UI_Script::Goods_UI_Operation() {
    MENU_UI::Set_Text(Coin_Text, MENU_UI::Comma(USER_SAVE_DATA_Script::i().User_Coin));
    MENU_UI::Set_Text(Gold_Text, MENU_UI::Comma(USER_SAVE_DATA_Script::i().User_Gold));
}

void STAGE_SELECT_UI_Script::Stage_List_Init() {
    MENU_UI::Set_Text(Area_Num_Text, "AREA " + std::to_string(Now_Area_Index + 1));
    if (Area_Img) {
        if (auto sprite = Link_Script::i().UI_Sprite_Load(SPRITE_FILE::THUMBNAIL, "area_" + std::to_string(Now_Area_Index + 1)))
            Area_Img->SetSprite(sprite->Atlas, sprite->Name);
        else
            Area_Img->ClearSprite();
    }
    for (int k = 0; k < static_cast<int>(List_Script.size()); ++k) {
        STAGE_SELECT_LIST_Script* entry = List_Script[k];
        // Components_Of keeps a null in the place of a missing entry, so k still matches the
        // position and later stage numbers do not shift.
        if (!entry) continue;
        // Entry k = 4 of area index 2 is stage 2 * 20 + 4 + 1 = 45.
        const int stage = Now_Area_Index * Area_Stage_Count + k + 1;
        // The entries are reused from area to area, so marks and pulse left from the area shown
        // before are cleared first; a state without a case then shows no mark.
        MENU_UI::Show(entry->Star_Img_OJ, false);
        MENU_UI::Show(entry->Unlock_Img, false);
        MENU_UI::Show(entry->Lock_Img, false);
        MENU_UI::Set_Text(entry->Stage_Num_Text, std::to_string(stage));
        if (entry->New_Stage_Tween) entry->New_Stage_Tween->Tween_Stop();
        switch (static_cast<STAGE_SAVE_STATE>(Stage_State(stage))) {
            case STAGE_SAVE_STATE::CLEAR: MENU_UI::Show(entry->Star_Img_OJ, true); break;
            case STAGE_SAVE_STATE::UNLOCK:
                MENU_UI::Show(entry->Unlock_Img, true);
                if (entry->New_Stage_Tween) entry->New_Stage_Tween->Tween_Start();
                break;
            case STAGE_SAVE_STATE::LOCK: MENU_UI::Show(entry->Lock_Img, true); break;
            default: break;
        }
    }
    // The index runs from 0 to 9, hence the - 1 on both limits. Paging down also needs the area's
    // last stage cleared, stage 20 for area 0.
    MENU_UI::Show(Up_Button_OJ, Now_Area_Index > Area_Index_MIN - 1);
    const int last_stage = Now_Area_Index * Area_Stage_Count + Area_Stage_Count;
    MENU_UI::Show(Down_Button_OJ, Now_Area_Index < Area_Index_MAX - 1 && Stage_State(last_stage) == static_cast<int>(STAGE_SAVE_STATE::CLEAR));
}

void STAGE_SELECT_UI_Script::Review_UI_Check() {
    USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
    // Going on takes a stage 5 state numerically above UNLOCK, so the order of the
    // STAGE_SAVE_STATE values matters here.
    if (user.Review_Complete_Check || Stage_State(Review_Stage) <= static_cast<int>(STAGE_SAVE_STATE::UNLOCK)) return;
    // Marked and saved before the prompt opens, so it is not raised again even if the game ends
    // while it is showing.
    user.Review_Complete_Check = true;
    user.Option_Data_Save();
    Link_Script::i().REVIEW_Panel();
}

void STAGE_SELECT_UI_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    if (Button_OJ_Name == "APP_QUIT_Button") {
        Link_Script::i().APP_QUIT_Panel();
    } else if (Button_OJ_Name == "Home_Button") {
        if (MainMenu_Script) MainMenu_Script->Home_Button_Event();
        MENU_UI::Remove(*this);
    } else if (Button_OJ_Name == "Weapon_Button") {
        if (MainMenu_Script) MainMenu_Script->Weapon_Shop_Button_Event();
        MENU_UI::Remove(*this);
    } else if (Button_OJ_Name == "Play_Button") {
        // Set before the start event, so the chosen stage is in place when the main menu takes
        // over.
        Link_Script::i().Now_Stage_Index = Play_Stage_Index();
        if (MainMenu_Script) MainMenu_Script->Stage_Start_Button_Event();
    } else if (Button_OJ_Name == "Option_Button") {
        if (MainMenu_Script) MainMenu_Script->Option_Button_Event();
    } else if (Button_OJ_Name == "Up_Button") {
        Now_Area_Index = std::max(Now_Area_Index - 1, Area_Index_MIN - 1);
        Stage_List_Init();
    } else if (Button_OJ_Name == "Down_Button") {
        Now_Area_Index = std::min(Now_Area_Index + 1, Area_Index_MAX - 1);
        Stage_List_Init();
    } else if (int entry = List_Entry_Of(Button_OJ_Name, static_cast<int>(List_Script.size())); entry > 0) {
        Link_Script::i().Now_Stage_Index = Now_Area_Index * Area_Stage_Count + entry;
        if (MainMenu_Script) MainMenu_Script->Stage_Start_Button_Event();
    }
}

#pragma once
// The main menu's controller: starts the menu music, shows the home panel, runs the checks due on
// every entry (stored push gifts, then the update reward), opens the other menu screens and
// finally leaves for the map scene of the chosen stage.
//   {"type": "MAINMENU_Script", "Player_Script": "Player", "Weapon_OJ_Script": "Weapon_Display"}
#include "app/Delegates.h"
#include "platform/scene/Component.h"

class PLAYER_Script;
class WEAPON_OJ_Script;

enum class MAINMENU_STATE : int { IDLE = 0, MAIN_MENU_INIT = 1, MAIN_MENU = 2, IN_GAME_MOVE_INIT = 3, IN_GAME_MOVE = 4 };

class MAINMENU_Script : public vq::Component {
public:
    static constexpr int Menu_Music_Sound = 44;
    static constexpr int Unknown_Gift_Coin_Value = 1000;

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Update() override { MainMenu_Operation(); }

    void Home_UI_Panel();
    void Home_Button_Event() { Home_UI_Panel(); }
    void Weapon_Shop_Button_Event() { Weapon_Shop_UI_Panel(); }
    void Weapon_Shop_UI_Panel();
    void Stage_Select_Button_Event() { Stage_Select_UI_Panel(); }
    void Stage_Select_UI_Panel();
    void Lucky_Draw_Button_Event(Delegate_Void Del_void) { Lucky_Draw_UI_Panel(std::move(Del_void)); }
    void Lucky_Draw_UI_Panel(Delegate_Void Del_void);
    void Free_Gold_Button_Event();
    void Free_Gold_UI_Panel();
    void Option_Button_Event();
    void Update_Button_Event();
    void Stage_Start_Button_Event();

    bool Firebase_Gift_Check();
    void Firebase_Gift_Panel(int Gift_Index, int Gift_Value);
    void Firebase_Gift_Panel_Delegate() { MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT; }
    bool Update_Reword_UI_Check();
    void Update_Reword_UI_Delegate() { MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT; }

    void MainMenu_Operation();

    PLAYER_Script* Player_Script = nullptr;
    WEAPON_OJ_Script* Weapon_OJ_Script = nullptr;
    MAINMENU_STATE MainMenu_State = MAINMENU_STATE::IDLE;
};

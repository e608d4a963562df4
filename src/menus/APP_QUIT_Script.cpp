/*
 * Sends button names and the back key through Button_Up_Event, which either asks the engine to
 * quit or removes the panel.
 */
#include "menus/APP_QUIT_Script.h"

#include "menus/MENU_UI.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"

VQ_REGISTER_COMPONENT(APP_QUIT_Script);

void APP_QUIT_Script::Awake() {
    MENU_UI::Listen_Buttons(*this, [this](const std::string& name) { Button_Up_Event(name); });
}

void APP_QUIT_Script::Start() { MENU_UI::To_Front(*this); }

void APP_QUIT_Script::Update() {
    if (MENU_UI::Back_Key_On(*this)) Button_Up_Event("No_Button");
}

void APP_QUIT_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    if (Button_OJ_Name == "Yes_Button") {
        vq::log::Info("APP_QUIT_Script: the player leaves the game");
        // Only a request: main still stops the recorder and closes the preferences once the
        // engine's run returns.
        vq::Engine::Main().RequestQuit();
    } else if (Button_OJ_Name == "No_Button") {
        MENU_UI::Remove(*this);
    }
}

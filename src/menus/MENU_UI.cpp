/*
 * Lets menu panels show and label objects that may be missing, and ties button messages and
 * back-key handling to a panel; it holds no state of its own.
 */
#include "menus/MENU_UI.h"

#include "app/Link_Script.h"
#include "app/OBJECT_SIBLING_Script.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"
#include "platform/ui/UiText.h"

// SetActive is called only when the state would change, so repeated calls leave an object that is
// already right alone.
void MENU_UI::Show(vq::GameObject* OJ, bool View_Check) {
    if (OJ && OJ->activeSelf() != View_Check) OJ->SetActive(View_Check);
}

bool MENU_UI::Shown(const vq::GameObject* OJ) { return OJ && OJ->activeSelf(); }

void MENU_UI::Set_Text(vq::UiText* Label, std::string Text) {
    if (Label) Label->SetText(std::move(Text));
}

std::string MENU_UI::Comma(int Value) { return Link_Script::i().String_Format(STRING_FORMAT::INTEGER_COMMA, Value); }

// An empty callback or a message that carries no string is ignored, so leaving out Down_Event
// still registers a listener, one that does nothing.
void MENU_UI::Listen_Buttons(vq::Component& Panel, std::function<void(const std::string&)> Up_Event,
                             std::function<void(const std::string&)> Down_Event) {
    Panel.OnMessage("Button_Up_Event", [up = std::move(Up_Event)](const vq::Json& name) {
        if (up && name.IsString()) up(name.AsString());
    });
    Panel.OnMessage("Button_Down_Event", [down = std::move(Down_Event)](const vq::Json& name) {
        if (down && name.IsString()) down(name.AsString());
    });
}

bool MENU_UI::Back_Key_On(vq::Component& Panel) { return OBJECT_SIBLING_Script::i().ESC_Key_Event(Panel.transform()); }

void MENU_UI::To_Front(vq::Component& Panel) { OBJECT_SIBLING_Script::i().OJ_View(Panel.transform(), true); }

void MENU_UI::Remove(vq::Component& Panel) { vq::World::Main().Destroy(&Panel.gameObject()); }

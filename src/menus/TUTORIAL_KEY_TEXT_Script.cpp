/*
 * Swaps the tutorial's touch sentences for desktop ones while the panel runs. LateUpdate walks the
 * active objects under the panel, asks Page_Text what a listed label should read now, and then
 * sets the move page's picture. The input in use is asked for afresh each time, so a change of
 * device shows on the next pass.
 */
#include "menus/TUTORIAL_KEY_TEXT_Script.h"

#include <map>
#include <utility>

#include "app/LANGUAGE_Script.h"
#include "app/Link_Script.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/input/Input.h"
#include "platform/scene/LoadContext.h"
#include "platform/ui/UiText.h"
#include "player/DESKTOP_INPUT_Script.h"

VQ_REGISTER_COMPONENT(TUTORIAL_KEY_TEXT_Script);

namespace {

/// The thumbs' page text, and the desktop sentence with the action whose key it names.
const std::map<int, std::pair<int, const char*>>& Desktop_Pages() {
    // Page 21053, for example, takes sentence 21303 with the words for the reload action.
    static const std::map<int, std::pair<int, const char*>> pages{
        {21050, {21300, "move"}},  {21051, {21301, "look"}},    {21052, {21302, "fire"}},   {21053, {21303, "reload"}},
        {21054, {21304, "knife"}}, {21055, {21305, "grenade"}}, {21056, {21306, "health"}}, {21057, {21307, "auto"}},
    };
    return pages;
}

void Visit_Labels(vq::Transform& node) {
    // An inactive object ends the walk for its whole branch, so the labels below it are left
    // alone.
    if (!node.gameObject().activeSelf()) return;
    if (LANGUAGE_Script* label = node.gameObject().GetComponent<LANGUAGE_Script>())
        if (label->Text && Desktop_Pages().count(label->Text_Index)) {
            std::string text = TUTORIAL_KEY_TEXT_Script::Page_Text(label->Text_Index);
            // Compared first, so an unchanged label is not set again each frame.
            if (label->Text->text() != text) label->Text->SetText(std::move(text));
        }
    for (vq::Transform* child : node.children()) Visit_Labels(*child);
}

}  // namespace

std::string TUTORIAL_KEY_TEXT_Script::Page_Text(int Touch_Text_Index) {
    auto page = Desktop_Pages().find(Touch_Text_Index);
    // An index outside the table, or play without keys in use, gets the index's own text.
    if (page == Desktop_Pages().end() || !DESKTOP_INPUT_Script::Keys_In_Use()) return Link_Script::i().Text_Data(Touch_Text_Index);
    std::string keys = DESKTOP_INPUT_Script::Action_Words(page->second.second, vq::Input::deviceInUse());
    return Link_Script::i().String_Format(Link_Script::i().Text_Data(page->second.first), keys);
}

void TUTORIAL_KEY_TEXT_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Stick_Picture_OJ = context.Object(fields, "Stick_Picture_OJ");
    Keys_Picture_OJ = context.Object(fields, "Keys_Picture_OJ");
}

void TUTORIAL_KEY_TEXT_Script::LateUpdate() {
    Visit_Labels(transform());
    // A pad does not count as keys here, so the stick picture shows for it.
    const bool keys = vq::Input::deviceInUse() == vq::InputDevice::KeysAndMouse;
    if (Stick_Picture_OJ && Stick_Picture_OJ->activeSelf() == keys) Stick_Picture_OJ->SetActive(!keys);
    if (Keys_Picture_OJ && Keys_Picture_OJ->activeSelf() != keys) Keys_Picture_OJ->SetActive(keys);
}

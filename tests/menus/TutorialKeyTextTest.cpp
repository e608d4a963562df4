// The tutorial on a desktop: its pages name the keys, mouse buttons or pad buttons in use, taken
// from the bindings, in the player's language; a touch brings the thumbs' pages back.
#include <gtest/gtest.h>

#include <string>

#include "data/USER_SAVE_DATA_Script.h"
#include "menus/MenuFixture.h"
#include "menus/TUTORIAL_KEY_TEXT_Script.h"
#include "menus/TUTORIAL_UI_Script.h"
#include "platform/input/Input.h"
#include "platform/ui/UiText.h"

namespace {

using TutorialKeyText = MenuFixture;

// Page_Text is asked directly, with no page on screen. It works from the device and the bindings
// as they are at the call, so each case sets both first.
TEST_F(TutorialKeyText, PagesNameWhatDoesEachActionWithTheInputInUse) {
    Open_Menu();
    struct Case {
        vq::InputDevice device;
        int page;
        const char* binding;  // "action=key" set for the case, or null
        const char* text;
    };
    using D = vq::InputDevice;
    // The pad rows run with reload on R and fire on the left mouse button, yet must say X and RT:
    // the two bindings set here have no part in the pad's names. Page 21058 names no key, so its
    // sentence holds nothing to fill in.
    const Case cases[] = {
        {D::Touch, 21053, nullptr, "Tap reload before your magazine runs dry."},
        {D::KeysAndMouse, 21053, nullptr, "Press R to reload before your magazine runs dry."},
        {D::KeysAndMouse, 21053, "reload=E", "Press E to reload before your magazine runs dry."},
        {D::KeysAndMouse, 21050, nullptr, "Move with W A S D."},
        {D::KeysAndMouse, 21051, nullptr, "Look around with the mouse."},
        {D::KeysAndMouse, 21052, nullptr, "Hold the left mouse button to fire. Aim for the head!"},
        {D::KeysAndMouse, 21052, "fire=Space", "Hold Space to fire. Aim for the head!"},
        {D::KeysAndMouse, 21058, nullptr, "Kill every zombie to clear the stage!"},
        {D::Pad, 21050, nullptr, "Move with the left stick."},
        {D::Pad, 21052, nullptr, "Hold RT to fire. Aim for the head!"},
        {D::Pad, 21053, nullptr, "Press X to reload before your magazine runs dry."},
        {D::Pad, 21057, nullptr, "Press D-pad up to switch auto fire: with it on, your gun shoots whenever a zombie is in your sights."},
    };
    for (const Case& c : cases) {
        // Both bindings go back to their usual keys before each case; otherwise "reload=E" from
        // one row would still be in force for the rows after it.
        vq::settings::Set("bindings.reload", "R");
        vq::settings::Set("bindings.fire", "MouseLeft");
        if (c.binding) {
            std::string binding = c.binding;
            // Splits at the equals sign: "reload=E" sets "bindings.reload" to "E".
            vq::settings::Set("bindings." + binding.substr(0, binding.find('=')), binding.substr(binding.find('=') + 1));
        }
        vq::Input::SetDeviceInUse(c.device);
        EXPECT_EQ(TUTORIAL_KEY_TEXT_Script::Page_Text(c.page), c.text) << c.page << (c.binding ? c.binding : "");
    }
}

TEST_F(TutorialKeyText, TheShownPageFollowsTheDeviceInUse) {
    Open_Menu();
    TUTORIAL_UI_Script* tutorial = Link_Script::i().Tutorial_Panel(TUTORIAL_KIND::GAME_PLAY, nullptr);
    ASSERT_NE(tutorial, nullptr);
    vq::Transform& page = tutorial->Tutorial_List_Data[0].List_OJ->transform();
    vq::UiText* text = page.Find("Page_1_Text")->gameObject().GetComponent<vq::UiText>();
    // Exactly one of the two pictures may be active. When both flags are equal the answer is a
    // string that matches no expectation, so the failure message itself tells what went wrong.
    auto picture = [&page] {
        const bool keys = page.Find("Page_1_Picture_Keys")->gameObject().activeSelf();
        const bool stick = page.Find("Page_1_Picture_Stick")->gameObject().activeSelf();
        return keys == stick ? "both or neither" : keys ? "keys" : "stick";
    };
    EXPECT_STREQ(picture(), "stick") << "a touch screen's to begin with";
    // Any input from a device makes it the one in use; nothing sets the device by hand here. The
    // frames after each push let the input be taken in and the open page rewrite itself.
    vq::Input::PushKey(vq::Key::W, true);
    Frames(2);
    EXPECT_EQ(text->text(), "Move with W A S D.");
    EXPECT_STREQ(picture(), "keys");
    vq::Input::PushTouch(1, vq::TouchPhase::Began, {100, 100});
    Frames(2);
    EXPECT_EQ(text->text(), "Drag the left side of the screen to move.");
    EXPECT_STREQ(picture(), "stick");
    // Goes back to the keys first. Touch and pad share the stick picture, so coming straight from
    // touch, the check below would pass even if the pad changed nothing.
    vq::Input::PushKey(vq::Key::W, true);
    Frames(2);
    vq::Input::PushPadAxis(0, vq::PadAxis::LeftX, 0.9f);
    Frames(2);
    EXPECT_EQ(text->text(), "Move with the left stick.");
    EXPECT_STREQ(picture(), "stick") << "a pad's stick, not the keys";
}

TEST_F(TutorialKeyText, SentencesAndKeyPhrasesAreInThePlayersLanguage) {
    Open_Menu();
    // The language is changed in memory after the menu is open, and the next Page_Text call has to
    // follow it.
    USER_SAVE_DATA_Script::i().Option_Language_Index = static_cast<int>(LANGUAGE_KIND::kr);
    vq::Input::SetDeviceInUse(vq::InputDevice::KeysAndMouse);
    // The phrase for the mouse button is translated along with the sentence, while a letter key
    // such as R stays as it is. The particle is written in both its forms, 을(를), because the right
    // one depends on how the inserted name ends.
    EXPECT_EQ(TUTORIAL_KEY_TEXT_Script::Page_Text(21052), "마우스 왼쪽 버튼을(를) 누르고 있으면 발사합니다. 머리를 노리세요!");
    EXPECT_EQ(TUTORIAL_KEY_TEXT_Script::Page_Text(21053), "탄창이 비기 전에 R을(를) 눌러 재장전하세요.");
}

}  // namespace

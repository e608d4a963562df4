// The desktop build's display and controls pages: reached by tabs on the options card (only in
// a desktop build), each setting stepped by its buttons, saved in the profile and taking effect
// at once; keys rebound by pressing them (a key bound elsewhere swaps, the wheel is refused to
// held actions, Escape cancels); every text fits its box in all fifteen languages.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "app/LANGUAGE_Script.h"
#include "app/MENU_NAVIGATION_Script.h"
#include "menus/DESKTOP_OPTIONS_UI_Script.h"
#include "menus/MenuFixture.h"
#include "menus/OPTION_UI_Script.h"
#include "platform/components/RenderSystem.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "player/DESKTOP_INPUT_Script.h"

namespace {

// Opens the real options card and its desktop pages in the menu scene, works them through button
// releases and pushed input, and compares three places: the text on the page, the stored setting
// and the part of the game that uses it. Open_Page goes through Open_Options, so the options card
// lies under every page and the way back can be tested as well. Settings, key bindings, the
// renderer and the font library are shared by the whole process, which is why the fixture and the
// last test put values back. The callback given to the options card records each exit reason in
// closed.
class Desktop_Options : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // OTHER is the value under which the options card shows its desktop tabs; the tabs test
        // switches to ANDROID for the opposite case.
        DEFINE_Script::Define_OS = DEFINE_OS::OTHER;
        vq::Screen::Set(1280, 720, 96);
        // The profile's settings file, as the game reads it at start.
        vq::settings::Load((folder / "settings.json").string());
        // Set after Load, so these values win over anything the file holds. The tests compare
        // whole English sentences and therefore need a fixed language.
        vq::settings::Set("os.language", "en_US");
        vq::settings::Set("os.open_url_log_only", "true");
    }
    void TearDown() override {
        // The renderer outlives the test, so a brightness or scale stepped here would otherwise
        // carry over into the next one.
        vq::RenderSystem::Instance().renderer().SetBrightness(1);
        vq::RenderSystem::Instance().renderer().SetResolutionScale(0);
        // A test that stops early while a page is listening would leave this static flag set, and
        // the menu navigation would keep resting in later tests.
        MENU_NAVIGATION_Script::Key_Capture_Check = false;
        MenuFixture::TearDown();
    }
    OPTION_UI_Script& Open_Options() {
        Open_Menu();
        Link_Script::i().Option_UI_Panel(OPTION_TYPE::MAIN_MENU,
                                         [this](const std::any& reason) { closed.push_back(std::any_cast<OPTION_EXIT>(reason)); });
        // Gives the card one frame to run before it is looked up and used.
        Frames(1);
        OPTION_UI_Script* options = Find<OPTION_UI_Script>();
        EXPECT_NE(options, nullptr);
        return *options;
    }
    // The returned page lies over the options card, which stays open: leaving the page by its
    // options tab or the back key leads back to the card.
    DESKTOP_OPTIONS_UI_Script& Open_Page(const char* tab) {
        Release(Open_Options(), tab);
        DESKTOP_OPTIONS_UI_Script* pages = Find<DESKTOP_OPTIONS_UI_Script>();
        EXPECT_NE(pages, nullptr);
        return *pages;
    }
    // Gives null for a path that leads nowhere. Text turns that into "(none)", so a renamed or
    // missing row shows up as a readable mismatch and not as a crash.
    static const vq::GameObject* Object(const vq::Component& panel, const std::string& path) {
        vq::Transform* found = panel.transform().Find(path);
        return found ? &found->gameObject() : nullptr;
    }
    static std::string Text(const vq::Component& panel, const std::string& path) {
        const vq::GameObject* object = Object(panel, path);
        const vq::UiText* text = object ? object->GetComponent<vq::UiText>() : nullptr;
        return text ? text->text() : "(none)";
    }
    // The action name appears at three levels of the path: for reload it is Key_reload_Row, then
    // Key_reload_Button, then Key_reload_Value.
    static std::string Key_Value(const vq::Component& panel, const std::string& action) {
        return Text(panel, "Desktop_Card/Controls_Page/Key_" + action + "_Row/Key_" + action + "_Button/Key_" + action + "_Value");
    }
    // Down and up each get a frame of their own, so the game sees the key held for one frame and
    // released in the next.
    static void Tap(vq::Key key) {
        vq::Input::PushKey(key, true);
        Frames(1);
        vq::Input::PushKey(key, false);
        Frames(1);
    }
    // Exit reasons in the order they arrived. It stays empty as long as only a page, and not the
    // options card, has been closed.
    std::vector<OPTION_EXIT> closed;
};

TEST_F(Desktop_Options, TabsOnTheOptionsCardOnlyInADesktopBuild) {
    DEFINE_Script::Define_OS = DEFINE_OS::ANDROID;
    OPTION_UI_Script& phone = Open_Options();
    EXPECT_FALSE(Shown(Object(phone, "Option_Card/Desktop_Tabs"))) << "the phone options stay as they are";
    EXPECT_TRUE(Shown(Object(phone, "Option_Card/Option_Title")));
    Release(phone, "Exit_Button");
    // Drops what the phone card's exit recorded, so that the comparison at the end of the test
    // sees the desktop card alone.
    closed.clear();

    DEFINE_Script::Define_OS = DEFINE_OS::OTHER;
    OPTION_UI_Script& desktop = Open_Options();
    EXPECT_TRUE(Shown(Object(desktop, "Option_Card/Desktop_Tabs")));
    EXPECT_FALSE(Shown(Object(desktop, "Option_Card/Option_Title")));
    struct Case {
        const char* tab;
        DESKTOP_PAGE page;
        const char* shown;
    };
    for (Case c : {Case{"Display_Tab_Button", DESKTOP_PAGE::DISPLAY, "Display_Page"},
                   Case{"Controls_Tab_Button", DESKTOP_PAGE::CONTROLS, "Controls_Page"}, Case{"Pad_Tab_Button", DESKTOP_PAGE::PAD, "Pad_Page"}}) {
        Release(desktop, c.tab);
        DESKTOP_OPTIONS_UI_Script* pages = Find<DESKTOP_OPTIONS_UI_Script>();
        ASSERT_NE(pages, nullptr) << c.tab;
        EXPECT_EQ(pages->Page(), c.page);
        // All three pages are checked for each tab, so a page left visible beside the right one
        // fails as well as a wrong page.
        for (const char* page : {"Display_Page", "Controls_Page", "Pad_Page"})
            EXPECT_EQ(Shown(Object(*pages, std::string("Desktop_Card/") + page)), std::string(page) == c.shown) << c.tab << ": " << page;
        Release(*pages, "Options_Tab_Button");
        EXPECT_EQ(Find<DESKTOP_OPTIONS_UI_Script>(), nullptr) << "the options tab goes back";
        EXPECT_NE(Find<OPTION_UI_Script>(), nullptr);
    }
    Release(desktop, "Controls_Tab_Button");
    Back_Key();
    EXPECT_EQ(Find<DESKTOP_OPTIONS_UI_Script>(), nullptr) << "the back key goes back to the options";
    EXPECT_NE(Find<OPTION_UI_Script>(), nullptr);
    EXPECT_TRUE(closed.empty());
    // The page is left by its exit button this time. Two layers close, yet the callback must
    // report a single EXIT.
    Release(desktop, "Pad_Tab_Button");
    EXPECT_EQ(Text(*Find<DESKTOP_OPTIONS_UI_Script>(), "Desktop_Card/Pad_Page/Pad_2_Row/Pad_2_Cap_Box/Pad_2_Cap"), "RT")
        << "fire on the right trigger";
    Release(*Find<DESKTOP_OPTIONS_UI_Script>(), "Exit_Button");
    EXPECT_EQ(Find<DESKTOP_OPTIONS_UI_Script>(), nullptr);
    EXPECT_EQ(Find<OPTION_UI_Script>(), nullptr) << "the exit button closes both";
    EXPECT_EQ(closed, std::vector<OPTION_EXIT>{OPTION_EXIT::EXIT});
}

TEST_F(Desktop_Options, EachSettingStepsSavesInTheProfileAndTakesEffect) {
    DESKTOP_OPTIONS_UI_Script& display = Open_Page("Display_Tab_Button");
    vq::Renderer& renderer = vq::RenderSystem::Instance().renderer();
    struct Case {
        DESKTOP_PAGE page;
        const char* row;
        int presses;  // of next; below 0, of previous
        // The stored text and the text on the page are listed apart because they differ: a frame
        // cap of "0" reads "Unlimited", and a brightness of "0.7" reads "70%".
        const char* setting;
        const char* saved;
        const char* shown;
    };
    constexpr DESKTOP_PAGE Display = DESKTOP_PAGE::DISPLAY, Controls = DESKTOP_PAGE::CONTROLS;
    // The rows run in this order on one open page and build on each other: the first Frame_Cap row
    // leaves 120, and the second goes on from there.
    const Case cases[] = {
        {Display, "Window_Mode", 1, "display.fullscreen", "true", "Fullscreen"},
        {Display, "Resolution", 1, "display.width", "1600", "1600 \u00d7 900"},
        {Display, "Vsync", -1, "display.vsync", "false", "Off"},
        {Display, "Frame_Cap", 1, "display.frame_cap", "120", "120"},
        {Display, "Frame_Cap", 3, "display.frame_cap", "0", "Unlimited"},  // stops at the end
        {Display, "Field_Of_View", 2, "display.fov", "70", "70\u00b0"},
        {Display, "Brightness", -3, "display.brightness", "0.7", "70%"},
        {Display, "Render_Scale", 2, "render.scale", "0.7", "70%"},
        {Display, "Texture_Detail", 1, "render.texture_detail", "0.5", "50%"},
        {Controls, "Mouse_Sensitivity", 1, "bindings.mouse_sensitivity", "1.25", "1.25"},
        {Controls, "Invert_Look", 1, "bindings.invert_look", "true", "On"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Changes the page directly, without the tabs, so that the row's buttons are on the
        // visible page before they are released.
        display.Show_Page(c.page);
        for (int i = 0; i < std::abs(c.presses); ++i)
            Release(display, std::string(c.row) + (c.presses > 0 ? "_Next_Button" : "_Previous_Button"));
        EXPECT_EQ(vq::settings::Get(c.setting), c.saved);
        const std::string page = c.page == Display ? "Display_Page" : "Controls_Page";
        EXPECT_EQ(Text(display, "Desktop_Card/" + page + "/" + c.row + "_Row/" + c.row + "_Value"), c.shown);
    }
    // One step of the resolution writes two settings. The table covers the width, this line the
    // height.
    EXPECT_EQ(vq::settings::Get("display.height"), "900");
    EXPECT_FLOAT_EQ(renderer.Brightness(), 0.7f) << "the brightness reaches the picture at once";
    EXPECT_FLOAT_EQ(renderer.ResolutionScale(), 0.7f) << "so does the 3D resolution";
    EXPECT_FLOAT_EQ(renderer.TextureDetail(), 0.5f) << "and the texture detail, for pictures loaded from then on";

    // Without emptying the settings first, values still in memory would pass the check even if
    // nothing had reached the file.
    vq::settings::Clear();  // the next start
    vq::settings::Load((folder / "settings.json").string());
    // Frame_Cap appears twice in the table. The map keeps the later value for each setting, so
    // only "0" is expected after the reload and not "120".
    std::map<std::string, std::string> last;
    for (const Case& c : cases) last[c.setting] = c.saved;
    for (const auto& [setting, saved] : last) EXPECT_EQ(vq::settings::Get(setting), saved) << setting << " at the next start";
}

TEST_F(Desktop_Options, AKeyIsReboundByPressingItAndAKeyBoundElsewhereSwaps) {
    DESKTOP_OPTIONS_UI_Script& controls = Open_Page("Controls_Tab_Button");
    Tap(vq::Key::Down);  // the keys play the menus: the focus shows
    Release(controls, "Key_reload_Button");
    EXPECT_EQ(controls.Listening_Action(), "reload");
    EXPECT_EQ(controls.Message(), "Press a key or mouse button for Reload. Esc cancels.");
    EXPECT_TRUE(MENU_NAVIGATION_Script::Key_Capture_Check) << "the menu navigation rests";
    Tap(vq::Key::E);
    EXPECT_EQ(controls.Listening_Action(), "");
    EXPECT_EQ(DESKTOP_INPUT_Script::Binding("reload"), "E");
    EXPECT_EQ(Key_Value(controls, "reload"), "E");
    EXPECT_FALSE(MENU_NAVIGATION_Script::Key_Capture_Check);

    // The field other names the action that held the key before, and other_now the key it receives
    // in exchange. Both are empty when the key was free, as with Backspace. Knife gives up F when
    // it takes E, so reload ends on F.
    struct Case {
        const char* action;
        vq::Key key;
        const char* other;
        const char* other_now;
        const char* message;
    };
    // Space presses the focused button and Backspace is the back key while the menus have the
    // keys: here they are just keys.
    for (Case c : {Case{"knife", vq::Key::E, "reload", "F", "Reload had that key and is now on F."},
                   Case{"auto", vq::Key::Space, "jump", "T", "Jump had that key and is now on T."},
                   Case{"health", vq::Key::Backspace, "", "", ""}}) {
        SCOPED_TRACE(c.action);
        Release(controls, std::string("Key_") + c.action + "_Button");
        Tap(c.key);
        // Extra frames let a late reaction show itself, such as the menu treating Space as a press
        // or Backspace as the way back.
        Frames(2);
        // Compares the address and stops on a difference, because the lines below go on using
        // controls, which must still be the open page.
        ASSERT_EQ(Find<DESKTOP_OPTIONS_UI_Script>(), &controls) << "the key did not close the page";
        EXPECT_EQ(DESKTOP_INPUT_Script::Binding(c.action), vq::KeyName(c.key));
        if (*c.other) {
            EXPECT_EQ(DESKTOP_INPUT_Script::Binding(c.other), c.other_now);
            EXPECT_EQ(Key_Value(controls, c.other), c.other_now);
        }
        EXPECT_EQ(controls.Message(), c.message);
        EXPECT_EQ(controls.Listening_Action(), "") << "nor start listening again";
    }

    // A mouse button takes a key too, and its click presses nothing.
    Release(controls, "Key_zoom_Button");
    vq::Input::PushMouseButton(vq::MouseButton::Left, true);
    Frames(1);
    // Sent while the mouse button is still down, right after the frame that captured it. Were it
    // taken as a normal press, the page would listen for zoom again, which the empty
    // Listening_Action below rules out.
    controls.Button_Up_Event("Key_zoom_Button");  // the button under the pointer, released
    vq::Input::PushMouseButton(vq::MouseButton::Left, false);
    Frames(1);
    // Fire was on MouseLeft and zoom on MouseRight, so taking the left button trades the two.
    EXPECT_EQ(DESKTOP_INPUT_Script::Binding("zoom"), "MouseLeft");
    EXPECT_EQ(DESKTOP_INPUT_Script::Binding("fire"), "MouseRight");
    EXPECT_EQ(controls.Listening_Action(), "");
    EXPECT_EQ(vq::settings::Get("bindings.fire"), "MouseRight") << "saved for the next start";
}

TEST_F(Desktop_Options, EscapeCancelsAndTheWheelIsRefusedToAHeldAction) {
    DESKTOP_OPTIONS_UI_Script& controls = Open_Page("Controls_Tab_Button");
    Release(controls, "Key_jump_Button");
    Back_Key();
    EXPECT_EQ(DESKTOP_INPUT_Script::Binding("jump"), "Space");
    EXPECT_EQ(controls.Message(), "Nothing changed.");
    EXPECT_EQ(Find<DESKTOP_OPTIONS_UI_Script>(), &controls) << "Escape only cancelled";

    Release(controls, "Key_fire_Button");
    // The wheel belongs to weapon_next. Fire must refuse it before any swap happens, so both
    // actions keep what they had.
    vq::Input::PushMouseWheel(1);
    Frames(1);
    EXPECT_EQ(DESKTOP_INPUT_Script::Binding("fire"), "MouseLeft");
    EXPECT_EQ(DESKTOP_INPUT_Script::Binding("weapon_next"), "Wheel");
    EXPECT_EQ(controls.Message(), "Fire needs a key that can be held, not the mouse wheel.");
    // Nor can a swap hand the wheel to a held action.
    Release(controls, "Key_weapon_next_Button");
    // MouseLeft belongs to fire. Accepting it for weapon_next would hand fire the wheel in
    // exchange, so the press is turned down and fire stays where it was.
    vq::Input::PushMouseButton(vq::MouseButton::Left, true);
    Frames(1);
    vq::Input::PushMouseButton(vq::MouseButton::Left, false);
    Frames(1);
    EXPECT_EQ(DESKTOP_INPUT_Script::Binding("fire"), "MouseLeft");
    EXPECT_EQ(controls.Message(), "Next Weapon needs a key that can be held, not the mouse wheel.");
    EXPECT_FALSE(vq::settings::Has("bindings.fire")) << "nothing saved";

    // The refusal has also ended the listening. Otherwise this Escape would only cancel, as the
    // first one in this test did, and the page would stay open.
    Back_Key();
    EXPECT_EQ(Find<DESKTOP_OPTIONS_UI_Script>(), nullptr) << "once nothing waits for a key, Escape goes back";
}

// Chooses the regional glyph set for a language index. The default serves Korean and also every
// language outside the three cases.
vq::CjkLanguage Cjk_Of(int language) {
    switch (static_cast<LANGUAGE_KIND>(language)) {
        case LANGUAGE_KIND::jp: return vq::CjkLanguage::Japanese;
        case LANGUAGE_KIND::zhhans: return vq::CjkLanguage::SimplifiedChinese;
        case LANGUAGE_KIND::zhhant: return vq::CjkLanguage::TraditionalChinese;
        default: return vq::CjkLanguage::Korean;
    }
}

TEST_F(Desktop_Options, EveryTextFitsItsBoxInEveryLanguage) {
    DESKTOP_OPTIONS_UI_Script& pages = Open_Page("Display_Tab_Button");
    Frames(60);  // opening animations end
    vq::FontLibrary& fonts = vq::FontLibrary::Shared();
    // The font library is shared, so its setting is remembered here and put back after the loop
    // for the tests that follow.
    const vq::CjkLanguage shipped = fonts.GetCjkLanguage();
    vq::settings::Set("bindings.health", "Backspace");  // the longest key name
    for (int language = 0; language < 15; ++language) {
        USER_SAVE_DATA_Script::i().Option_Language_Index = language;
        fonts.SetCjkLanguage(Cjk_Of(language));
        for (DESKTOP_PAGE page : {DESKTOP_PAGE::DISPLAY, DESKTOP_PAGE::CONTROLS, DESKTOP_PAGE::PAD}) {
            pages.Show_Page(page);
            Frames(1);
            // Each entry pairs a text's box with the words to measure in it, since the words need
            // not be the ones currently on the screen.
            std::vector<std::pair<const vq::UiText*, std::string>> texts;
            // Walks the tree with its own stack. Skipping an inactive object also skips everything
            // below it, so the two hidden pages are not measured.
            std::vector<const vq::Transform*> pending{&pages.transform()};
            while (!pending.empty()) {
                const vq::Transform* at = pending.back();
                pending.pop_back();
                if (!at->gameObject().activeInHierarchy()) continue;
                if (const vq::UiText* text = at->gameObject().GetComponent<vq::UiText>()) {
                    // For a labelled text the words come from the language table by index, so the
                    // result does not rest on the label having been refreshed since the language
                    // changed.
                    const LANGUAGE_Script* label = at->gameObject().GetComponent<LANGUAGE_Script>();
                    texts.emplace_back(text, label ? Link_Script::i().Text_Data(label->Text_Index) : text->text());
                }
                for (const vq::Transform* child : at->children()) pending.push_back(child);
            }
            if (page == DESKTOP_PAGE::CONTROLS) {
                // The longest things the page says under the keys.
                const vq::UiText* message = Object(pages, "Desktop_Card/Controls_Page/Message_Text")->GetComponent<vq::UiText>();
                // Two action names used as filling for the message patterns. Two of the patterns
                // take a name alone, the third takes a name and a key.
                const std::string next = Link_Script::i().Text_Data(20520), change = Link_Script::i().Text_Data(20141);
                for (int index : {21500, 21502})
                    texts.emplace_back(message, Link_Script::i().String_Format(Link_Script::i().Text_Data(index), next));
                texts.emplace_back(message, Link_Script::i().String_Format(Link_Script::i().Text_Data(21501), change, "Backspace"));
            }
            for (const auto& [text, words] : texts) {
                vq::TextStyle style;
                // Measured at the font size of the component itself, so a page that changes its
                // size changes the result too.
                style.size = text->fontSize();
                const vq::ScreenRect rect = text->gameObject().GetComponent<vq::UiRect>()->screenRect();
                const vq::Vec2 size = fonts.Measure(words, style, 0);
                // Two units of slack are allowed: in a box 100 wide a text of 102 passes and one
                // of 103 fails.
                EXPECT_LE(size.x, rect.width + 2) << language << " " << text->gameObject().name() << " \"" << words << "\" needs " << size.x
                                                  << " of " << rect.width;
            }
        }
    }
    fonts.SetCjkLanguage(shipped);
}

}  // namespace

// Menus with a game controller or the keyboard alone: the focus on the front panel's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/Button_Script.h"
#include "app/MENU_NAVIGATION_Script.h"
#include "app/OBJECT_SIBLING_Script.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"

namespace {

// A panel as screens write them: it hears its buttons by name and closes on the back key when
// it is the front one.
class Heard_Panel : public vq::Component {
public:
    // The message carries the button's name, and both kinds go into one list, so a test can check
    // the order of downs and ups as well as their targets.
    void Awake() override {
        OnMessage("Button_Down_Event", [this](const vq::Json& name) { events.push_back("down " + name.AsString()); });
        OnMessage("Button_Up_Event", [this](const vq::Json& name) { events.push_back("up " + name.AsString()); });
    }
    // The back key is polled, so a panel closes during a frame's update and not inside the key
    // push itself.
    void Update() override {
        if (OBJECT_SIBLING_Script::i().ESC_Key_Event(transform())) vq::World::Main().Destroy(&gameObject());
    }
    std::vector<std::string> events;
};

class Navigation : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        canvas = vq::World::Main().CreateObject("Canvas");
        canvas->AddComponent<vq::Canvas>();
        navigation = &MENU_NAVIGATION_Script::i();
    }

    // Anchors from 0 to 1 with no extra size stretch the panel over the whole canvas. A panel made
    // later lies in front of the earlier ones, which the dialog and back key tests rely on.
    Heard_Panel* Panel(const std::string& name) {
        vq::GameObject* panel = vq::World::Main().CreateObject(name, &canvas->transform());
        vq::UiRect* rect = panel->AddComponent<vq::UiRect>();
        rect->SetAnchors(vq::Vec2{0, 0}, vq::Vec2{1, 1});
        rect->SetSizeDelta(vq::Vec2{0, 0});
        return panel->AddComponent<Heard_Panel>();
    }

    /// A 160 x 80 button at `at` from the screen centre.
    static vq::GameObject* Button(Heard_Panel* panel, const std::string& name, vq::Vec2 at) {
        vq::GameObject* object = vq::World::Main().CreateObject(name, &panel->transform());
        object->AddComponent<vq::UiRect>()->SetSizeDelta(vq::Vec2{160, 80});
        object->transform().SetLocalPosition({at.x, at.y, 0});
        object->AddComponent<vq::UiImage>();
        // Ties the button to its panel, whose `events` list then receives the down and up
        // messages.
        object->AddComponent<Button_Script>()->Panel_Transform = &panel->gameObject();
        return object;
    }


    // The navigator keeps its focused button while the view is hidden, so both are asked; an empty
    // name means that no focus is shown.
    std::string Focused() const {
        vq::GameObject* focused = navigation->Focus_Navigator().focused();
        return navigation->Focus_View_Check() && focused ? focused->name() : "";
    }
    bool Highlight_Seen() const {
        vq::GameObject* highlight = navigation->Focus_Navigator().highlight();
        return highlight && highlight->activeInHierarchy();
    }

    vq::GameObject* canvas = nullptr;
    MENU_NAVIGATION_Script* navigation = nullptr;
};

TEST_F(Navigation, TheFocusShowsOnlyOnceThePadOrTheKeysAreUsedAndHidesOnThePointer) {
    Heard_Panel* panel = Panel("Home");
    Button(panel, "Left_Button", {-250, 0});
    Button(panel, "OK_Button", {0, 0});
    Button(panel, "Right_Button", {250, 0});
    Frames(2);
    EXPECT_EQ(Focused(), "");
    EXPECT_FALSE(Highlight_Seen());

    Tap(vq::PadButton::DPadRight);
    EXPECT_EQ(Focused(), "OK_Button") << "the first push shows the panel's default without moving";
    EXPECT_TRUE(Highlight_Seen());
    Tap(vq::PadButton::DPadRight);
    EXPECT_EQ(Focused(), "Right_Button");

    // Any pointer movement switches the view off, but the focused button is kept for the next key.
    vq::Input::PushMouseMove({100, 100}, {3, 0});
    Frames(1);
    EXPECT_EQ(Focused(), "");
    EXPECT_FALSE(Highlight_Seen()) << "a pointer player sees no focus";

    Tap(vq::Key::Left);
    EXPECT_EQ(Focused(), "Right_Button") << "the arrow keys show it again where it was";
    Tap(vq::Key::Left);
    EXPECT_EQ(Focused(), "OK_Button");

    vq::Input::PushTouch(1, vq::TouchPhase::Began, {20, 20});
    Frames(1);
    EXPECT_EQ(Focused(), "") << "a touch landing hides it too";
    // Ends the touch so that no finger is left down when the test finishes.
    vq::Input::PushTouch(1, vq::TouchPhase::Ended, {20, 20});
    Frames(1);
}

TEST_F(Navigation, AStickHeldToOneSideRepeatsAfterAPause) {
    Heard_Panel* panel = Panel("List");
    // Six buttons in a row from x = -500 to 500 in steps of 200, so one step to the side is one
    // entry.
    for (int n = 0; n < 6; ++n) Button(panel, "Entry_" + std::to_string(n), {-500.0f + 200.0f * static_cast<float>(n), 0});
    // This press only brings up the focus, on the left-most entry, and does not press it.
    Tap(vq::PadButton::South);
    ASSERT_EQ(Focused(), "Entry_0");
    vq::Input::PushPadAxis(0, vq::PadAxis::LeftX, 0.9f);
    Frames(1);
    EXPECT_EQ(Focused(), "Entry_1") << "leaning steps at once";
    // At 60 frames a second, 18 frames are 0.3 s, short of the 0.4 s pause. Eight more make 0.43 s
    // and give one repeat, and another seven make 0.55 s, past the next repeat at 0.52 s but
    // before the one at 0.64 s.
    Frames(18);
    EXPECT_EQ(Focused(), "Entry_1") << "held, it waits before repeating";
    Frames(8);
    EXPECT_EQ(Focused(), "Entry_2") << "after 0.4 s the first repeat";
    Frames(7);
    EXPECT_EQ(Focused(), "Entry_3") << "then one every 0.12 s";
    Frames(60);
    EXPECT_EQ(Focused(), "Entry_5") << "and it stops at the end of the row";
    // A lean of 0.3 to the left is too small to count, while 0.9 did; without such a limit a stick
    // slightly off centre would walk the list.
    vq::Input::PushPadAxis(0, vq::PadAxis::LeftX, -0.3f);
    Frames(60);
    EXPECT_EQ(Focused(), "Entry_5") << "a small lean moves nothing";
}

TEST_F(Navigation, SouthEnterAndSpacePressTheFocusedButtonAsATap) {
    Heard_Panel* panel = Panel("Home");
    Button(panel, "Shop_Button", {-200, 0});
    Button(panel, "Play_Button", {200, 0});
    Tap(vq::PadButton::South);
    EXPECT_TRUE(panel->events.empty()) << "the first press only shows the focus";
    Tap(vq::PadButton::South);
    Tap(vq::Key::Return);
    Tap(vq::PadButton::DPadLeft);
    Tap(vq::Key::Space);
    // Five taps follow the one that shows the focus, but only four press: South and Return on
    // Play, the move left adds nothing, then Space on Shop.
    EXPECT_EQ(panel->events, (std::vector<std::string>{"down Play_Button", "up Play_Button", "down Play_Button", "up Play_Button",
                                                       "down Shop_Button", "up Shop_Button"}));
}

TEST_F(Navigation, EastAndBackspaceAreTheBackKeyOfTheFrontPanel) {
    // Lambdas without captures convert to plain function pointers, which lets pad buttons and keys
    // share one table although Tap takes different types.
    struct Case { const char* name; void (*push)(); };
    for (Case c : {Case{"East", [] { Tap(vq::PadButton::East); }}, Case{"Backspace", [] { Tap(vq::Key::Backspace); }},
                   Case{"Escape", [] { Tap(vq::Key::Escape); }}, Case{"Start", [] { Tap(vq::PadButton::Start); }}}) {
        Heard_Panel* below = Panel("Below");
        Button(below, "Below_Button", {0, -200});
        // Held through a Ref, which turns false once the panel is destroyed; a raw pointer would
        // dangle after the push.
        vq::Ref<Heard_Panel> front = Panel("Front");
        Button(front.Get(), "Front_Button", {0, 0});
        // No focus is shown yet, so going back works on the first press, unlike South, which first
        // has to bring up the focus.
        c.push();
        Frames(1);
        EXPECT_FALSE(front) << c.name << " closes the front panel";
        EXPECT_NE(vq::World::Main().Find("Below"), nullptr) << c.name << " and only that one";
        // The lower panel is removed before the next round, so that a later search by name cannot
        // find one left from this round.
        vq::World::Main().Destroy(vq::World::Main().Find("Below"));
        Frames(1);
    }
}

TEST_F(Navigation, ANewFrontPanelTakesTheFocusAndGivesItBackWhenItCloses) {
    Heard_Panel* home = Panel("Home");
    Button(home, "Option_Button", {300, 250});
    Button(home, "Play_Button", {0, 0});
    Button(home, "Shop_Button", {0, -150});
    Tap(vq::PadButton::DPadUp);
    ASSERT_EQ(Focused(), "Play_Button") << "a button that says Play is the default";
    // Option_Button lies up and to the right of Play_Button, so a push also reaches a button that
    // is not straight above.
    Tap(vq::PadButton::DPadUp);
    ASSERT_EQ(Focused(), "Option_Button");

    vq::Ref<Heard_Panel> dialog = Panel("Dialog");
    Button(dialog.Get(), "No_Button", {-120, 0});
    Button(dialog.Get(), "Yes_Button", {120, 0});
    Frames(1);
    // The focus was already on show, so it moves to the new panel without another push and settles
    // on the Yes button, not the left one.
    EXPECT_EQ(Focused(), "Yes_Button");
    Tap(vq::PadButton::DPadLeft);
    EXPECT_EQ(Focused(), "No_Button");
    // Shop_Button lies below No_Button on the screen but belongs to Home, so the push finds
    // nothing and the focus stays.
    Tap(vq::PadButton::DPadDown);
    EXPECT_EQ(Focused(), "No_Button") << "the panel behind the dialog is out of reach";

    vq::World::Main().Destroy(&dialog->gameObject());
    Frames(2);
    // The panel's last focus is restored, not its default, which would be Play_Button.
    EXPECT_EQ(Focused(), "Option_Button") << "back where it was before the dialog";

    Heard_Panel* plain = Panel("Plain");
    Button(plain, "Low_Button", {-300, -200});
    Button(plain, "Top_Right_Button", {300, 200});
    // Ten units lower than the right button and made last, yet chosen: a small difference in
    // height does not outweigh being further left.
    Button(plain, "Top_Left_Button", {-300, 190});
    Frames(1);
    EXPECT_EQ(Focused(), "Top_Left_Button") << "without a named default the top-left-most";
}

TEST_F(Navigation, HiddenAndCoveredButtonsAreSkipped) {
    Heard_Panel* panel = Panel("Shop");
    Button(panel, "A_Button", {-400, 0});
    Button(panel, "Hidden_Button", {-200, 0})->SetActive(false);
    Button(panel, "Covered_Button", {0, 0});
    // Made after Covered_Button and larger than it, 200 x 200 against 160 x 80, so it hides the
    // button completely. It ends at x = 100, while B_Button begins at 120 and stays free.
    vq::GameObject* cover = vq::World::Main().CreateObject("Cover", &panel->transform());
    cover->AddComponent<vq::UiRect>()->SetSizeDelta(vq::Vec2{200, 200});
    cover->AddComponent<vq::UiImage>();
    Button(panel, "B_Button", {200, 0});
    Tap(vq::PadButton::DPadRight);
    ASSERT_EQ(Focused(), "A_Button");
    Tap(vq::PadButton::DPadRight);
    EXPECT_EQ(Focused(), "B_Button");
    cover->SetActive(false);
    Frames(1);
    Tap(vq::PadButton::DPadLeft);
    EXPECT_EQ(Focused(), "Covered_Button") << "uncovered, it can be reached";
    // Deactivated while it holds the focus, so the navigation must drop it within a frame and
    // choose again.
    vq::World::Main().Find("Covered_Button")->SetActive(false);
    Frames(1);
    EXPECT_EQ(Focused(), "A_Button") << "a focused button that goes away hands the focus to the default";
}

}  // namespace

/*
 * Drives the small scripts behind the screens through real frames, with touches and keys pushed
 * into the input queue, and checks what the player would see or hear. Plumbing builds a canvas,
 * and its helpers hang panels and buttons under it; a button sends its events to the panel set as
 * its Panel_Transform, where Test_Panel records them in order. Tweens adds an animated element to
 * the same canvas. Input takes effect only when a frame runs, so each push is followed by Frames
 * before anything is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/Button_Script.h"
#include "app/FPS_VIEW_Script.h"
#include "app/LANGUAGE_Script.h"
#include "app/Link_Script.h"
#include "app/OBJECT_SIBLING_Script.h"
#include "app/SIZE_DELTA_Script.h"
#include "app/SoundManager.h"
#include "app/Tween_Effect_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "platform/components/AudioSourceComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

namespace {

// A panel's controller as screens write it: it hears its buttons by name, and closes on the
// back key when it is the front panel.
class Test_Panel : public vq::Component {
public:
    // The payload of each message is the button's object name, so an entry such as "down
    // OK_Button" tells both what happened and to whom.
    void Awake() override {
        OnMessage("Button_Down_Event", [this](const vq::Json& name) { events.push_back("down " + name.AsString()); });
        OnMessage("Button_Up_Event", [this](const vq::Json& name) { events.push_back("up " + name.AsString()); });
        OnMessage("Button_Cancel_Event", [this](const vq::Json& name) { events.push_back("cancel " + name.AsString()); });
    }
    void Update() override {
        // Each panel asks on its own every frame, and the sibling script decides which of them
        // gets a yes. The panel then destroys its own object, which is gone by the time the frame
        // has ended.
        if (OBJECT_SIBLING_Script::i().ESC_Key_Event(transform())) vq::World::Main().Destroy(&gameObject());
    }
    std::vector<std::string> events;
};

// Holds the canvas that the helpers use as parent, so SetUp must have run before Panel is called.
class Plumbing : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        canvas = vq::World::Main().CreateObject("Canvas");
        canvas->AddComponent<vq::Canvas>();
    }

    vq::GameObject* Panel(const std::string& name) {
        vq::GameObject* panel = vq::World::Main().CreateObject(name, &canvas->transform());
        vq::UiRect* rect = panel->AddComponent<vq::UiRect>();
        // Anchors at opposite corners with a zero size delta stretch the panel over the whole
        // canvas. A panel made later becomes a later sibling, which puts it in front.
        rect->SetAnchors(vq::Vec2{0, 0}, vq::Vec2{1, 1});
        rect->SetSizeDelta(vq::Vec2{0, 0});
        panel->AddComponent<Test_Panel>();
        return panel;
    }

    /// A 200 x 100 button in the middle of the screen.
    Button_Script* Button(vq::GameObject* panel, const std::string& name, SOUND_BUTTON_TYPE sound) {
        vq::GameObject* object = vq::World::Main().CreateObject(name, &panel->transform());
        object->AddComponent<vq::UiRect>()->SetSizeDelta(vq::Vec2{200, 100});
        object->AddComponent<vq::UiImage>();
        Button_Script* button = object->AddComponent<Button_Script>();
        // The panel is both the parent and the receiver of the button's messages. Without this
        // link the listener would record nothing.
        button->Panel_Transform = panel;
        button->Sound_Button_Type = sound;
        button->Sound_Index = 1;
        return button;
    }

    // The same finger number is used for each phase, so Began, Moved and Ended form one touch. The
    // frame after the push lets the button react before the caller checks it.
    static void Touch(vq::TouchPhase phase, vq::Vec2 at) {
        vq::Input::PushTouch(1, phase, at);
        Frames(1);
    }

    // Clicks go through the one shared effect source, so this tells that some effect is playing,
    // not which button caused it.
    static bool Click_Playing() { return SoundManager::i().Audio_Source_Effect->IsPlaying(); }

    static const vq::Vec2 Centre;
    vq::GameObject* canvas = nullptr;
};

// The middle of a 1280 x 720 screen, where Button places its rectangle.
const vq::Vec2 Plumbing::Centre{640, 360};

TEST_F(Plumbing, ButtonsReportByNameAndClickOnRelease) {
    vq::GameObject* panel = Panel("Shop_Panel");
    Button(panel, "OK_Button", SOUND_BUTTON_TYPE::UP_EVENT);
    Frames(1);
    Test_Panel* listener = panel->GetComponent<Test_Panel>();

    Touch(vq::TouchPhase::Began, Centre);
    EXPECT_EQ(listener->events, (std::vector<std::string>{"down OK_Button"}));
    // The silence has to be checked before the release, because afterwards the click is expected
    // to be playing.
    EXPECT_FALSE(Click_Playing()) << "an UP_EVENT button is silent on press";
    Touch(vq::TouchPhase::Ended, Centre);
    EXPECT_EQ(listener->events, (std::vector<std::string>{"down OK_Button", "up OK_Button"}));
    EXPECT_TRUE(Click_Playing());
}

TEST_F(Plumbing, ADraggedTouchSendsNoUpEventAndNoSoundOnlyTheCancel) {
    vq::GameObject* panel = Panel("Stage_Panel");
    Button(panel, "Stage_Button", SOUND_BUTTON_TYPE::UP_EVENT);
    Frames(1);
    Touch(vq::TouchPhase::Began, Centre);
    // The button reaches 100 to each side of the centre, so 300 to the right is well outside it.
    // The finger then lifts at that same place, which must count as a cancel and not as an up.
    Touch(vq::TouchPhase::Moved, Centre + vq::Vec2{300, 0});
    Touch(vq::TouchPhase::Ended, Centre + vq::Vec2{300, 0});
    EXPECT_EQ(panel->GetComponent<Test_Panel>()->events, (std::vector<std::string>{"down Stage_Button", "cancel Stage_Button"}));
    EXPECT_FALSE(Click_Playing());
}

TEST_F(Plumbing, PressSoundsRenamesAndShrinking) {
    vq::GameObject* panel = Panel("Menu_Panel");
    Button_Script* button = Button(panel, "Old_Name", SOUND_BUTTON_TYPE::DOWN_EVENT);
    // The rename comes before the touch, and the events are expected to carry the new name, so the
    // name must not be one remembered from creation.
    button->Change_OJ_Name("New_Name");
    button->Button_Down_Ani_Use = true;
    Frames(1);
    Touch(vq::TouchPhase::Began, Centre);
    EXPECT_TRUE(Click_Playing()) << "a DOWN_EVENT button clicks on press";
    EXPECT_TRUE(button->Pointer_Down_Check);
    // The scale moves over several frames, so thirty are run before the end value is compared, and
    // thirty more after the release for the way back.
    Frames(30);
    EXPECT_NEAR(button->transform().localScale().x, Button_Script::Pressed_Scale, 1e-3);
    Touch(vq::TouchPhase::Ended, Centre);
    Frames(30);
    EXPECT_NEAR(button->transform().localScale().x, 1.0f, 1e-3);
    EXPECT_FALSE(button->Pointer_Down_Check);
    EXPECT_EQ(panel->GetComponent<Test_Panel>()->events, (std::vector<std::string>{"down New_Name", "up New_Name"}));
}

TEST_F(Plumbing, TheBackKeyClosesOnlyTheFrontPanelEachFrame) {
    vq::GameObject* lower = Panel("Lower_Panel");
    vq::GameObject* upper = Panel("Upper_Panel");
    Frames(1);
    // These references turn false once their object is destroyed. The raw pointers would dangle
    // and could not be tested.
    vq::Ref<vq::GameObject> lowerRef(lower), upperRef(upper);

    vq::Input::PushKey(vq::Key::Escape, true);
    Frames(1);
    EXPECT_FALSE(upperRef) << "the front panel closes";
    EXPECT_TRUE(lowerRef) << "the one behind stays this frame";
    Frames(1);
    EXPECT_TRUE(lowerRef) << "a held key is no new press";

    // Only the change from up to down counts as a press, so the key is released for a frame before
    // the second press can close the remaining panel.
    vq::Input::PushKey(vq::Key::Escape, false);
    Frames(1);
    vq::Input::PushKey(vq::Key::Escape, true);
    Frames(1);
    EXPECT_FALSE(lowerRef);
}

TEST_F(Plumbing, NoPanelAnswersTheBackKeyUnderASpinnerAndAskingKeepsTheOrder) {
    vq::GameObject* first = Panel("First_Panel");
    vq::GameObject* second = Panel("Second_Panel");
    // The spinner joins the canvas as a third child, in front of both panels.
    Link_Script::i().Loading_Rotate(true);
    Frames(1);
    vq::Input::PushKey(vq::Key::Escape, true);
    Frames(1);
    // Two panels and the spinner make three, so the press closed nothing. The indexes 0 and 1
    // below show that asking about the key did not reorder the panels either.
    ASSERT_EQ(canvas->transform().childCount(), 3);
    EXPECT_EQ(first->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(second->transform().GetSiblingIndex(), 1);

    // True moves the object to the last place, index 2 of three, where it is in front; false moves
    // it to index 0, behind the others.
    OBJECT_SIBLING_Script::i().OJ_View(first->transform(), true);
    EXPECT_EQ(first->transform().GetSiblingIndex(), 2);
    OBJECT_SIBLING_Script::i().OJ_View(first->transform(), false);
    EXPECT_EQ(first->transform().GetSiblingIndex(), 0);
}

// Builds an element with two effects of different length: a move that ends after half a second and
// a scale that loops until it is stopped.
class Tweens : public Plumbing {
protected:
    Tween_Effect_Script* Effect(Tween_Control control) {
        vq::GameObject* element = vq::World::Main().CreateObject("Coin_Img", &canvas->transform());
        // The element stays hidden while the fields are filled in, because showing it is what
        // applies the start values and, for COMPONENT control, starts the tweens. Shown earlier,
        // it would run with unset values.
        element->SetActive(false);
        Tween_Effect_Script* effect = element->AddComponent<Tween_Effect_Script>();
        effect->Control_Kind = control;
        effect->Move_On = true;
        effect->Move_Start_Pos = vq::Vec2{0, -50};
        effect->Move_End_Pos = vq::Vec2{0, 50};
        effect->Move_Time = 0.5f;
        effect->Scale_On = true;
        effect->Scale_Start_Size = vq::Vec2{0.5f, 0.5f};
        effect->Scale_End_Size = vq::Vec2{1, 1};
        effect->Scale_Time = 0.5f;
        effect->Scale_Play_Type = Tween_PlayType::LOOP;
        effect->Scale_EaseType = "PingPong";
        element->SetActive(true);
        return effect;
    }
};

TEST_F(Tweens, AnElementThatShowsAgainRestartsFromItsStartValues) {
    Tween_Effect_Script* effect = Effect(Tween_Control::COMPONENT);
    vq::GameObject& element = effect->gameObject();
    EXPECT_TRUE(effect->is_Tween());
    Frames(15);
    EXPECT_GT(element.transform().localPosition().y, -50.0f);

    element.SetActive(false);
    EXPECT_EQ(element.transform().localPosition(), (vq::Vec3{0, -50, 0}));
    // The start size has only two components, so the z scale comes out as 0, not 1.
    EXPECT_EQ(element.transform().localScale(), (vq::Vec3{0.5f, 0.5f, 0}));
    EXPECT_FALSE(effect->is_Tween());

    element.SetActive(true);
    EXPECT_TRUE(effect->is_Tween());
    // Sixty frames outlast the 0.5 second move, leaving the loop as the one tween still running.
    Frames(60);
    EXPECT_FLOAT_EQ(element.transform().localPosition().y, 50.0f) << "the move plays once";
    EXPECT_TRUE(effect->is_Tween()) << "the looping scale goes on";
    effect->Tween_Stop();
    EXPECT_FALSE(effect->is_Tween());
    EXPECT_EQ(element.transform().localPosition(), (vq::Vec3{0, -50, 0}));
}

TEST_F(Tweens, CodeControlledEffectsWaitToBeAsked) {
    Tween_Effect_Script* effect = Effect(Tween_Control::CODE);
    EXPECT_FALSE(effect->is_Tween());
    // CODE control still puts the element at its start position when it shows; only the running
    // waits for Tween_Start.
    EXPECT_EQ(effect->transform().localPosition(), (vq::Vec3{0, -50, 0}));
    effect->Tween_Start();
    EXPECT_TRUE(effect->is_Tween());
    Frames(10);
    // Start_Init in mid move both stops the tweens and returns the element to its start values.
    effect->Start_Init();
    EXPECT_FALSE(effect->is_Tween());
    EXPECT_EQ(effect->transform().localPosition(), (vq::Vec3{0, -50, 0}));
}

TEST_F(Plumbing, LabelsFillFromTheTableWhenTheyShow) {
    auto label = [this](const char* name, int index) {
        vq::GameObject* object = vq::World::Main().CreateObject(name, &canvas->transform());
        // The label is hidden until Text_Index is set, since the text is looked up at the moment
        // of showing.
        object->SetActive(false);
        object->AddComponent<vq::UiText>()->SetText("Authored");
        object->AddComponent<LANGUAGE_Script>()->Text_Index = index;
        return object;
    };
    Link_Script::i();
    USER_SAVE_DATA_Script::i().Option_Language_Index = 0;
    // An index of -1 means no table entry, so the authored text stays.
    vq::GameObject* fixed = label("Fixed_Text", -1);
    vq::GameObject* ok = label("OK_Text", 20000);
    fixed->SetActive(true);
    ok->SetActive(true);
    EXPECT_EQ(fixed->GetComponent<vq::UiText>()->text(), "Authored");
    EXPECT_EQ(ok->GetComponent<vq::UiText>()->text(), "OK");

    USER_SAVE_DATA_Script::i().Option_Language_Index = 1;
    EXPECT_EQ(ok->GetComponent<vq::UiText>()->text(), "OK") << "a language change shows at the next showing";
    ok->SetActive(false);
    ok->SetActive(true);
    EXPECT_EQ(ok->GetComponent<vq::UiText>()->text(), Link_Script::i().Text_Data(20000));
    // Guards the line above: if both languages had the same text, the comparison with the table
    // would prove nothing.
    EXPECT_NE(ok->GetComponent<vq::UiText>()->text(), "OK");
}

TEST_F(Plumbing, ReseatingPutsAnObjectOnTheCanvasKeepingItsSize) {
    vq::GameObject* holder = vq::World::Main().CreateObject("Holder");
    // The parent's scale of 2 and the panel's own offset are there to be undone. After reseating,
    // position is zero and scale is one, while the size delta of 300 x 200 is untouched.
    holder->transform().SetLocalScale(vq::Vec3{2, 2, 2});
    vq::GameObject* panel = vq::World::Main().CreateObject("Popup_Panel", &holder->transform());
    panel->transform().SetLocalPosition(vq::Vec3{30, 40, 0});
    panel->AddComponent<vq::UiRect>()->SetSizeDelta(vq::Vec2{300, 200});
    panel->AddComponent<SIZE_DELTA_Script>();
    Frames(1);
    EXPECT_EQ(panel->transform().parent(), &canvas->transform());
    EXPECT_EQ(panel->transform().localPosition(), (vq::Vec3{0, 0, 0}));
    EXPECT_EQ(panel->transform().localScale(), (vq::Vec3{1, 1, 1}));
    EXPECT_EQ(panel->GetComponent<vq::UiRect>()->sizeDelta(), (vq::Vec2{300, 200}));
}

TEST_F(Plumbing, FrameRateShowsOncePerSecondCountingTheFrameThatCrossedIt) {
    struct Case {
        float dt;
        int framesToFirst;
        const char* shown;
    };
    // Steps of 0.3 add up to 0.9 after three frames and 1.2 after four, so the fourth is counted
    // and "Fps : 4" shows. Steps of 0.25 and 0.5 land exactly on one second, which already counts
    // as reached.
    for (const Case& c : std::vector<Case>{{0.25f, 4, "Fps : 4"}, {0.3f, 4, "Fps : 4"}, {0.5f, 2, "Fps : 2"}}) {
        vq::GameObject* object = vq::World::Main().CreateObject("Fps_View");
        vq::UiText* text = object->AddComponent<vq::UiText>();
        FPS_VIEW_Script* fps = object->AddComponent<FPS_VIEW_Script>();
        fps->Fps_Text = text;
        // One frame short of the second, the label must still be empty.
        Frames(c.framesToFirst - 1, c.dt);
        EXPECT_EQ(text->text(), "") << c.dt;
        Frames(1, c.dt);
        EXPECT_EQ(text->text(), c.shown) << c.dt;
        EXPECT_EQ(fps->Fps_Count, 0);
        // In the 0.3 case 0.2 seconds are left over; they are not carried into the next count.
        EXPECT_EQ(fps->Fps_Time, 0.0f) << "the time past the second is dropped";
        // Removed at once, so that a counter from one case does not run on during the next.
        vq::World::Main().DestroyImmediate(object);
    }
}

}  // namespace

/*
 * Checks which object a touch lands on and which events it then hears. Recorders on the objects
 * write every event into one shared list, so a test can compare the order across objects as well
 * as the events themselves. Touches are queued as input and handled when a frame runs, while
 * UiEvents can hit-test or press directly. Tests that loop over cases rebuild the scene after each
 * one, which also empties the list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEvents.h"

using namespace vq;

namespace {

// Shared by all recorders, so events of different objects keep their relative order. It outlives
// the fixture objects, so SetUp must clear it.
std::vector<std::string> gHeard;

// Notes every pointer event as "<object>:<event>".
class Recorder : public Component, public PointerHandler {
public:
    // Returned by takesDrags. While false, a drag starting here is offered to a parent that takes
    // drags.
    bool drags = false;
    int lastFinger = 0;
    // Optional hook run during the press, for tests that change the scene from inside an event.
    std::function<void()> onDown;

    void OnPointerDown(const PointerEvent& e) override {
        // Noted before the hook runs, since the hook may destroy this object and Note reads its
        // name.
        Note("down", e);
        if (onDown) onDown();
    }
    void OnPointerUp(const PointerEvent& e) override {
        // The two flags are independent: a release can be "up dragged over" when the finger moved
        // far but stayed on the element, or "up off" when it left within the threshold.
        Note(std::string("up") + (e.dragging ? " dragged" : "") + (e.overPressed ? " over" : " off"), e);
    }
    void OnPointerClick(const PointerEvent& e) override { Note("click", e); }
    void OnBeginDrag(const PointerEvent& e) override { Note("begin", e); }
    void OnDrag(const PointerEvent& e) override { Note("drag", e); }
    void OnEndDrag(const PointerEvent& e) override { Note("end", e); }
    bool takesDrags() const override { return drags; }

private:
    void Note(const std::string& what, const PointerEvent& e) {
        lastFinger = e.fingerId;
        gHeard.push_back(gameObject().name() + ":" + what);
    }
};

using Heard = std::vector<std::string>;

class Pointers : public vq::test::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        gHeard.clear();
    }
    Recorder* Listen(GameObject* o) { return o->AddComponent<Recorder>(); }
    // The threshold lives on a component in the scene, so each call adds an object and a rebuilt
    // scene needs the call again.
    void SetThreshold(int pixels) {
        World::Main().CreateObject("EventSystem")->AddComponent<EventSystem>()->SetPixelDragThreshold(pixels);
    }
    const Vec2 centre{640, 360};
};

TEST_F(Pointers, TheFrontMostActiveTargetIsHit) {
    struct Case {
        const char* what;
        std::function<void(Pointers&, GameObject* back, GameObject* front)> arrange;
        const char* expected;  // nullptr: nothing
        Vec2 at{640, 360};
    };
    const Case cases[] = {
        {"the later sibling is drawn over the earlier", [](Pointers&, GameObject*, GameObject*) {}, "Front"},
        {"moved to the back", [](Pointers&, GameObject*, GameObject* f) { f->transform().SetAsFirstSibling(); }, "Back"},
        {"an inactive element is skipped", [](Pointers&, GameObject*, GameObject* f) { f->SetActive(false); }, "Back"},
        {"a graphic that is no raycast target lets touches through",
         [](Pointers&, GameObject*, GameObject* f) { f->GetComponent<UiImage>()->SetRaycastTarget(false); }, "Back"},
        {"a disabled graphic is not hit",
         [](Pointers&, GameObject*, GameObject* f) { f->GetComponent<UiImage>()->SetEnabled(false); }, "Back"},
        {"a child lies over its parent",
         [](Pointers& t, GameObject* b, GameObject* f) {
             // With Front left in place it would cover the child too, as the next case shows.
             f->transform().SetAsFirstSibling();
             t.Panel("Child", {0, 0}, {50, 50}, b);
         },
         "Child"},
        {"a later sibling lies over the children of an earlier one",
         [](Pointers& t, GameObject* b, GameObject*) { t.Panel("Child", {0, 0}, {50, 50}, b); }, "Front"},
        {"a canvas of higher sort order lies over a lower one made before it",
         [](Pointers& t, GameObject*, GameObject*) {
             // The second canvas is made later but gets the lower order, so sort order must win
             // over creation order.
             t.canvas->SetSortOrder(2);
             GameObject* other = World::Main().CreateObject("Other canvas");
             other->AddComponent<Canvas>()->SetSortOrder(1);
             t.Panel("Behind", {0, 0}, {50, 50}, other);
         },
         "Front"},
        {"a canvas of higher sort order made later",
         [](Pointers& t, GameObject*, GameObject*) {
             GameObject* other = World::Main().CreateObject("Overlay");
             other->AddComponent<Canvas>()->SetSortOrder(5);
             t.Panel("Spinner", {0, 0}, {50, 50}, other);
         },
         "Spinner"},
        {"a disabled canvas takes no touches", [](Pointers& t, GameObject*, GameObject*) { t.canvas->SetEnabled(false); },
         nullptr},
        {"outside every element", [](Pointers&, GameObject*, GameObject*) {}, nullptr, {5, 5}},
        {"inside the back one only", [](Pointers&, GameObject*, GameObject*) {}, "Back", {460, 360}},
    };
    for (const Case& c : cases) {
        GameObject* back = Panel("Back", {0, 0}, {400, 400});
        // Back spans x 440..840 and Front 540..740, so (460, 360) touches Back alone, (5, 5)
        // neither, and the default point both.
        GameObject* front = Panel("Front", {0, 0}, {200, 200});
        c.arrange(*this, back, front);
        GameObject* hit = UiEvents::HitTest(c.at);
        EXPECT_EQ(hit ? hit->name() : std::string("nothing"), c.expected ? c.expected : "nothing") << c.what;
        // Cases reorder siblings, add canvases or switch the canvas off, so everything is dropped
        // and SetUp builds a new canvas for the next case.
        World::Main().Clear();
        SetUp();
    }
}

TEST_F(Pointers, APressMovedPastTheThresholdIsADragAndNotAClick) {
    struct Case {
        const char* what;
        int threshold;
        float moved;
        bool listTakesDrags;
        Heard expected;
    };
    const Case cases[] = {
        {"a still tap", 10, 0, false, {"Button:down", "Button:up over", "Button:click"}},
        {"a wobble within the threshold", 10, 9, false, {"Button:down", "Button:up over", "Button:click"}},
        {"just past the threshold", 10, 11, false, {"Button:down", "Button:up dragged over"}},
        {"a scene's larger threshold", 62, 40, false, {"Button:down", "Button:up over", "Button:click"}},
        {"the drag goes to the list holding the button", 10, 30, true,
         {"Button:down", "List:begin", "List:drag", "List:drag", "Button:up dragged over", "List:end"}},
    };
    for (const Case& c : cases) {
        SetThreshold(c.threshold);
        GameObject* list = Panel("List", {0, 0}, {600, 400});
        // The button's own recorder leaves drags false, so the drag passes up to the list while
        // the press and release stay with the button.
        Listen(list)->drags = c.listTakesDrags;
        Listen(Panel("Button", {0, 0}, {200, 100}, list));
        // The finger moves in two equal steps. For 30 pixels the first step, 15, already passes
        // the threshold of 10 and gives begin and drag, and the second gives another drag. For 11
        // the first step is 5.5, so only the second passes.
        Swipe(centre, {centre + Vec2{c.moved / 2, 0}, centre + Vec2{c.moved, 0}});
        EXPECT_EQ(gHeard, c.expected) << c.what;
        // Calling TearDown and then SetUp keeps the pairs even, as the test framework calls
        // TearDown once more at the end.
        TearDown();
        SetUp();
    }
}

TEST_F(Pointers, AReleaseOffThePressedElementIsNoClick) {
    // The finger moves 400 pixels. With a threshold of 10 that is a drag; with 1000 it is not, and
    // only leaving the button prevents the click.
    for (int threshold : {10, 1000}) {
        SetThreshold(threshold);
        Listen(Panel("Button", {0, 0}, {200, 100}));
        Listen(Panel("Elsewhere", {400, 0}, {200, 100}));
        Swipe(centre, {{1040, 360}});
        // Elsewhere lies under the release but hears nothing, because the up goes to the object
        // that was pressed.
        Heard expected = threshold == 10 ? Heard{"Button:down", "Button:up dragged off"} : Heard{"Button:down", "Button:up off"};
        EXPECT_EQ(gHeard, expected) << "threshold " << threshold;
        TearDown();
        SetUp();
    }
}

TEST_F(Pointers, TheMouseIsFingerMinusOneWhenNoTouchesCome) {
    Recorder* r = Listen(Panel("Button", {0, 0}, {200, 100}));
    // The button event carries no position of its own, so the pointer has to be moved there first.
    Input::PushMouseMove(centre, {});
    Input::PushMouseButton(MouseButton::Left, true);
    Frame();
    Input::PushMouseButton(MouseButton::Left, false);
    Frame();
    EXPECT_EQ(gHeard, (Heard{"Button:down", "Button:up over", "Button:click"}));
    EXPECT_EQ(r->lastFinger, -1);
}

TEST_F(Pointers, FingersAreTrackedApartAndATapBetweenFramesCounts) {
    Listen(Panel("Left", {-300, 0}, {200, 100}));
    Listen(Panel("Right", {300, 0}, {200, 100}));
    Input::PushTouch(0, TouchPhase::Began, {340, 360});
    Input::PushTouch(1, TouchPhase::Began, {940, 360});
    Input::PushTouch(3, TouchPhase::Began, {640, 600});
    Frame();
    UiPointerInput& pointers = UiSystem::Instance().pointers();
    EXPECT_EQ(pointers.PressedBy(0)->name(), "Left");
    EXPECT_EQ(pointers.PressedBy(1)->name(), "Right");
    EXPECT_EQ(pointers.PressedBy(3), nullptr) << "on no element";
    // Fingers lift in a different order from the one they came down in, so each release must be
    // matched to its press by finger id.
    Touch(TouchPhase::Ended, {640, 600}, 3);
    Touch(TouchPhase::Ended, {940, 360}, 1);
    Touch(TouchPhase::Ended, {340, 360}, 0);
    // Down and up between two frames.
    Input::PushTouch(2, TouchPhase::Began, {940, 360});
    // Both phases wait in the queue for the same frame; keeping just the latest state of a finger
    // would lose this tap.
    Input::PushTouch(2, TouchPhase::Ended, {940, 360});
    Frame();
    EXPECT_EQ(gHeard, (Heard{"Left:down", "Right:down", "Right:up over", "Right:click", "Left:up over", "Left:click",
                             "Right:down", "Right:up over", "Right:click"}));
}

TEST_F(Pointers, APanelClosedByItsPressHearsNothingMore) {
    GameObject* panel = Panel("Panel", {0, 0}, {200, 100});
    Listen(panel)->onDown = [panel] { World::Main().Destroy(panel); };
    Touch(TouchPhase::Began, centre);
    // The finger stays within the panel's old area, x 540..740, so a panel that still existed
    // would have heard its release.
    Touch(TouchPhase::Moved, centre + Vec2{50, 0});
    Touch(TouchPhase::Ended, centre + Vec2{50, 0});
    EXPECT_EQ(gHeard, (Heard{"Panel:down"}));
}

TEST_F(Pointers, PressObjectGoesThroughTheHitTest) {
    GameObject* button = Panel("Button", {0, 0}, {200, 100});
    Listen(button);
    GameObject* label = Panel("Label", {0, 0}, {100, 40}, button);
    // The label has no handler, so the press passes up to its parent button and still counts as a
    // success.
    EXPECT_TRUE(UiEvents::PressObject(*label));
    EXPECT_EQ(gHeard, (Heard{"Button:down", "Button:up over", "Button:click"}));

    gHeard.clear();
    GameObject* cover = Panel("Cover", {0, 0}, {400, 400});
    Listen(cover);
    // The tap really is sent and Cover, drawn later, receives all of it; the result is false
    // because the button was not the one reached.
    EXPECT_FALSE(UiEvents::PressObject(*button));
    EXPECT_EQ(gHeard, (Heard{"Cover:down", "Cover:up over", "Cover:click"}));
}

TEST_F(Pointers, ButtonsTellTheirListeners) {
    auto* button = Panel("Button", {0, 0}, {200, 100})->AddComponent<UiButton>();
    Heard told;
    button->AddPressListener([&](const PointerEvent&) { told.push_back("press"); });
    button->AddReleaseListener([&](const PointerEvent& e) { told.push_back(e.dragging ? "release dragged" : "release"); });
    button->AddClickListener([&](const PointerEvent&) { told.push_back("click"); });

    Touch(TouchPhase::Began, centre);
    EXPECT_TRUE(button->pressed());
    Touch(TouchPhase::Ended, centre);
    EXPECT_FALSE(button->pressed());
    // The release at x 700 is still over the button, which ends at 740, so it is the drag that
    // stops the click.
    Swipe(centre, {centre + Vec2{60, 0}});
    button->SetInteractable(false);
    // A button that is not interactable adds nothing to the list, not even a press.
    Swipe(centre, {});
    EXPECT_EQ(told, (Heard{"press", "release", "click", "press", "release dragged"}));
}

}  // namespace

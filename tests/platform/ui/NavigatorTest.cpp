/*
 * Checks moving a focus between buttons by direction, from plain rectangle searches up to a
 * highlight drawn in the scene. The search tests need no scene and work on indices into a list of
 * rectangles. The fixture tests collect the buttons a tap can reach, hand them to the navigator as
 * targets, and then move, press or draw the focus. Targets are a list taken at one moment, so a
 * test that hides a button collects and sets them again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiNavRepeat.h"
#include "platform/ui/UiNavigator.h"
#include "platform/ui/UiText.h"

using namespace vq;

namespace {

// Nine 100 x 100 rectangles, 20 apart, numbered in reading order:
//   0 1 2
//   3 4 5
//   6 7 8
std::vector<ScreenRect> Grid() {
    std::vector<ScreenRect> rects;
    // Y grows upward, so later rows get smaller y values: 500, 380, 260. The index is row * 3 +
    // column.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            rects.push_back({100.0f + 120.0f * static_cast<float>(column), 500.0f - 120.0f * static_cast<float>(row), 100, 100});
    return rects;
}

TEST(NavigatorSearch, TheNeighbourInAGridIsTheAdjacentOneAndTheEdgesStop) {
    struct Case { std::size_t from; NavDirection direction; std::optional<std::size_t> to; };
    const std::vector<ScreenRect> grid = Grid();
    // An edge gives no result rather than wrapping round to the other side.
    for (Case c : {Case{4, NavDirection::Up, 1}, Case{4, NavDirection::Down, 7}, Case{4, NavDirection::Left, 3},
                   Case{4, NavDirection::Right, 5}, Case{0, NavDirection::Right, 1}, Case{2, NavDirection::Down, 5},
                   Case{6, NavDirection::Up, 3}, Case{8, NavDirection::Left, 7}, Case{0, NavDirection::Up, std::nullopt},
                   Case{0, NavDirection::Left, std::nullopt}, Case{8, NavDirection::Right, std::nullopt},
                   Case{8, NavDirection::Down, std::nullopt}})
        EXPECT_EQ(UiNavigator::Neighbour(grid, c.from, c.direction), c.to) << "from " << c.from << " way " << static_cast<int>(c.direction);
}

TEST(NavigatorSearch, ALevelNeighbourBeatsACloserDiagonalAndFarOffAnglesAreNeverTaken) {
    // From A, B lies level but far to the right, C close but above and to the right.
    std::vector<ScreenRect> rects{{0, 0, 100, 100}, {600, 0, 100, 100}, {150, 130, 100, 100}};
    // Centre to centre, B is 600 along and 0 across, C 150 along and 130 across. C is near enough
    // in angle to be a candidate but loses for being off the line.
    EXPECT_EQ(UiNavigator::Neighbour(rects, 0, NavDirection::Right), 1u);
    EXPECT_EQ(UiNavigator::Neighbour(rects, 0, NavDirection::Up), 2u);
    // Above but far to one side: more than three times as far across as along is out of reach.
    std::vector<ScreenRect> steep{{0, 0, 100, 100}, {700, 150, 100, 100}};
    // Between centres the other rectangle is 150 up but 700 across, beyond the limit of 3 * 150 =
    // 450. Seen to the right the same offset is 700 along and 150 across, well within reach.
    EXPECT_EQ(UiNavigator::Neighbour(steep, 0, NavDirection::Up), std::nullopt);
    EXPECT_EQ(UiNavigator::Neighbour(steep, 0, NavDirection::Right), 1u);
}

TEST(NavigatorSearch, ReadingOrderStartsAtTheLeftOfTheTopRow) {
    std::vector<ScreenRect> grid = Grid();
    // The top-left rectangle now sits at index 8, so the answer must come from position and not
    // from list order.
    std::swap(grid[0], grid[8]);
    EXPECT_EQ(UiNavigator::FirstInReadingOrder(grid), 8u);
    // A slightly lower button on the top row, further left, still comes first.
    EXPECT_EQ(UiNavigator::FirstInReadingOrder({{500, 600, 100, 100}, {100, 580, 100, 100}, {0, 100, 100, 100}}), 1u);
    EXPECT_EQ(UiNavigator::FirstInReadingOrder({}), std::nullopt);
}

TEST(NavigatorRepeat, AHeldDirectionStepsOnceThenRepeatsAfterTheDelay) {
    UiNavRepeat repeat;
    const float dt = 0.05f;
    EXPECT_EQ(repeat.Step(NavDirection::Down, dt), NavDirection::Down) << "pushing steps at once";
    int steps = 0;
    // Counting starts at one dt and stops short of the delay by another, so rounding in the summed
    // floats can't reach the first repeat.
    for (float held = dt; held < UiNavRepeat::kFirstDelay - dt; held += dt) steps += repeat.Step(NavDirection::Down, dt) ? 1 : 0;
    EXPECT_EQ(steps, 0) << "no repeat before the delay";
    steps = 0;
    for (int n = 0; n < 20; ++n) steps += repeat.Step(NavDirection::Down, dt) ? 1 : 0;  // one second more
    // Twenty calls of 0.05 s: repeating on every call would give 20 steps, and waiting the full
    // first delay each time is not meant to pass either, so the count is held between 6 and 9.
    EXPECT_GE(steps, 6);
    EXPECT_LE(steps, 9);
    EXPECT_EQ(repeat.Step(NavDirection::Left, dt), NavDirection::Left) << "a new direction steps at once";
    // The empty step ends the hold. Without it the next Left would count as still held and would
    // have to wait for the delay.
    EXPECT_EQ(repeat.Step(std::nullopt, dt), std::nullopt);
    EXPECT_EQ(repeat.Step(NavDirection::Left, dt), NavDirection::Left) << "let go and pushed again";
}

// Gives each test a navigator built on its own host object, plus buttons that log their clicks by
// name.
class Navigator : public test::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        host = World::Main().CreateObject("Host");
        navigator = std::make_unique<UiNavigator>(host->transform());
    }
    void TearDown() override {
        // The navigator was built on the host's transform, so it goes before the base class takes
        // the scene down.
        navigator.reset();
        UiTestScene::TearDown();
    }

    /// A 100 x 100 button at `position` from the screen centre, counting its clicks.
    GameObject* Button(const std::string& name, Vec2 position) {
        GameObject* o = Panel(name, position, {100, 100});
        // The name is captured by value, because the reference parameter may be gone by the time
        // the click comes.
        o->AddComponent<UiButton>()->AddClickListener([this, name](const PointerEvent&) { clicks.push_back(name); });
        buttons.push_back(o);
        return o;
    }

    // Lays the scene out on each call, so changes such as SetActive show in the next result.
    std::vector<UiNavigator::Target> Reachable() { return UiNavigator::Reachable(UiSystem::Instance().LayOut(), buttons); }

    static std::vector<std::string> Names(const std::vector<UiNavigator::Target>& targets) {
        std::vector<std::string> out;
        for (const auto& t : targets) out.push_back(t.object->name());
        return out;
    }

    GameObject* host = nullptr;
    std::unique_ptr<UiNavigator> navigator;
    std::vector<GameObject*> buttons;
    std::vector<std::string> clicks;
};

TEST_F(Navigator, OnlyButtonsATapCanReachAreTargets) {
    Button("Shown", {-300, 0});
    Button("Hidden", {-150, 0})->SetActive(false);
    Button("Covered", {0, 0});
    Panel("Dialog", {0, 0}, {300, 300});  // drawn after, so lying over "Covered"
    // Centred at x 640 + 900 = 1540, it spans 1490..1590, wholly past the 1280-pixel window.
    Button("Off_Screen", {900, 0});
    GameObject* labelled = Button("Labelled", {300, 0});
    // The label lies over the button's centre, but a hit on a child still counts as reaching the
    // button.
    Panel("Label", {0, 0}, {80, 40}, labelled)->AddComponent<UiText>();
    Button("Under_Glass", {-300, 200});
    // The glass covers its button exactly, so only the raycast flag decides whether the button is
    // reachable.
    Panel("Glass", {-300, 200}, {100, 100})->GetComponent<UiImage>()->SetRaycastTarget(false);

    EXPECT_EQ(Names(Reachable()), (std::vector<std::string>{"Shown", "Labelled", "Under_Glass"}))
        << "hidden, covered and off-screen buttons are skipped; a child or a see-through image over a button does not cover it";
}

TEST_F(Navigator, TheFocusMovesAmongTargetsAndFallsBackWhenItsButtonGoes) {
    GameObject* left = Button("Left", {-200, 0});
    GameObject* middle = Button("Middle", {0, 0});
    GameObject* right = Button("Right", {200, 0});
    // The second argument is the index of the preferred target, used when the current focus is not
    // among the new ones.
    navigator->SetTargets(Reachable(), 1);
    EXPECT_EQ(navigator->focused(), middle);
    EXPECT_TRUE(navigator->Move(NavDirection::Right));
    EXPECT_EQ(navigator->focused(), right);
    EXPECT_FALSE(navigator->Move(NavDirection::Right)) << "nothing further right";
    EXPECT_EQ(navigator->focused(), right);

    // Index 1 is Middle, so keeping Right shows that the old focus wins over the preference.
    navigator->SetTargets(Reachable(), 1);
    EXPECT_EQ(navigator->focused(), right) << "new targets keep a focus that is still among them";
    right->SetActive(false);
    navigator->SetTargets(Reachable(), 0);
    EXPECT_EQ(navigator->focused(), left) << "a hidden focus goes to the preferred target";
    // Focus refuses an object that is not a current target.
    EXPECT_FALSE(navigator->Focus(right));
    navigator->SetTargets({}, 0);
    EXPECT_EQ(navigator->focused(), nullptr);
    EXPECT_FALSE(navigator->Press());
}

TEST_F(Navigator, PressTapsTheFocusedButtonOnly) {
    Button("A", {-200, 0});
    Button("B", {200, 0});
    navigator->SetTargets(Reachable(), 1);
    EXPECT_TRUE(navigator->Press());
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
    // No frame is run here: Press itself sends both the down and the up, and leaves no finger
    // held.
    EXPECT_FALSE(UiSystem::Instance().pointers().IsTracking(UiEvents::kInjectedFinger)) << "down and up, like a tap";
}

TEST_F(Navigator, TheHighlightFramesTheFocusOverEverythingAndLetsTouchesThrough) {
    GameObject* a = Button("A", {-200, 0});
    Button("B", {200, 0});
    navigator->SetTargets(Reachable(), 0);
    navigator->UpdateHighlight(1.0f / 60);
    EXPECT_EQ(navigator->highlight(), nullptr) << "nothing is made before it is shown";

    navigator->SetShown(true);
    navigator->UpdateHighlight(1.0f / 60);
    ASSERT_NE(navigator->highlight(), nullptr);
    EXPECT_TRUE(navigator->highlight()->activeInHierarchy());
    ScreenRect button = UiLayout::ScreenRectOf(*a);
    ScreenRect outline = navigator->highlightRect();
    EXPECT_LT(outline.x, button.x);
    EXPECT_GT(outline.x + outline.width, button.x + button.width);
    Frame();
    // Nodes come in drawing order, so the last one is the topmost; here it is a child of the
    // highlight object.
    const std::vector<UiNode>& nodes = UiSystem::Instance().LayOut();
    EXPECT_EQ(nodes.back().object->transform().parent(), &navigator->highlight()->transform()) << "drawn last, over the panels";
    ScreenRect top_edge = UiLayout::ScreenRectOf(navigator->highlight()->transform().Find("Focus_Edge_Top")->gameObject());
    EXPECT_NEAR(top_edge.y + top_edge.height, outline.y + outline.height, 0.01f);
    Touch(TouchPhase::Began, button.Center());
    Touch(TouchPhase::Ended, button.Center());
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"})) << "a touch on the highlight reaches the button";

    navigator->Move(NavDirection::Right);
    navigator->UpdateHighlight(1.0f / 60);
    // A's left edge is at 390 and B's at 790. A single update must cover only part of that way,
    // and the sixty below, one second in all, bring the centre to within half a pixel.
    EXPECT_LT(navigator->highlightRect().x, UiLayout::ScreenRectOf(*buttons[1]).x - 5) << "it eases after the focus";
    for (int n = 0; n < 60; ++n) navigator->UpdateHighlight(1.0f / 60);
    EXPECT_NEAR(navigator->highlightRect().Center().x, UiLayout::ScreenRectOf(*buttons[1]).Center().x, 0.5f);

    navigator->SetShown(false);
    navigator->UpdateHighlight(1.0f / 60);
    // Hiding switches the highlight object off but keeps it, so the pointer is still valid here.
    EXPECT_FALSE(navigator->highlight()->activeInHierarchy());
}

}  // namespace

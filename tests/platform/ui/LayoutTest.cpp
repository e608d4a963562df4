/*
 * Checks how anchors, pivots, sizes and scales turn into screen rectangles, in pixels with y
 * growing upward from the bottom-left corner. The tests build elements under the fixture's canvas,
 * change the window size or a field, then read the rectangle straight back without running a
 * frame. The canvas scale turns reference units into pixels, and each element is placed inside its
 * parent's rectangle. The last test loads the same fields from JSON instead of setting them in
 * code.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "platform/scene/LoadContext.h"
#include "platform/ui/UiLayout.h"

using namespace vq;

namespace {

void ExpectRect(const ScreenRect& actual, const ScreenRect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

// Position and size are in reference units, y up. With a stretched anchor, size is added to the
// anchored span: -40 on 1280 gives a width of 1240, centred by the pivot at x 20.
struct AnchorCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    ScreenRect at720p;   // 1280 x 720: reference units are pixels
    ScreenRect atWide;   // 2400 x 1080, kept by height: 1.5 pixels a unit, 1600 units wide
};

const AnchorCase kAnchorCases[] = {
    {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {540, 310, 200, 100}, {1050, 465, 300, 150}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}, {20, 30, 100, 50}, {30, 45, 150, 75}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40}, {1170, 670, 100, 40}, {2235, 1005, 150, 60}},
    {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -40}, {20, 20, 1240, 680}, {30, 30, 2340, 1020}},
    {"bottom bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 80}, {0, 0, 1280, 80}, {0, 0, 2400, 120}},
    {"pivot off centre", {.5f, .5f}, {.5f, .5f}, {0, 1}, {10, -20}, {60, 40}, {650, 300, 60, 40}, {1215, 450, 90, 60}},
};

class Layout : public vq::test::UiTestScene {};

TEST_F(Layout, AnchoredRectanglesFollowTheWindowSize) {
    for (const AnchorCase& c : kAnchorCases) {
        GameObject* e = Element(c.what, c.anchorMin, c.anchorMax, c.position, c.size);
        // The pivot is the point of the element that position places. For "pivot off centre" it is
        // the top-left corner, at (640 + 10, 360 - 20) = (650, 340), so the 40-high box starts at
        // y 300.
        e->GetComponent<UiRect>()->SetPivot(c.pivot);
        Screen::Set(1280, 720, 96);
        ExpectRect(e->GetComponent<UiRect>()->screenRect(), c.at720p, c.what);
        Screen::Set(2400, 1080, 96);
        ExpectRect(e->GetComponent<UiRect>()->screenRect(), c.atWide, c.what);
    }
}

TEST_F(Layout, CanvasScaleMatchesWidthHeightOrABlend) {
    struct Case { int width, height; float match; float scale; };
    const Case cases[] = {{1280, 720, 1, 1}, {2400, 1080, 1, 1.5f}, {2400, 1080, 0, 1.875f}, {640, 360, 0.5f, 0.5f},
                          {2560, 720, 0.5f, std::sqrt(2.0f)}};
    // Match 0 follows the width (2400 / 1280 = 1.875) and 1 the height (1080 / 720 = 1.5). The
    // blend is geometric: ratios 2 and 1 at 0.5 give the square root of 2, where a plain average
    // would give 1.5.
    for (const Case& c : cases) {
        Screen::Set(c.width, c.height, 96);
        canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
        EXPECT_NEAR(canvas->size().x * c.scale, c.width, 0.01f);
    }
}

TEST_F(Layout, ChildrenLayOutInsideTheirParent) {
    GameObject* window = Panel("Window", {100, 50}, {400, 300});
    GameObject* title = Element("Title", {0, 1}, {1, 1}, {0, 0}, {-20, 40}, window);
    title->GetComponent<UiRect>()->SetPivot({0.5f, 1});
    // The window spans x 540..940, y 260..560; the title hangs from its top edge, 10 in from each side.
    ExpectRect(title->GetComponent<UiRect>()->screenRect(), {550, 520, 380, 40}, "title");
    Screen::Set(2400, 1080, 96);
    // At 1.5 pixels a unit the window spans x 1050..1650 and y 390..840, so the title is 600 - 30
    // wide and its bottom lies at 840 - 60.
    ExpectRect(title->GetComponent<UiRect>()->screenRect(), {1065, 780, 570, 60}, "title, wide");
}

TEST_F(Layout, ScaleGrowsAnElementAndItsChildrenAboutItsPivot) {
    GameObject* button = Panel("Button", {0, 0}, {200, 100});
    GameObject* icon = Element("Icon", {0, 0}, {0, 0}, {20, 20}, {40, 40}, button);
    icon->GetComponent<UiRect>()->SetPivot({0, 0});
    button->transform().SetLocalScale({0.5f, 0.5f, 1});
    // The button shrinks about its centre (640, 360); the icon, 20 in from its corner, comes along.
    ExpectRect(button->GetComponent<UiRect>()->screenRect(), {590, 335, 100, 50}, "button");
    // The child's offset shrinks with its size: 20 becomes 10 from the button's new corner at
    // (590, 335).
    ExpectRect(icon->GetComponent<UiRect>()->screenRect(), {600, 345, 20, 20}, "icon");
}

TEST_F(Layout, ObjectsWithoutARectFillTheirParent) {
    GameObject* panel = Panel("Panel", {0, 0}, {300, 200});
    GameObject* group = World::Main().CreateObject("Group", &panel->transform());
    // The stretched child shows that the group passes the panel's rectangle on to its own
    // children.
    GameObject* inner = Element("Inner", {0, 0}, {1, 1}, {0, 0}, {0, 0}, group);
    ExpectRect(UiLayout::ScreenRectOf(*group), {490, 260, 300, 200}, "group");
    ExpectRect(inner->GetComponent<UiRect>()->screenRect(), {490, 260, 300, 200}, "inner");
}

TEST_F(Layout, AuthoredFieldsAreRead) {
    GameObject* o = World::Main().CreateObject("Authored", &canvasObject->transform());
    auto* rect = o->AddComponent<UiRect>();
    auto fields = Json::Parse(R"({"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                  "sizeDelta": [-100, 64], "anchoredPosition": [0, 12]})");
    ASSERT_TRUE(fields);
    rect->Load(*fields, LoadContext({}));
    ExpectRect(rect->screenRect(), {50, 12, 1180, 64}, "authored bar");

    auto canvasFields = Json::Parse(R"({"referenceResolution": [640, 360], "matchWidthOrHeight": 0, "sortOrder": 3})");
    ASSERT_TRUE(canvasFields);
    canvas->Load(*canvasFields, LoadContext({}));
    EXPECT_EQ(canvas->sortOrder(), 3);
    // Only the width counts at match 0, so 1280 / 640 gives 2.
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f, 1e-5f);
}

}  // namespace

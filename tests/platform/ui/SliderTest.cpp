/*
 * Checks that a slider turns pointer positions, code and loaded fields into a value, and shows
 * that value through its fill and handle. Each test builds a track with both parts and logs the
 * values its listener is told. A touch is mapped along the track to a fraction from 0 to 1, which
 * the direction may flip and the range then scales. The same fraction drives the anchors of the
 * parts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "platform/scene/LoadContext.h"
#include "platform/ui/UiSlider.h"

using namespace vq;

namespace {

class Sliders : public vq::test::UiTestScene {
protected:
    // A 400-pixel track from x 440 to 840 (y 340..380), with a fill and a handle.
    UiSlider* MakeSlider() {
        GameObject* track = Panel("Track", {0, 0}, {400, 40});
        fill = Element("Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0}, track)->GetComponent<UiRect>();
        handle = Element("Handle", {0, 0}, {0, 1}, {0, 0}, {20, 0}, track)->GetComponent<UiRect>();
        // A touch on the handle hits a child of the track, so the slider has to receive it from
        // there.
        handle->gameObject().GetComponent<UiImage>()->SetRaycastTarget(true);
        auto* slider = track->AddComponent<UiSlider>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->AddValueChangedListener([this](float v) { heard.push_back(v); });
        return slider;
    }
    UiRect* fill = nullptr;
    UiRect* handle = nullptr;
    std::vector<float> heard;
};

TEST_F(Sliders, PressAndDragSetTheValue) {
    UiSlider* slider = MakeSlider();
    // (540 - 440) / 400 = 0.25.
    Touch(TouchPhase::Began, {540, 360});
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5f);
    Touch(TouchPhase::Moved, {740, 365});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-5f);
    EXPECT_NEAR(fill->anchorMax().x, 0.75f, 1e-5f);
    EXPECT_EQ(fill->anchorMin().x, 0.0f);
    // Both handle anchors move together, so its width stays 20, while the fill moves only its far
    // anchor and stretches.
    EXPECT_NEAR(handle->anchorMin().x, 0.75f, 1e-5f);
    EXPECT_NEAR(handle->anchorMax().x, 0.75f, 1e-5f);
    // Past the end of the track, and back over the handle (a child of the track).
    Touch(TouchPhase::Moved, {1100, 300});
    EXPECT_EQ(slider->value(), 1.0f);
    Touch(TouchPhase::Moved, {640, 360});
    Touch(TouchPhase::Ended, {640, 360});
    EXPECT_NEAR(slider->value(), 0.5f, 1e-5f);
    // One call each for 0.25, 0.75, 1 and 0.5; the release at an unchanged position adds none.
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_NEAR(heard.back(), 0.5f, 1e-5f);
}

TEST_F(Sliders, RangeAndDirectionMapThePointer) {
    struct Case { SliderDirection direction; float min, max; Vec2 at; float value; };
    const Case cases[] = {
        {SliderDirection::LeftToRight, 0, 10, {540, 360}, 2.5f},
        {SliderDirection::RightToLeft, 0, 1, {540, 360}, 0.75f},
        {SliderDirection::BottomToTop, 0, 1, {640, 350}, 0.25f},
        {SliderDirection::TopToBottom, -1, 1, {640, 350}, 0.5f},
    };
    // TopToBottom, for example: y 350 is (350 - 340) / 40 = 0.25 from the bottom, so 0.75 from the
    // top, and -1 + 0.75 * 2 = 0.5.
    for (const Case& c : cases) {
        UiSlider* slider = MakeSlider();
        slider->SetDirection(c.direction);
        slider->SetRange(c.min, c.max);
        Touch(TouchPhase::Began, c.at);
        Touch(TouchPhase::Ended, c.at);
        EXPECT_NEAR(slider->value(), c.value, 1e-4f) << static_cast<int>(c.direction);
        TearDown();
        SetUp();
    }
}

TEST_F(Sliders, CodeSetsClampedValuesAndOnlyChangesAreTold) {
    UiSlider* slider = MakeSlider();
    slider->SetValue(0.4f);
    slider->SetValue(0.4f);
    slider->SetValue(7);
    slider->SetValueWithoutNotify(0.1f);
    // The repeated 0.4 is silent, 7 is clamped to 1, and 0.1 moves the fill without a call.
    EXPECT_EQ(heard, (std::vector<float>{0.4f, 1.0f}));
    EXPECT_NEAR(fill->anchorMax().x, 0.1f, 1e-6f);
    slider->SetInteractable(false);
    // This point would give (800 - 440) / 400 = 0.9 if the slider still took input.
    Touch(TouchPhase::Began, {800, 360});
    EXPECT_NEAR(slider->value(), 0.1f, 1e-6f);
}

TEST_F(Sliders, AuthoredFieldsFindTheirParts) {
    UiSlider* slider = MakeSlider();
    auto fields = Json::Parse(R"({"minValue": 0, "maxValue": 2, "value": 1.5, "direction": "LeftToRight",
                                  "fillRect": "Fill", "handleRect": "Handle"})");
    ASSERT_TRUE(fields);
    // Clearing the link makes the fill check below depend on Load finding "Fill" by name.
    slider->SetFillRect(nullptr);
    slider->Load(*fields, LoadContext({canvasObject}));
    // 1.5 lies above the default maximum of 1, so the loaded range must apply to it; the fill then
    // stands at 1.5 / 2.
    EXPECT_EQ(slider->value(), 1.5f);
    EXPECT_NEAR(fill->anchorMax().x, 0.75f, 1e-6f);
}

}  // namespace

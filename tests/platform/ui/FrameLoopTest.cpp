#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiButton.h"

using namespace vq;

namespace {

class FrameLoop : public vq::test::UiTestScene {
protected:
    void TearDown() override {
        TweenSystem::Instance().Clear();
        Time::Reset();
        UiTestScene::TearDown();
    }
};

// The real frame loop with both systems added: a tap on a button starts a press animation, and
// the draw list of later frames shows the button shrunk about its centre.
TEST_F(FrameLoop, ATapPlaysATweenThatTheDrawListShows) {
    Engine& engine = Engine::Main();
    engine.AddSystem(&UiSystem::Instance());
    engine.AddSystem(&TweenSystem::Instance());

    GameObject* button = Panel("Shot_Button", {0, 0}, {200, 100});
    int clicks = 0;
    button->AddComponent<UiButton>()->AddClickListener([&](const PointerEvent&) {
        ++clicks;
        TweenSystem::Instance().To(*button, TweenProperty::Scale, {0.5f, 0.5f, 1}, 0.5f);
    });
    Input::PushTouch(0, TouchPhase::Began, {640, 360});
    engine.Frame(1.0f / 60);
    Input::PushTouch(0, TouchPhase::Ended, {640, 360});
    engine.Frame(1.0f / 60);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(TweenSystem::Instance().IsRunning(*button));
    for (int i = 0; i < 40; ++i) engine.Frame(1.0f / 60);

    EXPECT_FALSE(TweenSystem::Instance().IsRunning(*button));
    const ui::DrawList& drawn = UiSystem::Instance().drawList();
    ASSERT_EQ(drawn.commands.size(), 1u);
    EXPECT_EQ(drawn.commands[0].rect, (ScreenRect{590, 335, 100, 50}));
}

}  // namespace

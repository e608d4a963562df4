#pragma once
// A screen with a canvas, elements placed on it, and frames driven the way the frame loop does.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

namespace vq::test {

class UiTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Set(1280, 720, 96);
        canvasObject = World::Main().CreateObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }
    void TearDown() override {
        UiSystem::Instance().pointers().Clear();
        World::Main().Clear();
        Input::Reset();
        Screen::Set(1280, 720, 96);
    }

public:
    /// An element with a rectangle (and an image when `image`), under `parent` (the canvas by default).
    GameObject* Element(const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size,
                        GameObject* parent = nullptr, bool image = true) {
        GameObject* o = World::Main().CreateObject(name, &(parent ? parent : canvasObject)->transform());
        auto* r = o->AddComponent<UiRect>();
        r->SetAnchors(anchorMin, anchorMax);
        r->SetAnchoredPosition(position);
        r->SetSizeDelta(size);
        if (image) o->AddComponent<UiImage>();
        return o;
    }
    /// A centred element of `size` at `position` from the canvas centre.
    GameObject* Panel(const std::string& name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
        return Element(name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size, parent);
    }

    /// One frame as the frame loop runs it.
    void Frame() {
        const float dt = 1.0f / 60;
        Input::BeginFrame();
        UiSystem& ui = UiSystem::Instance();
        ui.BeginFrame(dt);
        World::Main().Update(dt, dt);
        World::Main().LateUpdate();
        ui.AfterLateUpdate(dt);
        World::Main().EndFrame(dt);
    }
    // A finger's steps, each its own frame.
    void Touch(TouchPhase phase, Vec2 at, int finger = 0) {
        Input::PushTouch(finger, phase, at);
        Frame();
    }
    /// Down at `from`, moved through `path`, up at the last point.
    void Swipe(Vec2 from, std::initializer_list<Vec2> path, int finger = 0) {
        Touch(TouchPhase::Began, from, finger);
        Vec2 last = from;
        for (Vec2 p : path) Touch(TouchPhase::Moved, last = p, finger);
        Touch(TouchPhase::Ended, last, finger);
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace vq::test

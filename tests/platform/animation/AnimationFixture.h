#pragma once
// Shared by the animation tests: a scratch assets folder, frames driven the way the frame loop
// drives them, captured log lines, and a component that records the handlers it is sent.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ClipLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"

namespace vq::testing {

/// Notes every "Hit" and "Step" message with its argument.
class HandlerLog : public Component {
public:
    struct Call {
        std::string handler;
        Json argument;
    };
    std::vector<Call> calls;
    void Awake() override {
        for (const char* name : {"Hit", "Step"})
            OnMessage(name, [this, name](const Json& a) { calls.push_back({name, a}); });
    }
    int Count(const std::string& handler) const {
        int n = 0;
        for (const auto& c : calls) n += c.handler == handler;
        return n;
    }
};

VQ_REGISTER_COMPONENT(HandlerLog);

class AnimationFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("vq-animation-" + std::to_string(::getpid()));
        resources::SetAssetsRoot(root_.string());
        Time::Reset();
        log::SetTestSink([](std::string_view line, void* user) { static_cast<AnimationFixture*>(user)->logLines.emplace_back(line); }, this);
    }
    void TearDown() override {
        World::Main().Clear();
        log::SetTestSink(nullptr, nullptr);
        Templates::ClearCache();
        ClipLibrary::Clear();
        AnimatorController::ClearCache();
        std::filesystem::remove_all(root_);
    }

    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << text;
    }

    /// One frame as the frame loop runs it: updates, animation, late updates, end of frame.
    void Frame(float dt = kDt) {
        Time::Advance(dt);
        World& world = World::Main();
        world.Update(dt, dt);
        AnimationSystem::Instance().AfterUpdate(dt);
        world.LateUpdate();
        world.EndFrame(dt);
    }
    void Frames(int count, float dt = kDt) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }

    int ErrorsMentioning(const std::string& text) const {
        int n = 0;
        for (const auto& line : logLines) n += line.find("[error]") != std::string::npos && line.find(text) != std::string::npos;
        return n;
    }

    std::vector<std::string> logLines;

private:
    std::filesystem::path root_;
};

}  // namespace vq::testing

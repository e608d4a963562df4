#include "platform/engine/Engine.h"

#include <chrono>
#include <thread>

#include "platform/core/Time.h"
#include "platform/engine/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace vq {
namespace {
constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr float kMaxStep = 0.1f;
constexpr double kTargetFrameSeconds = 1.0 / 60.0;
}  // namespace

Engine& Engine::Main() {
    static Engine engine;
    return engine;
}

void Engine::Frame(float dt) {
    Time::Advance(dt);
    for (auto& f : listeners_) f(frames_);
    Input::BeginFrame();
    Application::BeginFrame();
    float scaled = Time::deltaTime();
    World& world = World::Main();
    for (auto* s : systems_) s->BeginFrame(scaled);
    world.Update(scaled, dt);
    for (auto* s : systems_) s->AfterUpdate(scaled);
    world.LateUpdate();
    for (auto* s : systems_) s->AfterLateUpdate(scaled);
    world.EndFrame(scaled);
    SceneManager::Poll();
    for (auto* s : systems_) s->Render();
    ++frames_;
}

long Engine::Run(const EngineOptions& options) {
    options_ = options;
    quit_ = false;
    SceneManager::SetWaitForReads(options_.headless);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!quit_) {
        if (options_.frames >= 0 && frames_ >= options_.frames) break;
        if (options_.seconds >= 0 && Time::time() >= options_.seconds) break;
        if (host_ && !host_->PumpEvents()) break;
        float dt = kHeadlessStep;
        if (!options_.headless) {
            auto now = Clock::now();
            dt = std::min(kMaxStep, std::chrono::duration<float>(now - last).count());
            last = now;
        }
        Frame(dt);
        if (Input::quitRequested()) quit_ = true;
        if (!options_.headless) {
            // Frame cap: sleep off what is left of this frame's 1/60 s.
            auto spent = std::chrono::duration<double>(Clock::now() - last).count();
            if (spent < kTargetFrameSeconds) std::this_thread::sleep_for(std::chrono::duration<double>(kTargetFrameSeconds - spent));
        }
    }
    // Objects go before the systems they live in, and before the program's statics do.
    World::Main().Clear();
    for (auto* s : systems_) s->Shutdown();
    SceneManager::Shutdown();
    return frames_;
}

}  // namespace vq

#include "platform/engine/Engine.h"

#include <chrono>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/engine/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace vq {
namespace {
constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr float kMaxStep = 0.1f;

/// Frame cap: frames start on a fixed grid of 1/cap s, so a late wake-up or a slow frame is made up
/// by the next one's shorter wait instead of adding to every frame. A frame more than a whole step
/// late starts a new grid rather than rushing several frames to catch up. No cap: no wait.
class FramePacer {
public:
    explicit FramePacer(int framesPerSecond) { SetRate(framesPerSecond); }

    /// A new cap starts a new grid; the frame time goes on from the last frame.
    void SetRate(int framesPerSecond) {
        if (framesPerSecond == rate_) return;
        rate_ = framesPerSecond;
        log::Info(framesPerSecond > 0 ? "frame cap " + std::to_string(framesPerSecond) + " a second" : std::string("no frame cap"));
        step_ = framesPerSecond > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))
                                    : Clock::duration::zero();
        next_ = Clock::now();
    }

    /// Seconds since the previous call (the frame's time step).
    float Tick() {
        Clock::time_point now = Clock::now();
        float dt = std::chrono::duration<float>(now - last_).count();
        last_ = now;
        return dt;
    }

    void WaitForNextFrame() {
        if (step_ == Clock::duration::zero()) return;
        next_ += step_;
        Clock::time_point now = Clock::now();
        if (now >= next_) {
            if (now - next_ > step_) next_ = now;
            return;
        }
        // Sleep to within a millisecond of the start, then yield: sleeps wake late by a varying amount.
        const Clock::duration margin = next_ - now - std::chrono::milliseconds(1);
        if (margin > Clock::duration::zero()) std::this_thread::sleep_for(margin);
        while (Clock::now() < next_) std::this_thread::yield();
    }

private:
    using Clock = std::chrono::steady_clock;
    int rate_ = -1;
    Clock::duration step_{};
    Clock::time_point next_ = Clock::now(), last_ = Clock::now();
};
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
    const bool fixedStep = options_.headless || options_.fixedStep;
    // A run by game time also loads by it: its frames then show the same moment however slow the reads.
    SceneManager::SetWaitForReads(fixedStep);
    FramePacer pacer(fixedStep ? 0 : settings::GetInt("display.frame_cap", 60));
    while (!quit_) {
        if (options_.frames >= 0 && frames_ >= options_.frames) break;
        if (options_.seconds >= 0 && Time::time() >= options_.seconds) break;
        if (host_ && !host_->PumpEvents()) break;
        float dt = kHeadlessStep;
        if (!fixedStep) {
            pacer.SetRate(settings::GetInt("display.frame_cap", 60));  // the options change it while playing
            dt = std::min(kMaxStep, pacer.Tick());
        }
        Frame(dt);
        if (frames_ == 1 && !options_.headless) log::Info("first frame on screen");
        if (Input::quitRequested()) quit_ = true;
        if (!fixedStep) pacer.WaitForNextFrame();
    }
    // Objects go before the systems they live in, and before the program's statics do.
    World::Main().Clear();
    for (auto* s : systems_) s->Shutdown();
    SceneManager::Shutdown();
    return frames_;
}

}  // namespace vq

#pragma once
// The frame loop. Per frame: input, focus changes (OnApplicationFocus), engine systems' step
// (the interface's pointer events, physics, navigation, sound), every
// component's update and due routine steps, the systems' after-update work (animation), every
// late update, end-of-frame destroys and scene activation, then drawing.
// Headless it advances a fixed 1/60 s per frame as fast as it can; in a window it measures the
// frame time, clamps stalls to 0.1 s, and caps the rate at the setting "display.frame_cap"
// (frames per second, 60 unless set; 0 for no cap), read every frame; with --fixed-step it
// steps and hurries as headless does.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/EngineOptions.h"

namespace vq {

/// An engine module that takes part in every frame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame(float /*dt*/) {}
    virtual void AfterUpdate(float /*dt*/) {}
    virtual void AfterLateUpdate(float /*dt*/) {}
    virtual void Render() {}
    virtual void Shutdown() {}
};

/// Where input comes from between frames: the window's event pump, or nothing (headless).
class FrameHost {
public:
    virtual ~FrameHost() = default;
    /// Pushes the window's events into Input; false when the window asked to close.
    virtual bool PumpEvents() = 0;
};

class Engine {
public:
    static Engine& Main();

    const EngineOptions& options() const { return options_; }
    bool headless() const { return options_.headless; }
    void AddSystem(EngineSystem* system) { systems_.push_back(system); }
    void SetHost(std::unique_ptr<FrameHost> host) { host_ = std::move(host); }

    /// Runs frames until a quit is requested or the frame/time limit is reached.
    /// Returns the number of frames run.
    long Run(const EngineOptions& options);
    void RequestQuit() { quit_ = true; }
    long framesRun() const { return frames_; }

    /// Runs one frame of `dt` seconds (tests drive frames with it).
    void Frame(float dt);

    /// The frame loop's own end-of-frame callbacks (the scripted-input feeder, the bot).
    void AddFrameListener(std::function<void(long frame)> beforeInput) { listeners_.push_back(std::move(beforeInput)); }

private:
    EngineOptions options_;
    std::vector<EngineSystem*> systems_;
    std::vector<std::function<void(long)>> listeners_;
    std::unique_ptr<FrameHost> host_;
    bool quit_ = false;
    long frames_ = 0;
};

}  // namespace vq

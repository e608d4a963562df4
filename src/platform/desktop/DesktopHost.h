#pragma once
// The desktop side of the frame loop: the window's events become the game's input (keys, mouse,
// game controllers, touch screens) and its focus (lost or minimised, gained or restored: see
// Application), and the mouse is captured while playing.
#include <memory>

#include "platform/engine/Engine.h"

namespace vq {

class Window;

class DesktopHost : public FrameHost {
public:
    explicit DesktopHost(Window& window);
    ~DesktopHost() override;

    bool PumpEvents() override;

    /// Hides the pointer and reports relative motion (first-person looking); Escape frees it.
    static void SetMouseCaptured(bool captured);
    static bool mouseCaptured();
    /// The window of the running host (the options switch its mode, size and vsync), or null
    /// when there is none (headless, tests).
    static Window* window();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vq

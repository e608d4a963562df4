#include "platform/desktop/DesktopHost.h"

#include <SDL.h>

#include <map>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/window/Window.h"

namespace vq {
namespace {

bool gCaptured = false;

Key KeyFromScancode(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return static_cast<Key>(static_cast<int>(Key::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return static_cast<Key>(static_cast<int>(Key::Num1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
        case SDL_SCANCODE_0: return Key::Num0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_RETURN: return Key::Return;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        default: return Key::None;
    }
}

std::optional<MouseButton> ButtonFromSdl(Uint8 b) {
    if (b == SDL_BUTTON_LEFT) return MouseButton::Left;
    if (b == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (b == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return std::nullopt;
}

}  // namespace

struct DesktopHost::Impl {
    Window& window;
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    explicit Impl(Window& w) : window(w) {}

    Vec2 FromTop(float x, float y) const { return {x, static_cast<float>(window.Height()) - y}; }
};

DesktopHost::DesktopHost(Window& window) : impl_(std::make_unique<Impl>(window)) {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    Screen::Set(window.Width(), window.Height(), Screen::dpi());
}

DesktopHost::~DesktopHost() {
    for (auto& [id, c] : impl_->controllers) SDL_GameControllerClose(c);
    SetMouseCaptured(false);
}

void DesktopHost::SetMouseCaptured(bool captured) {
    if (gCaptured == captured) return;
    gCaptured = captured;
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

bool DesktopHost::mouseCaptured() { return gCaptured; }

bool DesktopHost::PumpEvents() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!e.key.repeat) Input::PushKey(KeyFromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEMOTION:
                Input::PushMouseMove(impl_->FromTop(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                                     {static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as touches
                if (auto b = ButtonFromSdl(e.button.button)) Input::PushMouseButton(*b, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEWHEEL: Input::PushMouseWheel(static_cast<float>(e.wheel.y)); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began : e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
                Vec2 p = impl_->FromTop(e.tfinger.x * static_cast<float>(impl_->window.Width()), e.tfinger.y * static_cast<float>(impl_->window.Height()));
                Input::PushTouch(static_cast<int>(e.tfinger.fingerId % 1000) + 10, phase, p);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                    impl_->controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
                    log::Info(std::string("game controller connected: ") + SDL_GameControllerName(c));
                }
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (auto it = impl_->controllers.find(e.cdevice.which); it != impl_->controllers.end()) {
                    SDL_GameControllerClose(it->second);
                    impl_->controllers.erase(it);
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::Set(impl_->window.Width(), impl_->window.Height(), Screen::dpi());
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetMouseCaptured(false);
                break;
            default: break;
        }
    }
    return open;
}

}  // namespace vq

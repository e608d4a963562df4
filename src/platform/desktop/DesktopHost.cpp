/*
 * Turns SDL's event queue into the engine's input, screen size and focus. The frame loop calls
 * PumpEvents, which drains the queue, translates each event with the small mapping functions and
 * pushes the result to Input, Screen or Application; events without a mapping are mostly dropped.
 * Impl keeps the window and the open controllers, while the capture state and the window pointer
 * are file-wide, because the static methods must answer without a host at hand.
 */
#include "platform/desktop/DesktopHost.h"

#include <SDL.h>

#include <map>
#include <optional>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/engine/Application.h"
#include "platform/input/Input.h"
#include "platform/window/Window.h"

namespace vq {
namespace {

// Mirrors SDL's relative mouse mode as last set through SetMouseCaptured; switching the mode
// elsewhere would put the two out of step.
bool gCaptured = false;
// Not owned. Set by the host's constructor and cleared by its destructor, so it serves one host at
// a time.
Window* gWindow = nullptr;

// Goes by scancode, the key's physical place, so a binding stays in the same spot whatever the
// keyboard layout. An unmapped key becomes Key::None.
Key KeyFromScancode(SDL_Scancode s) {
    // Offsets work only while Key lists its letters, Num1 to Num9 and F1 to F12 in unbroken runs,
    // in the same order as SDL: scancode C is two past A and so gives Key::A + 2.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return static_cast<Key>(static_cast<int>(Key::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return static_cast<Key>(static_cast<int>(Key::Num1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
        // SDL places 0 after 9, outside the run that starts at 1.
        case SDL_SCANCODE_0: return Key::Num0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        // Android's back button arrives as this scancode and acts as Escape.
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

// Names buttons by their place and not their label, so SDL's A is South. Buttons not listed give
// nothing and are not passed on.
std::optional<PadButton> PadButtonFromSdl(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DPadRight;
        default: return std::nullopt;
    }
}

/// SDL's stick y grows downwards; ours grows away from the player.
std::optional<std::pair<PadAxis, float>> PadAxisFromSdl(Uint8 axis, Sint16 raw) {
    // Scales SDL's 16-bit range so that 32767 becomes 1. Triggers rest at 0 and need no change of
    // sign.
    float value = static_cast<float>(raw) / 32767.0f;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return std::pair{PadAxis::LeftX, value};
        case SDL_CONTROLLER_AXIS_LEFTY: return std::pair{PadAxis::LeftY, -value};
        case SDL_CONTROLLER_AXIS_RIGHTX: return std::pair{PadAxis::RightX, value};
        case SDL_CONTROLLER_AXIS_RIGHTY: return std::pair{PadAxis::RightY, -value};
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return std::pair{PadAxis::LeftTrigger, value};
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return std::pair{PadAxis::RightTrigger, value};
        default: return std::nullopt;
    }
}

std::optional<MouseButton> ButtonFromSdl(Uint8 b) {
    if (b == SDL_BUTTON_LEFT) return MouseButton::Left;
    if (b == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (b == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return std::nullopt;
}

/// The window's events that tell whether the game has the player's attention.
std::optional<bool> FocusOf(Uint8 windowEvent) {
    // Several of these can arrive for one change, such as a minimised window that also loses
    // focus; Application tells the components only when the state really differs.
    switch (windowEvent) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return false;
        default: return std::nullopt;
    }
}

}  // namespace

struct DesktopHost::Impl {
    Window& window;
    // Open controllers by instance id, the number that SDL's button, axis and removal events
    // carry. Each handle here is closed once, on removal or in the destructor.
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    explicit Impl(Window& w) : window(w) {}

    // SDL counts y from the top and the game from the bottom: in a window 720 high, y 180 becomes
    // 540.
    Vec2 FromTop(float x, float y) const { return {x, static_cast<float>(window.Height()) - y}; }

    void PadButtonEvent(const SDL_ControllerButtonEvent& e) {
        if (std::optional<PadButton> button = PadButtonFromSdl(e.button)) Input::PushPadButton(e.which, *button, e.state == SDL_PRESSED);
    }

    void PadRemoved(SDL_JoystickID id) {
        if (auto it = controllers.find(id); it != controllers.end()) {
            SDL_GameControllerClose(it->second);
            controllers.erase(it);
        }
        // Input is told even when the id was not in the map, so that it can forget the pad either
        // way.
        Input::PushPadRemoved(id);
    }
};

DesktopHost::DesktopHost(Window& window) : impl_(std::make_unique<Impl>(window)) {
    gWindow = &window;
    // SDL also reports controllers that are already plugged in as added, so PumpEvents opens those
    // in the same way as later ones.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // Sets the size up front, since an event comes only when it changes. The dpi is passed back as
    // it was.
    Screen::Set(window.Width(), window.Height(), Screen::dpi());
    // A desktop window is played with keyboard and mouse until a touch says otherwise.
    Input::SetDeviceInUse(InputDevice::KeysAndMouse);
}

DesktopHost::~DesktopHost() {
    for (auto& [id, c] : impl_->controllers) SDL_GameControllerClose(c);
    // Gives the pointer back to the desktop, as the capture state would otherwise outlive the
    // host.
    SetMouseCaptured(false);
    gWindow = nullptr;
}

Window* DesktopHost::window() { return gWindow; }

void DesktopHost::SetMouseCaptured(bool captured) {
    // Calls SDL only on a real change, so callers may repeat their wish every frame.
    if (gCaptured == captured) return;
    gCaptured = captured;
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

bool DesktopHost::mouseCaptured() { return gCaptured; }

// Returns false once the player asks to quit. The loop still empties the queue first, so input
// that arrived along with the quit is not lost.
bool DesktopHost::PumpEvents() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Held keys make SDL repeat the key-down event; only the first press and the
                // release count.
                if (!e.key.repeat) Input::PushKey(KeyFromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEMOTION:
                // SDL also makes mouse events out of touches. Without this check a finger would
                // act twice, as a touch and as a mouse.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as touches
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
                // Finger positions come as fractions of the window, from 0 to 1, so they are
                // scaled to pixels before y is turned over.
                Vec2 p = impl_->FromTop(e.tfinger.x * static_cast<float>(impl_->window.Width()), e.tfinger.y * static_cast<float>(impl_->window.Height()));
                // SDL's finger ids can be very large; this folds them into a small int, so finger
                // 1003 becomes 13. The same finger keeps its number from Began to Ended.
                Input::PushTouch(static_cast<int>(e.tfinger.fingerId % 1000) + 10, phase, p);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // For an added device `which` is an index into the present device list, whereas
                // later events use the instance id. The map is therefore keyed by the id asked
                // from the opened controller.
                if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                    impl_->controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
                    log::Info(std::string("game controller connected: ") + SDL_GameControllerName(c));
                }
                break;
            case SDL_CONTROLLERDEVICEREMOVED: impl_->PadRemoved(e.cdevice.which); break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: impl_->PadButtonEvent(e.cbutton); break;
            case SDL_CONTROLLERAXISMOTION:
                if (auto axis = PadAxisFromSdl(e.caxis.axis, e.caxis.value)) Input::PushPadAxis(e.caxis.which, axis->first, axis->second);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::Set(impl_->window.Width(), impl_->window.Height(), Screen::dpi());
                // Frees the pointer for other windows. Gaining focus does not capture it again;
                // that takes a new call.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetMouseCaptured(false);
                if (auto focused = FocusOf(e.window.event)) Application::PushFocus(*focused);
                break;
            // On phones the app going to the background stands for losing focus.
            case SDL_APP_DIDENTERBACKGROUND: Application::PushFocus(false); break;
            case SDL_APP_DIDENTERFOREGROUND: Application::PushFocus(true); break;
            default: break;
        }
    }
    return open;
}

}  // namespace vq

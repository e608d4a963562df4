#pragma once
// What the player's hands did this frame: touches with finger ids and phases, keys, the mouse,
// game controllers and the back key. Screen positions are pixels from the bottom-left corner. A
// source (the window's events, a script, a bot) pushes events; the frame loop turns them into
// this frame's state. An overlay drawn over the game (a full-screen advertisement) can claim the
// pointer or the back key, and then nobody else reads them.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace vq {

enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Space, Escape, Return, Tab, Backspace, LeftShift, RightShift, LeftControl, RightControl, LeftAlt,
    Up, Down, Left, Right,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
/// "R", "Space", "Escape", "F1" ... ; Key::None for an unknown name.
Key KeyFromName(std::string_view name);
const char* KeyName(Key key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

/// Game controller buttons by their place on the pad: South is the lower face button (A on an
/// Xbox pad, cross on a PlayStation one). The triggers also read as buttons, held while pulled
/// past kPadTriggerPoint; pushing one as a button pulls it fully or lets it go.
enum class PadButton {
    South, East, West, North,
    LeftShoulder, RightShoulder, LeftStick, RightStick,
    Start, Back,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    LeftTrigger, RightTrigger,
    Count
};
/// Sticks run -1..1 with x to the right and y up (pushed away from the player); triggers 0..1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
/// "South", "LeftShoulder", "DPadUp", "RightTrigger" ... ; nothing for an unknown name.
std::optional<PadButton> PadButtonFromName(std::string_view name);
const char* PadButtonName(PadButton button);
/// "LeftX", "RightY", "LeftTrigger" ... ; nothing for an unknown name.
std::optional<PadAxis> PadAxisFromName(std::string_view name);
const char* PadAxisName(PadAxis axis);

/// What the player's hands are on: the last device that did something (the back key aside, which
/// phones have too). Screens choose their buttons and texts by it.
enum class InputDevice { Touch, KeysAndMouse, Pad };

/// The parts of the input an overlay can take from the rest of the game.
enum class InputClaim {
    Pointer,  ///< touches, mouse buttons, mouse motion and wheel, and so the interface's pointer events
    BackKey,  ///< Escape and a game controller's Start and Back
    Count
};

/// One pushed event, as the frame applies it (what a recorder hears).
struct InputEvent {
    enum Kind { KeyEv, ButtonEv, Move, Wheel, TouchEv, Quit, PadButtonEv, PadAxisEv, PadRemoved } kind = KeyEv;
    int code = 0;  ///< the key, mouse button, finger, pad button or pad axis
    int pad = 0;
    bool down = false;
    Vec2 position, delta;
    float amount = 0;  ///< wheel travel or axis value
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Reading this frame's state.
    static int touchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    static Vec2 mousePosition();
    /// Relative mouse motion this frame (works while the mouse is captured).
    static Vec2 mouseDelta();
    static float mouseWheel();
    /// The phone's back key: Escape, or Start or Back on a game controller.
    static bool backKeyDown();
    static bool quitRequested();
    /// The device in use: Touch until something else is used (a window starts it at
    /// KeysAndMouse); a touch, a key or the mouse, a pad's button or a leaning stick switch it.
    static InputDevice deviceInUse();
    static void SetDeviceInUse(InputDevice device);

    /// Game controllers read as one pad: a button is held while any pad holds it, a stick reads
    /// the pad that pushes it furthest, a trigger the pad that pulls it furthest.
    static bool GetPadButton(PadButton button);
    static bool GetPadButtonDown(PadButton button);
    static bool GetPadButtonUp(PadButton button);
    /// A stick axis is zero inside the dead zone and rises from there to 1 at the rim.
    static float GetPadAxis(PadAxis axis);
    static Vec2 leftStick() { return {GetPadAxis(PadAxis::LeftX), GetPadAxis(PadAxis::LeftY)}; }
    static Vec2 rightStick() { return {GetPadAxis(PadAxis::RightX), GetPadAxis(PadAxis::RightY)}; }
    /// How far a stick may lean, as a fraction of its reach, and still read as centred.
    static constexpr float kPadDeadZone = 0.2f;
    /// How far a trigger is pulled before it reads as a held button.
    static constexpr float kPadTriggerPoint = 0.5f;

    // Feeding events for the next frame.
    static void PushKey(Key key, bool down);
    static void PushMouseButton(MouseButton button, bool down);
    static void PushMouseMove(Vec2 position, Vec2 delta);
    static void PushMouseWheel(float amount);
    static void PushTouch(int fingerId, TouchPhase phase, Vec2 position);
    static void PushQuit();
    /// `pad` tells connected controllers apart (any number the source likes).
    static void PushPadButton(int pad, PadButton button, bool down);
    /// Values beyond the axis' range are clamped to it.
    static void PushPadAxis(int pad, PadAxis axis, float value);
    /// A controller was unplugged: what it held is let go.
    static void PushPadRemoved(int pad);

    // Overlays taking input from the rest of the game.
    /// From now on everyone but `owner` reads nothing of that part (no touches, mouse buttons or
    /// mouse motion; no back key), until the owner lets go. The latest claim wins.
    static void Claim(InputClaim part, const void* owner);
    /// The owner lets go: the rest of this frame stays claimed, since its input went to the
    /// overlay, and fingers and mouse buttons held through the claim stay hidden until lifted.
    static void Release(InputClaim part, const void* owner);
    /// Who holds that part, or null.
    static const void* claimant(InputClaim part);
    /// While one lives, reads are made as `owner` and see what it claimed.
    class ReadingAs {
    public:
        explicit ReadingAs(const void* owner);
        ~ReadingAs();
        ReadingAs(const ReadingAs&) = delete;
        ReadingAs& operator=(const ReadingAs&) = delete;

    private:
        const void* previous_;
    };

    /// Applies the pushed events: this frame's state begins.
    static void BeginFrame();
    /// Hears each event as BeginFrame applies it (one listener; an empty one stops it).
    static void SetTap(std::function<void(const InputEvent&)> tap);
    /// Forgets all state and pending events.
    static void Reset();
};

}  // namespace vq

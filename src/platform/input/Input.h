#pragma once
// What the player's hands did this frame: touches with finger ids and phases, keys, the mouse and
// the back key. Screen positions are pixels from the bottom-left corner. A source (the window's
// events, a script, a bot) pushes events; the frame loop turns them into this frame's state.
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
    /// The phone's back key; Escape on a desktop.
    static bool backKeyDown() { return GetKeyDown(Key::Escape); }
    static bool quitRequested();

    // Feeding events for the next frame.
    static void PushKey(Key key, bool down);
    static void PushMouseButton(MouseButton button, bool down);
    static void PushMouseMove(Vec2 position, Vec2 delta);
    static void PushMouseWheel(float amount);
    static void PushTouch(int fingerId, TouchPhase phase, Vec2 position);
    static void PushQuit();

    /// Applies the pushed events: this frame's state begins.
    static void BeginFrame();
    /// Forgets all state and pending events.
    static void Reset();
};

}  // namespace vq

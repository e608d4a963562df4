#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <string>

namespace vq {
namespace {

constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
constexpr std::size_t kButtons = 3;

struct Event {
    enum Kind { KeyEv, ButtonEv, Move, Wheel, TouchEv, Quit } kind = KeyEv;
    int code = 0;
    bool down = false;
    Vec2 position, delta;
    float amount = 0;
    TouchPhase phase = TouchPhase::Began;
};

struct State {
    std::array<bool, kKeys> held{}, down{}, up{};
    std::array<bool, kButtons> buttonHeld{}, buttonDown{}, buttonUp{};
    Vec2 mouse, mouseDelta;
    float wheel = 0;
    std::vector<Touch> touches;
    bool quit = false;
    std::vector<Event> pending;
};

State& S() {
    static State s;
    return s;
}

const char* const kKeyNames[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Space", "Escape", "Return", "Tab", "Backspace", "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt",
    "Up", "Down", "Left", "Right",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == kKeys);

void ApplyTouch(State& s, const Event& e) {
    auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.code; });
    if (e.phase == TouchPhase::Began) {
        if (it != s.touches.end()) return;  // a finger cannot go down twice
        s.touches.push_back({e.code, e.position, {}, TouchPhase::Began});
        return;
    }
    if (it == s.touches.end()) return;
    it->deltaPosition = it->deltaPosition + (e.position - it->position);
    it->position = e.position;
    // A finger that went down this frame reports Began until the next frame.
    if (e.phase == TouchPhase::Moved && it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
    if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) it->phase = e.phase;
}

}  // namespace

Key KeyFromName(std::string_view name) {
    for (std::size_t i = 1; i < kKeys; ++i)
        if (name == kKeyNames[i]) return static_cast<Key>(i);
    return Key::None;
}

const char* KeyName(Key key) {
    auto i = static_cast<std::size_t>(key);
    return i < kKeys ? kKeyNames[i] : "None";
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
const Touch& Input::GetTouch(int index) {
    static const Touch none;
    auto& t = S().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(index)] : none;
}
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::GetKey(Key k) { return S().held[static_cast<std::size_t>(k)]; }
bool Input::GetKeyDown(Key k) { return S().down[static_cast<std::size_t>(k)]; }
bool Input::GetKeyUp(Key k) { return S().up[static_cast<std::size_t>(k)]; }
bool Input::GetMouseButton(MouseButton b) { return S().buttonHeld[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonDown(MouseButton b) { return S().buttonDown[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonUp(MouseButton b) { return S().buttonUp[static_cast<std::size_t>(b)]; }
Vec2 Input::mousePosition() { return S().mouse; }
Vec2 Input::mouseDelta() { return S().mouseDelta; }
float Input::mouseWheel() { return S().wheel; }
bool Input::quitRequested() { return S().quit; }

static Event& Push(Event::Kind kind, int code = 0, bool down = false) {
    Event& e = S().pending.emplace_back();
    e.kind = kind;
    e.code = code;
    e.down = down;
    return e;
}

void Input::PushKey(Key key, bool down) {
    if (key == Key::None || key == Key::Count) return;
    Push(Event::KeyEv, static_cast<int>(key), down);
}
void Input::PushMouseButton(MouseButton b, bool down) { Push(Event::ButtonEv, static_cast<int>(b), down); }
void Input::PushMouseMove(Vec2 position, Vec2 delta) {
    Event& e = Push(Event::Move);
    e.position = position;
    e.delta = delta;
}
void Input::PushMouseWheel(float amount) { Push(Event::Wheel).amount = amount; }
void Input::PushTouch(int fingerId, TouchPhase phase, Vec2 position) {
    Event& e = Push(Event::TouchEv, fingerId);
    e.phase = phase;
    e.position = position;
}
void Input::PushQuit() { Push(Event::Quit); }

void Input::BeginFrame() {
    State& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    s.mouseDelta = {};
    s.wheel = 0;
    // Lifted fingers are gone; the rest hold still until they move.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(), [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    }), s.touches.end());
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<Event> events;
    events.swap(s.pending);
    for (const Event& e : events) {
        auto i = static_cast<std::size_t>(e.code);
        switch (e.kind) {
            case Event::KeyEv:
                if (e.down && !s.held[i]) s.down[i] = true;
                if (!e.down && s.held[i]) s.up[i] = true;
                s.held[i] = e.down;
                break;
            case Event::ButtonEv:
                if (i >= kButtons) break;
                if (e.down && !s.buttonHeld[i]) s.buttonDown[i] = true;
                if (!e.down && s.buttonHeld[i]) s.buttonUp[i] = true;
                s.buttonHeld[i] = e.down;
                break;
            case Event::Move:
                s.mouse = e.position;
                s.mouseDelta = s.mouseDelta + e.delta;
                break;
            case Event::Wheel: s.wheel += e.amount; break;
            case Event::TouchEv: ApplyTouch(s, e); break;
            case Event::Quit: s.quit = true; break;
        }
    }
}

void Input::Reset() { S() = State{}; }

}  // namespace vq

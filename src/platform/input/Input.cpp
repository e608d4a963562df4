/*
 * Turns input events pushed between frames into one snapshot that the rest of the program queries.
 * The Push functions only append to a queue; BeginFrame clears the last frame's presses and
 * releases, replays the queue in order and then works out which touches are visible. Everything
 * sits in a single State reached through S(), with no locking, so pushing, BeginFrame and queries
 * belong on one thread. Claims let one owner take the pointer or the back keys, and the queries
 * compare that owner with the current reader to decide what to show. Several controllers are
 * merged into one before anything reads them.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace vq {
namespace {

constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
// Set by hand rather than from an enum count; BeginFrame drops mouse button events whose index is
// not below it.
constexpr std::size_t kButtons = 3;
constexpr std::size_t kPadButtons = static_cast<std::size_t>(PadButton::Count);
constexpr std::size_t kPadAxes = static_cast<std::size_t>(PadAxis::Count);

using Event = InputEvent;

/// One controller as it reported itself: raw axis values, no dead zone yet.
struct Pad {
    // The two trigger slots stay false here: ApplyPad stores triggers as axes, and CombinePads
    // works out their held state.
    std::array<bool, kPadButtons> held{};
    std::array<float, kPadAxes> axes{};
};

/// Every controller read as one.
struct PadState {
    // down and up gather over all of a frame's events and are cleared by the next BeginFrame; held
    // and axes carry over.
    std::array<bool, kPadButtons> held{}, down{}, up{};
    std::array<float, kPadAxes> axes{};
};

/// An overlay's hold on a part of the input; a release takes effect at the next frame.
struct ClaimHold {
    // Compared by address only, never dereferenced; null means the part is unclaimed.
    const void* owner = nullptr;
    bool releasing = false;
};

struct State {
    std::array<bool, kKeys> held{}, down{}, up{};
    std::array<bool, kButtons> buttonHeld{}, buttonDown{}, buttonUp{};
    // mouse is the last reported position, while mouseDelta sums every move of the frame.
    Vec2 mouse, mouseDelta;
    float wheel = 0;
    std::vector<Touch> touches;
    bool quit = false;
    // Keyed by pad id: an entry appears with the pad's first event and goes with PadRemoved.
    std::map<int, Pad> pads;
    PadState pad;
    std::vector<Event> pending;
    std::array<ClaimHold, static_cast<std::size_t>(InputClaim::Count)> claims;
    // Null outside a ReadingAs scope, and such a reader is shut out of every claimed part.
    const void* reader = nullptr;
    std::set<int> hiddenFingers;              // held through a pointer claim: hidden until lifted
    // Buttons that were down under a pointer claim; each stays hidden after the claim ends until
    // it is up.
    std::array<bool, kButtons> hiddenButtons{};
    std::vector<Touch> visibleTouches;        // the touches that are not hidden
    std::function<void(const InputEvent&)> tap;
    InputDevice device = InputDevice::Touch;
};

// Built on first call, so it can be used from other statics' constructors whatever the
// initialisation order.
State& S() {
    static State s;
    return s;
}

// Indexed by the Key value, so the order must follow the enum; the assertion below checks the
// number of names, not their order.
const char* const kKeyNames[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Space", "Escape", "Return", "Tab", "Backspace", "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt",
    "Up", "Down", "Left", "Right",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == kKeys);

const char* const kPadButtonNames[] = {
    "South", "East", "West", "North",
    "LeftShoulder", "RightShoulder", "LeftStick", "RightStick",
    "Start", "Back",
    "DPadUp", "DPadDown", "DPadLeft", "DPadRight",
    "LeftTrigger", "RightTrigger",
};
static_assert(sizeof(kPadButtonNames) / sizeof(kPadButtonNames[0]) == kPadButtons);

const char* const kPadAxisNames[] = {"LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};
static_assert(sizeof(kPadAxisNames) / sizeof(kPadAxisNames[0]) == kPadAxes);

// The result is unsigned, so a single comparison with the count is enough for callers to reject a
// value out of range.
std::size_t Index(PadButton b) { return static_cast<std::size_t>(b); }
std::size_t Index(PadAxis a) { return static_cast<std::size_t>(a); }

bool IsTrigger(PadAxis a) { return a == PadAxis::LeftTrigger || a == PadAxis::RightTrigger; }

/// The trigger behind a trigger button, if it is one.
std::optional<PadAxis> TriggerOf(PadButton b) {
    if (b == PadButton::LeftTrigger) return PadAxis::LeftTrigger;
    if (b == PadButton::RightTrigger) return PadAxis::RightTrigger;
    return std::nullopt;
}

/// A stick's lean with the dead zone cut out: the rest of the reach maps onto 0..1, so that
/// the stick rises smoothly from the edge of the dead zone.
Vec2 DeadZoned(Vec2 raw) {
    // Works on the stick's length, not on each axis, so the direction is kept. With a dead zone of
    // 0.2, for example, a lean of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. A corner such as (1, 1),
    // about 1.41 long, is capped and comes out with length 1.
    float length = raw.Length();
    if (length <= Input::kPadDeadZone) return {};
    float scaled = (std::min(length, 1.0f) - Input::kPadDeadZone) / (1.0f - Input::kPadDeadZone);
    return raw * (scaled / length);
}

/// Reads the connected pads as one and marks the buttons that changed.
void CombinePads(State& s) {
    std::array<bool, kPadButtons> held{};
    std::array<float, kPadAxes> axes{};
    Vec2 left, right;
    for (const auto& [id, pad] : s.pads) {
        // A button held on two pads counts as released only once both let go.
        for (std::size_t b = 0; b < kPadButtons; ++b) held[b] = held[b] || pad.held[b];
        Vec2 l = DeadZoned({pad.axes[Index(PadAxis::LeftX)], pad.axes[Index(PadAxis::LeftY)]});
        Vec2 r = DeadZoned({pad.axes[Index(PadAxis::RightX)], pad.axes[Index(PadAxis::RightY)]});
        // The stick leaning furthest wins whole, so x and y come from the same pad; on a tie the
        // lower pad id keeps it.
        if (l.Length() > left.Length()) left = l;
        if (r.Length() > right.Length()) right = r;
        for (PadAxis t : {PadAxis::LeftTrigger, PadAxis::RightTrigger}) axes[Index(t)] = std::max(axes[Index(t)], pad.axes[Index(t)]);
    }
    axes[Index(PadAxis::LeftX)] = left.x;
    axes[Index(PadAxis::LeftY)] = left.y;
    axes[Index(PadAxis::RightX)] = right.x;
    axes[Index(PadAxis::RightY)] = right.y;
    // Trigger buttons follow from the merged axes, so an analogue pull and a plain button press
    // pass the same threshold.
    for (PadButton b : {PadButton::LeftTrigger, PadButton::RightTrigger})
        held[Index(b)] = axes[Index(*TriggerOf(b))] >= Input::kPadTriggerPoint;
    PadState& p = s.pad;
    for (std::size_t b = 0; b < kPadButtons; ++b) {
        // Compared with the result of the previous pad event, not the previous frame: a press and
        // release within one frame set both down and up.
        if (held[b] && !p.held[b]) p.down[b] = true;
        if (!held[b] && p.held[b]) p.up[b] = true;
    }
    p.held = held;
    p.axes = axes;
}

// Uses the event's code as an index unchecked, relying on PushPadButton and PushPadAxis to have
// refused bad values. Removing a pad releases whatever only it was holding, because CombinePads
// then finds those buttons no longer held.
void ApplyPad(State& s, const Event& e) {
    if (e.kind == Event::PadRemoved) {
        s.pads.erase(e.pad);
    } else if (e.kind == Event::PadButtonEv) {
        auto button = static_cast<PadButton>(e.code);
        if (auto trigger = TriggerOf(button)) s.pads[e.pad].axes[Index(*trigger)] = e.down ? 1.0f : 0.0f;
        else s.pads[e.pad].held[Index(button)] = e.down;
    } else {
        s.pads[e.pad].axes[static_cast<std::size_t>(e.code)] = e.amount;
    }
    CombinePads(s);
}

/// The device an event shows to be in use, if it shows one.
std::optional<InputDevice> DeviceOf(const Event& e) {
    switch (e.kind) {
        case Event::KeyEv:
            // Releases show no device, so letting go of a key after picking up a controller does
            // not switch back. Escape never decides the device either.
            if (!e.down || static_cast<Key>(e.code) == Key::Escape) return std::nullopt;
            return InputDevice::KeysAndMouse;
        case Event::ButtonEv: return e.down ? std::optional(InputDevice::KeysAndMouse) : std::nullopt;
        case Event::Move: return e.delta.x != 0 || e.delta.y != 0 ? std::optional(InputDevice::KeysAndMouse) : std::nullopt;
        case Event::Wheel: return InputDevice::KeysAndMouse;
        case Event::TouchEv: return InputDevice::Touch;
        case Event::PadButtonEv: return e.down ? std::optional(InputDevice::Pad) : std::nullopt;
        // Small readings from a resting stick stay within the dead zone and so do not count as
        // use.
        case Event::PadAxisEv: return std::abs(e.amount) > Input::kPadDeadZone ? std::optional(InputDevice::Pad) : std::nullopt;
        default: return std::nullopt;
    }
}

void ApplyTouch(State& s, const Event& e) {
    auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.code; });
    if (e.phase == TouchPhase::Began) {
        if (it != s.touches.end()) return;  // a finger cannot go down twice
        s.touches.push_back({e.code, e.position, {}, TouchPhase::Began});
        return;
    }
    // Moves and lifts of a finger that is not listed are ignored.
    if (it == s.touches.end()) return;
    // Sums the steps of a frame: from x = 10 to 14 and then 20 gives 4 + 6 = 10, the whole
    // distance.
    it->deltaPosition = it->deltaPosition + (e.position - it->position);
    it->position = e.position;
    // A finger that went down this frame reports Began until the next frame.
    if (e.phase == TouchPhase::Moved && it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
    // Replaces even Began, so a tap that starts and ends within one frame is seen only as Ended.
    if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) it->phase = e.phase;
}

/// That part is claimed by someone other than the one reading.
bool Hidden(InputClaim part) {
    // With owner A, reader A sees the part, while reader B or no reader does not; an unclaimed
    // part is open to all.
    const State& s = S();
    const void* owner = s.claims[static_cast<std::size_t>(part)].owner;
    return owner && owner != s.reader;
}

bool IsBackKey(Key k) { return k == Key::Escape; }
bool IsBackKey(PadButton b) { return b == PadButton::Start || b == PadButton::Back; }

bool ButtonVisible(MouseButton b) {
    // During a claim the claimant sees every button, hidden or not. Without one, a button still
    // held from the last claim stays unseen.
    if (S().claims[static_cast<std::size_t>(InputClaim::Pointer)].owner) return !Hidden(InputClaim::Pointer);
    return !S().hiddenButtons[static_cast<std::size_t>(b)];
}
bool PadButtonVisible(PadButton b) { return Index(b) < kPadButtons && !(IsBackKey(b) && Hidden(InputClaim::BackKey)); }

/// Everything on the pointer now stays the overlay's until it is lifted.
void HidePointers(State& s) {
    // Runs when a claim is made and after each claimed frame's events, so fingers that land during
    // the claim are caught too.
    for (const Touch& t : s.touches) s.hiddenFingers.insert(t.fingerId);
    s.hiddenButtons = s.buttonHeld;
    s.visibleTouches.clear();
}

/// Forgets the hidden fingers and buttons that were lifted by the end of the last frame (call
/// before this frame's events, so that a finger or button pressed anew is seen).
void ForgetLiftedPointers(State& s) {
    // A finger that ended last frame has already been erased from touches, so its Ended stayed
    // hidden for that whole frame.
    for (auto it = s.hiddenFingers.begin(); it != s.hiddenFingers.end();) {
        bool present = std::any_of(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == *it; });
        it = present ? std::next(it) : s.hiddenFingers.erase(it);
    }
    for (std::size_t b = 0; b < kButtons; ++b) s.hiddenButtons[b] = s.hiddenButtons[b] && s.buttonHeld[b];
}

// Used only while the pointer is unclaimed; rebuilt after each frame's events.
void ListVisibleTouches(State& s) {
    s.visibleTouches.clear();
    for (const Touch& t : s.touches)
        if (!s.hiddenFingers.count(t.fingerId)) s.visibleTouches.push_back(t);
}

}  // namespace

// Names must match exactly, including case; an unknown one gives Key::None.
Key KeyFromName(std::string_view name) {
    for (std::size_t i = 1; i < kKeys; ++i)
        if (name == kKeyNames[i]) return static_cast<Key>(i);
    return Key::None;
}

const char* KeyName(Key key) {
    auto i = static_cast<std::size_t>(key);
    return i < kKeys ? kKeyNames[i] : "None";
}

// PadButton has no "none" entry in the name table, so an unknown name gives an empty optional.
std::optional<PadButton> PadButtonFromName(std::string_view name) {
    for (std::size_t i = 0; i < kPadButtons; ++i)
        if (name == kPadButtonNames[i]) return static_cast<PadButton>(i);
    return std::nullopt;
}

const char* PadButtonName(PadButton button) { return Index(button) < kPadButtons ? kPadButtonNames[Index(button)] : "None"; }

std::optional<PadAxis> PadAxisFromName(std::string_view name) {
    for (std::size_t i = 0; i < kPadAxes; ++i)
        if (name == kPadAxisNames[i]) return static_cast<PadAxis>(i);
    return std::nullopt;
}

const char* PadAxisName(PadAxis axis) { return Index(axis) < kPadAxes ? kPadAxisNames[Index(axis)] : "None"; }

int Input::touchCount() { return static_cast<int>(touches().size()); }
// The index counts only touches the reader may see, and it can shift between frames as fingers
// lift; follow a finger by its fingerId. An index out of range gives a default Touch.
const Touch& Input::GetTouch(int index) {
    static const Touch none;
    auto& t = touches();
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(index)] : none;
}
const std::vector<Touch>& Input::touches() {
    static const std::vector<Touch> none;
    if (Hidden(InputClaim::Pointer)) return none;
    const State& s = S();
    // The claimant gets the full list; with no claim, fingers left over from the last one are
    // filtered out.
    return s.claims[static_cast<std::size_t>(InputClaim::Pointer)].owner ? s.touches : s.visibleTouches;
}
// Only the back key is subject to a claim. The key indexes the array directly, so it must be below
// Key::Count.
bool Input::GetKey(Key k) { return !(IsBackKey(k) && Hidden(InputClaim::BackKey)) && S().held[static_cast<std::size_t>(k)]; }
bool Input::GetKeyDown(Key k) { return !(IsBackKey(k) && Hidden(InputClaim::BackKey)) && S().down[static_cast<std::size_t>(k)]; }
bool Input::GetKeyUp(Key k) { return !(IsBackKey(k) && Hidden(InputClaim::BackKey)) && S().up[static_cast<std::size_t>(k)]; }
bool Input::GetMouseButton(MouseButton b) { return ButtonVisible(b) && S().buttonHeld[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonDown(MouseButton b) { return ButtonVisible(b) && S().buttonDown[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonUp(MouseButton b) { return ButtonVisible(b) && S().buttonUp[static_cast<std::size_t>(b)]; }
// The position is reported even under a claim, unlike the movement and the wheel.
Vec2 Input::mousePosition() { return S().mouse; }
Vec2 Input::mouseDelta() { return Hidden(InputClaim::Pointer) ? Vec2{} : S().mouseDelta; }
float Input::mouseWheel() { return Hidden(InputClaim::Pointer) ? 0.0f : S().wheel; }
bool Input::quitRequested() { return S().quit; }
// Goes through the filtered queries, so a BackKey claim by another owner hides all three.
bool Input::backKeyDown() {
    return GetKeyDown(Key::Escape) || GetPadButtonDown(PadButton::Start) || GetPadButtonDown(PadButton::Back);
}
bool Input::GetPadButton(PadButton b) { return PadButtonVisible(b) && S().pad.held[Index(b)]; }
bool Input::GetPadButtonDown(PadButton b) { return PadButtonVisible(b) && S().pad.down[Index(b)]; }
bool Input::GetPadButtonUp(PadButton b) { return PadButtonVisible(b) && S().pad.up[Index(b)]; }
// Axes are not covered by any claim.
float Input::GetPadAxis(PadAxis a) { return Index(a) < kPadAxes ? S().pad.axes[Index(a)] : 0.0f; }

// Takes effect at once, replacing any earlier owner and cancelling a release still waiting.
void Input::Claim(InputClaim part, const void* owner) {
    if (!owner || part == InputClaim::Count) return;
    State& s = S();
    s.claims[static_cast<std::size_t>(part)] = {owner, false};
    if (part == InputClaim::Pointer) HidePointers(s);
}

// Only the current owner can release. The hold lasts until the next BeginFrame, so the press that
// closes an overlay does not also reach what lies beneath it in the same frame.
void Input::Release(InputClaim part, const void* owner) {
    if (part == InputClaim::Count) return;
    ClaimHold& hold = S().claims[static_cast<std::size_t>(part)];
    if (hold.owner && hold.owner == owner) hold.releasing = true;
}

const void* Input::claimant(InputClaim part) {
    return part == InputClaim::Count ? nullptr : S().claims[static_cast<std::size_t>(part)].owner;
}

// Saves the previous reader so that scopes can nest; they must end in reverse order.
Input::ReadingAs::ReadingAs(const void* owner) : previous_(S().reader) { S().reader = owner; }
Input::ReadingAs::~ReadingAs() { S().reader = previous_; }

// The reference points into the queue and may dangle after the next push, so callers fill in the
// remaining fields straight away.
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
void Input::PushPadButton(int pad, PadButton button, bool down) {
    if (Index(button) >= kPadButtons) return;
    Push(Event::PadButtonEv, static_cast<int>(button), down).pad = pad;
}
void Input::PushPadAxis(int pad, PadAxis axis, float value) {
    if (Index(axis) >= kPadAxes) return;
    if (std::isnan(value)) value = 0;  // a NaN reads as a centred axis
    Event& e = Push(Event::PadAxisEv, static_cast<int>(axis));
    e.pad = pad;
    // Triggers run from 0 to 1 and sticks from -1 to 1: -0.3 becomes 0 on a trigger but stays as
    // it is on a stick.
    e.amount = std::clamp(value, IsTrigger(axis) ? 0.0f : -1.0f, 1.0f);
}
void Input::PushPadRemoved(int pad) { Push(Event::PadRemoved).pad = pad; }

void Input::BeginFrame() {
    State& s = S();
    // Releases come first, so this frame's events are already judged without the old claim.
    for (ClaimHold& hold : s.claims)
        if (hold.releasing) hold = {};
    s.down.fill(false);
    s.up.fill(false);
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    s.pad.down.fill(false);
    s.pad.up.fill(false);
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
    // Must follow the erasing of lifted fingers and precede the new events; otherwise a reused
    // finger id would stay hidden.
    ForgetLiftedPointers(s);
    std::vector<Event> events;
    // Anything pushed while the events are handled, by the tap for instance, waits for the next
    // frame and leaves this loop's vector untouched.
    events.swap(s.pending);
    for (const Event& e : events) {
        // The tap sees each event before it is applied, including those that end up changing
        // nothing.
        if (s.tap) s.tap(e);
        auto i = static_cast<std::size_t>(e.code);
        if (std::optional<InputDevice> used = DeviceOf(e)) s.device = *used;
        switch (e.kind) {
            case Event::KeyEv:
                // A repeated down while the key is held gives no new press. Down then up in one
                // frame leaves held false with both down and up set.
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
            // Stays set until Reset.
            case Event::Quit: s.quit = true; break;
            case Event::PadButtonEv:
            case Event::PadAxisEv:
            case Event::PadRemoved: ApplyPad(s, e); break;
        }
    }
    // Decided after the events, so a finger that landed this frame is already sorted into hidden
    // or visible.
    if (s.claims[static_cast<std::size_t>(InputClaim::Pointer)].owner) HidePointers(s);
    else ListVisibleTouches(s);
}

void Input::SetTap(std::function<void(const InputEvent&)> tap) { S().tap = std::move(tap); }

// Also drops queued events, claims, the tap and the current reader.
void Input::Reset() { S() = State{}; }

InputDevice Input::deviceInUse() { return S().device; }

// Holds until the next event that shows a device in use.
void Input::SetDeviceInUse(InputDevice device) { S().device = device; }

}  // namespace vq

/*
 * Reads a text script of timed events and replays it into Input and Application. Parse checks
 * every word of a line through Fault before it stores the line, splits each press into a down and
 * an up, and sorts the events by frame. Feed then walks the sorted list once and converts the same
 * words again without checking them, so the two must agree on what a valid word is. Load only adds
 * the reading of the file.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/resources/Resources.h"

namespace vq {
namespace {

/// The controller a script's pad lines come from, apart from any real one.
constexpr int kScriptPad = -1;

std::optional<MouseButton> ButtonFromName(const std::string& n) {
    if (n == "left") return MouseButton::Left;
    if (n == "right") return MouseButton::Right;
    if (n == "middle") return MouseButton::Middle;
    return std::nullopt;
}

std::optional<TouchPhase> PhaseFromName(const std::string& n) {
    if (n == "began") return TouchPhase::Began;
    if (n == "moved") return TouchPhase::Moved;
    if (n == "ended") return TouchPhase::Ended;
    if (n == "canceled") return TouchPhase::Canceled;
    return std::nullopt;
}

/// The whole word as a finite float ("1e999", "nan" and "1\0" are not), or nothing.
std::optional<float> ToFloat(const std::string& s) {
    float value = 0;
    auto [end, problem] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end test refuses a word with something left over, such as "1.5x". from_chars itself
    // accepts "inf" and "nan", which is why isfinite is asked as well.
    if (s.empty() || problem != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// The whole word as a number of type T that it fits, or nothing.
template <typename T>
std::optional<T> ToWhole(const std::string& s) {
    T value = 0;
    auto [end, problem] = std::from_chars(s.data(), s.data() + s.size(), value);
    // A number too large for T is a problem too: "5000000000" gives nothing for a 32-bit int.
    if (s.empty() || problem != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

bool IsNumber(const std::string& s) { return ToFloat(s).has_value(); }
bool IsInteger(const std::string& s) { return ToWhole<int>(s).has_value(); }

/// The line as it can be shown in a message: control bytes written as \xNN.
std::string Printable(const std::string& line) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    for (char c : line) {
        auto byte = static_cast<unsigned char>(c);
        // Byte 0x1b becomes \x1b: the high half picks '1' and the low half, 11, picks 'b'. Bytes
        // from 0x80 up pass through, so UTF-8 text stays readable.
        if (byte < 0x20 || byte == 0x7f) shown += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
        else shown += c;
    }
    return shown;
}

bool IsDownUp(const std::string& s) { return s == "down" || s == "up"; }

// Both ends belong to the range. A trigger starts at 0 because it has no negative side.
bool InRange(PadAxis axis, float value) {
    bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
    return value >= (trigger ? 0.0f : -1.0f) && value <= 1.0f;
}

// Joins the names of the values 0 to N-1 with commas. Passing the enum's Count as N leaves Count
// itself out and picks up new values without a change here.
template <typename T, std::size_t N>
std::string NameList(const char* (*name)(T)) {
    std::string list;
    for (std::size_t i = 0; i < N; ++i) list += (i ? ", " : "") + std::string(name(static_cast<T>(i)));
    return list;
}

/// Why the words after the frame number are not an event, or empty when they are one.
std::string Fault(const std::string& verb, const std::vector<std::string>& a) {
    // In each of these tests the number of words is compared first, so that a[0] and the later
    // ones are read only when they exist.
    if (verb == "key") return a.size() == 2 && KeyFromName(a[0]) != Key::None && IsDownUp(a[1]) ? "" : "expected key <Name> down|up";
    if (verb == "press") return a.size() == 1 && KeyFromName(a[0]) != Key::None ? "" : "expected press <Name>";
    if (verb == "mouse") return a.size() == 2 && ButtonFromName(a[0]) && IsDownUp(a[1]) ? "" : "expected mouse left|right|middle down|up";
    if (verb == "move") return (a.size() == 2 || a.size() == 4) && std::all_of(a.begin(), a.end(), IsNumber) ? "" : "expected move <x> <y> [<dx> <dy>]";
    if (verb == "wheel") return a.size() == 1 && IsNumber(a[0]) ? "" : "expected wheel <amount>";
    if (verb == "touch")
        return a.size() == 4 && IsInteger(a[0]) && PhaseFromName(a[1]) && IsNumber(a[2]) && IsNumber(a[3])
                   ? "" : "expected touch <finger> began|moved|ended|canceled <x> <y>";
    if (verb == "pad") {
        if (a.size() == 2 && PadButtonFromName(a[0]) && (IsDownUp(a[1]) || a[1] == "press")) return "";
        return "expected pad <Button> down|up|press, the button one of " +
               NameList<PadButton, static_cast<std::size_t>(PadButton::Count)>(PadButtonName);
    }
    if (verb == "axis") {
        // With a wrong number of words or an unknown axis this stays empty, the value below is
        // then empty too, and the line falls through to the message.
        std::optional<PadAxis> axis = a.size() == 2 ? PadAxisFromName(a[0]) : std::nullopt;
        if (auto value = axis ? ToFloat(a[1]) : std::nullopt; value && InRange(*axis, *value)) return "";
        return "expected axis <Axis> <value>, the axis one of " +
               NameList<PadAxis, static_cast<std::size_t>(PadAxis::Count)>(PadAxisName) +
               ", a stick from -1 to 1, a trigger from 0 to 1";
    }
    if (verb == "focus") return a.size() == 1 && (a[0] == "lost" || a[0] == "gained") ? "" : "expected focus lost|gained";
    if (verb == "quit") return a.empty() ? "" : "expected quit alone";
    // A line with nothing after its frame number arrives here with an empty verb.
    return "no such event: '" + verb + "'";
}

/// A word the parser has checked.
float F(const std::string& s) { return *ToFloat(s); }

}  // namespace

// One bad line refuses the whole script, so a caller never gets part of one.
std::optional<ScriptedInput> ScriptedInput::Parse(std::string_view text, std::string* error) {
    ScriptedInput script;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines and comments are skipped, so the number in a message matches
        // the line in the file.
        ++number;
        std::istringstream words(line);
        std::string frameText, verb, w;
        // A blank line has no first word to extract. A comment may be indented, since the words
        // are read past leading spaces.
        if (!(words >> frameText) || frameText[0] == '#') continue;
        words >> verb;
        std::vector<std::string> args;
        while (words >> w) args.push_back(w);
        std::optional<long> frame = ToWhole<long>(frameText);
        bool frameOk = frame && *frame >= 0 && *frame < LONG_MAX;  // a press ends a frame later
        // Fault is asked only once the frame is good, and every path past the check below can rely
        // on *frame holding a value.
        std::string fault = frameOk ? Fault(verb, args) : "expected a frame number first";
        if (!fault.empty()) {
            if (error) *error = "input script line " + std::to_string(number) + " is not understood: " + Printable(line) + " (" + fault + ")";
            return std::nullopt;
        }
        if (verb == "press") {
            // "10 press Space" is stored as "10 key Space down" and "11 key Space up", so Feed
            // needs no case for press.
            script.events_.push_back({*frame, "key", {args[0], "down"}});
            script.events_.push_back({*frame + 1, "key", {args[0], "up"}});
        } else if (verb == "pad" && args[1] == "press") {
            // A pad press is split the same way. Fault has made sure that both words are there.
            script.events_.push_back({*frame, "pad", {args[0], "down"}});
            script.events_.push_back({*frame + 1, "pad", {args[0], "up"}});
        } else {
            script.events_.push_back({*frame, verb, args});
        }
    }
    // The up half of a press can lie later than the lines after it, and the script itself need not
    // be in order. The sort is stable so that events of one frame keep the order in which they
    // were written: a down and an up of the same key in one frame must not change places.
    std::stable_sort(script.events_.begin(), script.events_.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

std::optional<ScriptedInput> ScriptedInput::Load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<ScriptedInput> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::error_code problem;
    // This form of is_directory reports trouble through the error code instead of throwing. It
    // then answers false, and the read below gets to fail with its own message.
    if (std::filesystem::is_directory(path, problem)) return fail("the input script " + path + " is a folder, not a file");
    auto text = resources::ReadFile(path);
    if (!text) return fail("cannot read the input script " + path);
    return Parse(*text, error);
}

// Works through the list once: next_ only moves forward, so asking for an earlier frame later
// replays nothing.
void ScriptedInput::Feed(long frame) {
    // Events of skipped frames are caught up: with events at 3 and 5, Feed(4) pushes the first and
    // Feed(6) the second.
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        const Event& e = events_[next_++];
        const auto& a = e.args;
        // The optionals in this chain are dereferenced unchecked because Fault has accepted the
        // same words. A new verb needs a case in both places, since one that matches nothing here
        // is passed over silently.
        if (e.verb == "key") Input::PushKey(KeyFromName(a[0]), a[1] == "down");
        else if (e.verb == "mouse") Input::PushMouseButton(*ButtonFromName(a[0]), a[1] == "down");
        else if (e.verb == "move") Input::PushMouseMove({F(a[0]), F(a[1])}, a.size() == 4 ? Vec2{F(a[2]), F(a[3])} : Vec2{});
        else if (e.verb == "wheel") Input::PushMouseWheel(F(a[0]));
        else if (e.verb == "touch") Input::PushTouch(*ToWhole<int>(a[0]), *PhaseFromName(a[1]), {F(a[2]), F(a[3])});
        else if (e.verb == "pad") Input::PushPadButton(kScriptPad, *PadButtonFromName(a[0]), a[1] == "down");
        else if (e.verb == "axis") Input::PushPadAxis(kScriptPad, *PadAxisFromName(a[0]), F(a[1]));
        else if (e.verb == "focus") Application::PushFocus(a[0] == "gained");
        else if (e.verb == "quit") Input::PushQuit();
    }
}

}  // namespace vq

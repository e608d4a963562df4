#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <sstream>

namespace vq {
namespace {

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

bool IsNumber(const std::string& s) {
    if (s.empty()) return false;
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    return *end == 0;
}

bool Valid(const std::string& verb, const std::vector<std::string>& a) {
    if (verb == "key") return a.size() == 2 && KeyFromName(a[0]) != Key::None && (a[1] == "down" || a[1] == "up");
    if (verb == "press") return a.size() == 1 && KeyFromName(a[0]) != Key::None;
    if (verb == "mouse") return a.size() == 2 && ButtonFromName(a[0]) && (a[1] == "down" || a[1] == "up");
    if (verb == "move") return (a.size() == 2 || a.size() == 4) && std::all_of(a.begin(), a.end(), IsNumber);
    if (verb == "touch") return a.size() == 4 && IsNumber(a[0]) && PhaseFromName(a[1]) && IsNumber(a[2]) && IsNumber(a[3]);
    if (verb == "quit") return a.empty();
    return false;
}

float F(const std::string& s) { return std::stof(s); }

}  // namespace

std::optional<ScriptedInput> ScriptedInput::Parse(std::string_view text, std::string* error) {
    ScriptedInput script;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string frameText, verb, w;
        if (!(words >> frameText) || frameText[0] == '#') continue;
        words >> verb;
        std::vector<std::string> args;
        while (words >> w) args.push_back(w);
        char* end = nullptr;
        long frame = std::strtol(frameText.c_str(), &end, 10);
        if (*end != 0 || frame < 0 || !Valid(verb, args)) {
            if (error) *error = "input script line " + std::to_string(number) + " is not understood: " + line;
            return std::nullopt;
        }
        if (verb == "press") {
            script.events_.push_back({frame, "key", {args[0], "down"}});
            script.events_.push_back({frame + 1, "key", {args[0], "up"}});
        } else {
            script.events_.push_back({frame, verb, args});
        }
    }
    std::stable_sort(script.events_.begin(), script.events_.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

void ScriptedInput::Feed(long frame) {
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        const Event& e = events_[next_++];
        const auto& a = e.args;
        if (e.verb == "key") Input::PushKey(KeyFromName(a[0]), a[1] == "down");
        else if (e.verb == "mouse") Input::PushMouseButton(*ButtonFromName(a[0]), a[1] == "down");
        else if (e.verb == "move") Input::PushMouseMove({F(a[0]), F(a[1])}, a.size() == 4 ? Vec2{F(a[2]), F(a[3])} : Vec2{});
        else if (e.verb == "touch") Input::PushTouch(std::stoi(a[0]), *PhaseFromName(a[1]), {F(a[2]), F(a[3])});
        else if (e.verb == "quit") Input::PushQuit();
    }
}

}  // namespace vq

#pragma once
// Input from a script instead of hands, for tests and demonstrations. One event a line:
//   <frame> key <Name> down|up
//   <frame> press <Name>                 (down at <frame>, up one frame later)
//   <frame> mouse left|right|middle down|up
//   <frame> move <x> <y> [<dx> <dy>]
//   <frame> wheel <amount>               (the mouse wheel: up is positive)
//   <frame> touch <finger> began|moved|ended|canceled <x> <y>
//   <frame> pad <Button> down|up|press   (a game controller's button: South, Start, LeftTrigger ...)
//   <frame> axis <Axis> <value>          (LeftX, LeftY, RightX, RightY: -1..1; LeftTrigger, RightTrigger: 0..1)
//   <frame> focus lost|gained            (the game goes to the background and comes back)
//   <frame> quit
// Blank lines and lines starting with # are ignored. An axis keeps its value until the next line
// for it; a malformed line is refused with its number and the form it should have.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"

namespace vq {

class ScriptedInput {
public:
    /// Parses a script; a malformed line gives nothing and the error text.
    static std::optional<ScriptedInput> Parse(std::string_view text, std::string* error);
    /// Reads and parses the script file at `path`; a folder or an unreadable file is refused too.
    static std::optional<ScriptedInput> Load(const std::string& path, std::string* error);

    /// Pushes the events due at this frame number (call before Input::BeginFrame).
    void Feed(long frame);
    bool finished(long frame) const { return events_.empty() || frame > events_.back().frame; }

private:
    struct Event {
        long frame;
        std::string verb;
        std::vector<std::string> args;
    };
    std::vector<Event> events_;  // in frame order
    std::size_t next_ = 0;
};

}  // namespace vq

// Input scripts: a script parses or is refused with its line, and every event it holds plays.
#include <climits>

#include "FuzzSupport.h"
#include "platform/engine/Application.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto script = vq::ScriptedInput::Parse(fuzz::Text(data, size), &error);
    if (!script) {
        fuzz::Check(error.find("input script line ") == 0);
        return 0;
    }
    script->Feed(LONG_MAX);
    vq::Input::BeginFrame();
    vq::Application::BeginFrame();
    vq::Input::Reset();
    vq::Application::Reset();
    return 0;
}

#include <cstdlib>
#include <string_view>

#include "platform/engine/EngineOptions.h"

namespace vq {
namespace {

bool ToLong(const char* text, long& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!*text || *end) return false;
    out = v;
    return true;
}

}  // namespace

const char* CommandLineUsage() {
    return "usage: vantorquill [--headless] [--scene NAME] [--stage N] [--autoplay] [--frames N | --seconds S]\n"
           "                   [--seed N] [--profile DIR] [--screenshot FILE] [--input FILE] [--record FILE]\n"
           "                   [--device editor|device] [--os android|ios|other] [--fullscreen]\n"
           "                   [--width W --height H] [--set NAME=VALUE] [COMMAND ...]\n";
}

std::optional<EngineOptions> ParseCommandLine(int argc, const char* const* argv, std::string* error) {
    EngineOptions o;
    auto fail = [&](std::string why) -> std::optional<EngineOptions> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](const char*& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        const char* v = nullptr;
        long n = 0;
        if (a == "--headless") o.headless = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--scene") { if (!value(v)) return fail("--scene needs a name"); o.scene = v; }
        else if (a == "--stage") { if (!value(v) || !ToLong(v, n) || n < 1) return fail("--stage needs a stage number"); o.stage = static_cast<int>(n); }
        else if (a == "--frames") { if (!value(v) || !ToLong(v, n) || n < 0) return fail("--frames needs a count"); o.frames = n; }
        else if (a == "--seconds") {
            if (!value(v)) return fail("--seconds needs a number");
            char* end = nullptr;
            o.seconds = std::strtod(v, &end);
            if (*end || o.seconds < 0) return fail("--seconds needs a number");
        }
        else if (a == "--seed") { if (!value(v) || !ToLong(v, n)) return fail("--seed needs a number"); o.seed = static_cast<std::uint64_t>(n); }
        else if (a == "--profile") { if (!value(v)) return fail("--profile needs a folder"); o.profileDir = v; }
        else if (a == "--screenshot") { if (!value(v)) return fail("--screenshot needs a file"); o.screenshot = v; }
        else if (a == "--input") { if (!value(v)) return fail("--input needs a file"); o.inputScript = v; }
        else if (a == "--record") { if (!value(v)) return fail("--record needs a file"); o.recordFile = v; }
        else if (a == "--device") {
            if (!value(v) || (std::string_view(v) != "editor" && std::string_view(v) != "device")) return fail("--device is editor or device");
            o.device = v;
        }
        else if (a == "--os") {
            std::string_view s = (value(v) ? v : "");
            if (s != "android" && s != "ios" && s != "other") return fail("--os is android, ios or other");
            o.os = s;
        }
        else if (a == "--width") { if (!value(v) || !ToLong(v, n) || n < 64 || n > 16384) return fail("--width needs a size in pixels"); o.width = static_cast<int>(n); }
        else if (a == "--height") { if (!value(v) || !ToLong(v, n) || n < 64 || n > 16384) return fail("--height needs a size in pixels"); o.height = static_cast<int>(n); }
        else if (a == "--set") {
            if (!value(v)) return fail("--set needs NAME=VALUE");
            std::string_view kv = v;
            auto eq = kv.find('=');
            if (eq == std::string_view::npos || eq == 0) return fail("--set needs NAME=VALUE");
            o.settings.emplace_back(std::string(kv.substr(0, eq)), std::string(kv.substr(eq + 1)));
        }
        else if (a.starts_with("--")) return fail("unknown option " + std::string(a));
        else {
            for (; i < argc; ++i) o.command.emplace_back(argv[i]);
        }
    }
    return o;
}

}  // namespace vq

/*
 * Turns the program's arguments into EngineOptions and supplies the usage and help texts.
 * ParseCommandLine walks the words once, reads numbers through the strict helpers Number and
 * NumberIn, and gives up at the first bad word with a message for the caller. The first word that
 * is not an option starts a command and takes everything after it. The help and the parser are
 * both given the stage count, so they agree on the range only when called with the same one.
 */
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/engine/EngineOptions.h"

namespace vq {
namespace {

/// The whole word as a number of type T, or nothing when it has other characters or does not fit.
template <typename T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, problem] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 and only the
    // check on where it stopped refuses it. Leading spaces and a plus sign are refused too, as is
    // a minus for unsigned types.
    if (text.empty() || problem != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Both bounds belong to the range. When high is below low, as for --stage with a stage count of 0,
// no number passes.
template <typename T>
std::optional<T> NumberIn(std::string_view text, T low, T high) {
    auto value = Number<T>(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

}  // namespace

const char* CommandLineUsage() {
    return "usage: vantorquill [--headless] [--fixed-step] [--scene NAME] [--stage N] [--autoplay] [--frames N]\n"
           "                   [--seconds S] [--seed N] [--profile DIR] [--screenshot FILE] [--input FILE] [--record FILE]\n"
           "                   [--device editor|device] [--os android|ios|other] [--fullscreen] [--windowed]\n"
           "                   [--width W] [--height H] [--set NAME=VALUE] [--help] [--version]\n"
           "       vantorquill [--profile DIR] analytics [list|clear]\n"
           "       vantorquill [--profile DIR] push [--topic TOPIC] KEY=VALUE ...\n";
}

// Starts with the short usage text, so a new option has to be added to both texts as well as to
// the parser.
std::string CommandLineHelp(int stageCount) {
    return std::string(CommandLineUsage()) + "options:\n"
           "  --headless          run without a window, a fixed 1/60 s a frame, as fast as it can\n"
           "  --fixed-step        in a window too, each frame is 1/60 s of game time, however long it\n"
           "                      takes (screenshots and recordings that play alike on any machine)\n"
           "  --scene NAME        start in this scene instead of the boot scene\n"
           "  --stage N           play stage N (1 to " + std::to_string(stageCount) + ") when a map opens\n"
           "  --autoplay          a bot plays: menus, stages, retries\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of game time\n"
           "  --seed N            seed the game's random numbers (0 to 18446744073709551615)\n"
           "  --profile DIR       keep saves, logs and the device id in DIR\n"
           "  --screenshot FILE   write the last frame to FILE as PNG\n"
           "  --input FILE        play the input events scripted in FILE\n"
           "  --record FILE       write what the player does to FILE as an input script\n"
           "  --device editor|device, --os android|ios|other\n"
           "                      override the build settings the game reads\n"
           "  --fullscreen, --windowed\n"
           "                      open full screen, or in a window, whatever the options say\n"
           "  --width W, --height H\n"
           "                      the window's size in pixels (64 to 16384), whatever the options\n"
           "                      say (1280 x 720 until the options choose)\n"
           "  --set NAME=VALUE    override one setting of assets/settings.json\n"
           "  --help              print this and stop\n"
           "  --version           print the version and stop\n"
           "commands:\n"
           "  analytics [list|clear]            the analytics events this profile sent\n"
           "  push [--topic TOPIC] KEY=VALUE ... send a push message to the running games\n";
}

std::optional<EngineOptions> ParseCommandLine(int argc, const char* const* argv, int stageCount, std::string* error) {
    EngineOptions o;
    // Fills in the message if the caller wants one and returns the empty result, so each error
    // below is a single return. Options read so far are discarded.
    auto fail = [&](std::string why) -> std::optional<EngineOptions> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // The option's value, or nothing when the command line ends after the option.
        auto next = [&]() -> std::optional<std::string_view> {
            // Moves the outer loop's index on, so the value is not read again as an option. It
            // takes the next word as it stands, even one that begins with a dash.
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        std::optional<std::string_view> value;
        // Help and version only set a flag; parsing goes on, so a bad word later in the line still
        // fails.
        if (a == "--help") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--fixed-step") o.fixedStep = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--fullscreen" || a == "--windowed") o.fullscreen = a == "--fullscreen";
        else if (a == "--scene") {
            // Assigns and tests in one step: no word left and an empty word are both refused.
            if (!(value = next()) || value->empty()) return fail("--scene needs a scene name");
            o.scene = *value;
        } else if (a == "--stage") {
            auto n = (value = next()) ? NumberIn<int>(*value, 1, stageCount) : std::nullopt;
            if (!n) return fail("--stage needs a stage number from 1 to " + std::to_string(stageCount));
            o.stage = *n;
        } else if (a == "--frames") {
            // Zero is allowed here, and the upper bound is simply the largest long.
            auto n = (value = next()) ? NumberIn<long>(*value, 0, std::numeric_limits<long>::max()) : std::nullopt;
            if (!n) return fail("--frames needs a count of frames, 0 or more");
            o.frames = *n;
        } else if (a == "--seconds") {
            auto s = (value = next()) ? Number<double>(*value) : std::nullopt;
            // from_chars also reads "inf" and "nan" as doubles, so these have to be refused
            // separately.
            if (!s || !std::isfinite(*s) || *s < 0) return fail("--seconds needs a number of seconds, 0 or more");
            o.seconds = *s;
        } else if (a == "--seed") {
            // Needs no range check: uint64_t holds exactly the range named in the message, and
            // anything larger fails to parse.
            auto n = (value = next()) ? Number<std::uint64_t>(*value) : std::nullopt;
            if (!n) return fail("--seed needs a whole number from 0 to 18446744073709551615");
            o.seed = *n;
        } else if (a == "--profile") {
            if (!(value = next()) || value->empty()) return fail("--profile needs a folder");
            o.profileDir = *value;
        } else if (a == "--screenshot") {
            if (!(value = next()) || value->empty()) return fail("--screenshot needs a file name");
            o.screenshot = *value;
        } else if (a == "--input") {
            if (!(value = next()) || value->empty()) return fail("--input needs a script file");
            o.inputScript = *value;
        } else if (a == "--record") {
            if (!(value = next()) || value->empty()) return fail("--record needs a file name");
            o.recordFile = *value;
        } else if (a == "--device") {
            value = next();
            if (!value || (*value != "editor" && *value != "device")) return fail("--device is editor or device");
            o.device = *value;
        } else if (a == "--os") {
            value = next();
            if (!value || (*value != "android" && *value != "ios" && *value != "other")) return fail("--os is android, ios or other");
            o.os = *value;
        } else if (a == "--width" || a == "--height") {
            // One branch serves both options and picks the member by name. The Given flag records
            // that the size came from the command line, even if it equals the default.
            auto n = (value = next()) ? NumberIn<int>(*value, 64, 16384) : std::nullopt;
            if (!n) return fail(std::string(a) + " needs a size in pixels from 64 to 16384");
            (a == "--width" ? o.width : o.height) = *n;
            (a == "--width" ? o.widthGiven : o.heightGiven) = true;
        } else if (a == "--set") {
            value = next();
            // Splits at the first '=', so "a=b=c" sets a to "b=c" and "a=" sets it to an empty
            // text. A missing '=' or an empty name is an error.
            auto eq = value ? value->find('=') : std::string_view::npos;
            if (eq == std::string_view::npos || eq == 0) return fail("--set needs NAME=VALUE");
            // Kept in the order given, repeated names included.
            o.settings.emplace_back(std::string(value->substr(0, eq)), std::string(value->substr(eq + 1)));
        } else if (a.starts_with("-")) {
            return fail("unknown option " + std::string(a));
        } else {
            // Takes the rest of the line, words with dashes too, so that "push --topic T" reaches
            // the command whole. Engine options such as --profile must therefore stand before it.
            // Running the index to the end also finishes the outer loop.
            for (; i < argc; ++i) o.command.emplace_back(argv[i]);
        }
    }
    return o;
}

// Frames count from 0, so with a limit of 10 the answer is true at frame 9. A negative limit means
// none was set, and with both negative no frame is the last. The time test is true from the first
// frame whose game time has reached the limit.
bool IsLastFrame(const EngineOptions& options, long frame, double time) {
    // The frame loop stops before a frame once either limit is reached.
    return (options.frames >= 0 && frame + 1 == options.frames) || (options.seconds >= 0 && time >= options.seconds);
}

}  // namespace vq

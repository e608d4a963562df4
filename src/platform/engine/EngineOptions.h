#pragma once
// How the program was asked to run (the command line).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vq {

struct EngineOptions {
    bool help = false;              // --help: print the options and stop
    bool version = false;           // --version: print the version and stop
    bool headless = false;
    bool fixedStep = false;         // --fixed-step: 1/60 s of game time a frame in a window too
    std::string scene;              // first scene; empty: the game's boot scene
    int stage = 0;                  // 0: not given
    bool autoplay = false;
    long frames = -1;               // stop after this many frames (-1: run until quit)
    double seconds = -1;            // stop after this much game time (-1: no limit)
    std::optional<std::uint64_t> seed;
    std::string profileDir;         // empty: the default profile folder
    std::string screenshot;         // PNG written after the last frame
    std::string inputScript;        // file of scripted input events
    std::string recordFile;         // where what the player does is written as an input script
    std::string device;             // "editor" | "device" | "" (the settings decide)
    std::string os;                 // "android" | "ios" | "other" | ""
    std::optional<bool> fullscreen;  // --fullscreen or --windowed; nothing: the options decide
    int width = 1280;
    int height = 720;
    bool widthGiven = false, heightGiven = false;  // else the options' size is used
    std::vector<std::pair<std::string, std::string>> settings;  // --set NAME=VALUE
    std::vector<std::string> command;  // a sub-command and its words ("analytics", "push 2=50")
};

/// Parses the command line; stages are numbered 1 to `stageCount`. Nothing, with the reason
/// in `error`, when a word is not understood or a value is out of its range.
std::optional<EngineOptions> ParseCommandLine(int argc, const char* const* argv, int stageCount, std::string* error);
/// Whether frame `frame` (from 0), at `time` game seconds once begun, is the run's last by its
/// frame or time limit: the frame --screenshot takes.
bool IsLastFrame(const EngineOptions& options, long frame, double time);
/// The one-paragraph synopsis shown with a command-line error.
const char* CommandLineUsage();
/// The synopsis and every option and command explained (--help).
std::string CommandLineHelp(int stageCount);

}  // namespace vq

// Vantorquill: parses the command line, sets up the engine and runs the game.
#include <cstdio>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/input/ScriptedInput.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"

namespace {
constexpr const char* kBootScene = "0_First_Scene";
}

int main(int argc, char** argv) {
    std::string error;
    auto options = vq::ParseCommandLine(argc, argv, &error);
    if (!options) {
        std::fprintf(stderr, "vantorquill: %s\n%s", error.c_str(), vq::CommandLineUsage());
        return 2;
    }
    vq::settings::Load("");
    for (const auto& [name, value] : options->settings) vq::settings::Set(name, value);
    if (options->seed) vq::Random::Shared().Seed(*options->seed);
    vq::Screen::Set(options->width, options->height, 96.0f);

    vq::Engine& engine = vq::Engine::Main();
    std::optional<vq::ScriptedInput> script;
    if (!options->inputScript.empty()) {
        auto text = vq::resources::ReadFile(options->inputScript);
        if (!text) {
            std::fprintf(stderr, "vantorquill: cannot read the input script %s\n", options->inputScript.c_str());
            return 2;
        }
        script = vq::ScriptedInput::Parse(*text, &error);
        if (!script) {
            std::fprintf(stderr, "vantorquill: %s\n", error.c_str());
            return 2;
        }
        engine.AddFrameListener([&script](long frame) { script->Feed(frame); });
    }

    vq::SceneManager::LoadScene(options->scene.empty() ? kBootScene : options->scene);
    long frames = engine.Run(*options);
    vq::log::Info("ran " + std::to_string(frames) + " frames");
    std::printf("ran %ld frames\n", frames);
    return 0;
}

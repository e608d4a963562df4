// Vantorquill: parses the command line, sets up the engine and runs the game.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/Autoplay_Install.h"
#include "data/ALLDATA.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/Audio.h"
#include "platform/components/AudioSystem.h"
#include "platform/components/NavigationSystem.h"
#include "platform/components/Physics.h"
#include "platform/components/RenderSystem.h"
#include "platform/components/UiPainter.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RunLog.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/ScriptedInput.h"
#include "platform/os/Heap.h"
#include "platform/outside/AnalyticsCommand.h"
#include "platform/outside/MainThreadQueue.h"
#include "platform/outside/NativePlugin.h"
#include "platform/outside/PushCommand.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/ProfileFolder.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Window.h"

namespace {

// Loaded when the command line names no scene.
constexpr const char* kBootScene = "0_First_Scene";

// Asked to stop by the system (Ctrl+C, a session ending): quit at the next frame, saving first.
volatile std::sig_atomic_t gStopRequested = 0;
// Only sets a flag, since little else is allowed inside a signal handler; a frame listener in main
// reads it and asks the engine to quit.
void OnStopSignal(int) { gStopRequested = 1; }

/// The sub-command that works on the profile and ends without a frame, or none by that name.
using Command = int (*)(const std::vector<std::string>& words);
// Null means an unknown verb, which main reports as an error instead of starting the game.
Command CommandNamed(const std::string& verb) {
    if (verb == "analytics") return vq::RunAnalyticsCommand;
    if (verb == "push") return vq::RunPushCommand;
    return nullptr;
}

// Returns the exit code so that main can write "return Fail(...)". Code 2 marks bad arguments or a
// script or recording that cannot be opened; settings, window and renderer failures exit with 1.
int Fail(const std::string& message) {
    std::fprintf(stderr, "vantorquill: %s\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    vq::os::TuneHeap();
    std::string error;
    auto parsed = vq::ParseCommandLine(argc, argv, ALLDATA::STAGE_MAX, &error);
    if (!parsed) return Fail(error + "\n" + vq::CommandLineUsage());
    // Refers into parsed, which lives until main returns, so the frame listeners below may hold
    // options by reference.
    const vq::EngineOptions& options = *parsed;
    // Help and version are answered before the profile folder, the settings or the log are
    // touched.
    if (options.help) {
        std::printf("%s", vq::CommandLineHelp(ALLDATA::STAGE_MAX).c_str());
        return 0;
    }
    if (options.version) {
        std::printf("vantorquill %s\n", VQ_VERSION);
        return 0;
    }
    // The first word picks the command; with no words at all the pointer stays null and the game
    // runs.
    Command command = options.command.empty() ? nullptr : CommandNamed(options.command.front());
    if (!options.command.empty() && !command) return Fail("unknown command " + options.command.front() + "\n" + vq::CommandLineUsage());
    // A script that cannot be played stops the run before it touches the profile.
    std::optional<vq::ScriptedInput> script;
    if (!options.inputScript.empty()) {
        script = vq::ScriptedInput::Load(options.inputScript, &error);
        if (!script) return Fail(error);
    }

    // The shipped settings name the store, the services and the stage table's key: the game
    // cannot run without them. The profile's own settings (what the options chose) come over
    // them, and the command line over both.
    if (!options.profileDir.empty()) vq::profile::SetFolder(options.profileDir);
    std::string profile = vq::profile::Folder();
    if (!vq::settings::Load(profile + "/settings.json")) return 1;
    for (const auto& [name, value] : options.settings) vq::settings::Set(name, value);
    // Tested after the settings file and the command line have been applied, so a value given by
    // either one stands.
    if (options.headless && !vq::settings::Has("os.open_url_log_only")) vq::settings::Set("os.open_url_log_only", "true");
    if (options.command.empty()) vq::runlog::Start(profile);
    else vq::log::SetFile(profile + "/vantorquill.log");
    vq::log::Info("content from " + vq::resources::AssetsRoot() + " and " + vq::resources::GeneratedRoot());
    vq::prefs::Open(profile);

    // A command gets the settings, the log and the preferences, but no random seed, window or
    // engine. Its result is the exit code.
    if (command) return command(options.command);
    // Without a given seed the clock in whole seconds supplies one. It is kept in a variable
    // because the recording's header must name the seed really used.
    std::uint64_t seed = options.seed.value_or(static_cast<std::uint64_t>(std::time(nullptr)));
    vq::Random::Shared().Seed(seed);
    vq::Screen::Set(options.width, options.height, 96.0f);

    if (!options.recordFile.empty()) {
        // Rebuilds the command line for the replay, with the seed written out even when it came
        // from the clock.
        std::string replay = "vantorquill --headless --seed " + std::to_string(seed);
        for (int i = 1; i < argc; ++i) {
            std::string_view a = argv[i];
            // These options take a value in the next word, so the extra step drops both. For
            // example "--seed 7 --record run.txt" gives "vantorquill --headless --seed 7 --input
            // run.txt": the seed is already in front and the recording becomes the input.
            if (a == "--record" || a == "--input" || a == "--seed") ++i;
            else if (a != "--headless") replay += " " + std::string(a);
        }
        std::string header = "Vantorquill " VQ_VERSION " recorded this run. Replay it with\n  " + replay + " --input " + options.recordFile;
        if (!vq::recorder::Start(options.recordFile, header, &error)) return Fail(error);
    }

    // A window, or none when headless; without a display the game says so and stops.
    std::unique_ptr<vq::Window> window;
    if (!options.headless) {
        vq::WindowSettings ws;
        // A size given on the command line wins and is used as it is; a saved one is held to
        // 64..16384, so a saved width of 20 opens 64 wide.
        ws.width = options.widthGiven ? options.width : std::clamp(vq::settings::GetInt("display.width", options.width), 64, 16384);
        ws.height = options.heightGiven ? options.height : std::clamp(vq::settings::GetInt("display.height", options.height), 64, 16384);
        // The command line decides first, then the saved setting, then windowed.
        ws.fullscreen = options.fullscreen.value_or(vq::settings::GetBool("display.fullscreen", false));
        ws.vsync = vq::settings::GetBool("display.vsync", true);
        window = vq::Window::Create(ws, error);
        if (!window) {
            std::fprintf(stderr, "vantorquill: %s\n", error.c_str());
            return 1;
        }
    }
    vq::RenderSystem& render = vq::RenderSystem::Instance();
    // The window pointer is null in a headless run.
    if (!render.Init(window.get(), options.width, options.height, error)) {
        std::fprintf(stderr, "vantorquill: %s (try --headless)\n", error.c_str());
        return 1;
    }
    vq::Audio::Init(options.headless);
    vq::RegisterNativePlugin();
    // A local of main that the interface system and the renderer's callback both refer to, so it
    // has to outlive the engine's run.
    vq::UiPainter painter(render.renderer());
    if (window) {
        vq::UiSystem::Instance().SetSpriteResolver(&painter);
        render.SetUiPainter([&painter](vq::Renderer&) { painter.Paint(vq::UiSystem::Instance().drawList()); });
    }

    // Frame order: interface pointers, physics; after the updates navigation, animation and
    // tweens; after the late updates sound (listener, sources, clock) and the interface's draw
    // list; then drawing.
    vq::Engine& engine = vq::Engine::Main();
    engine.AddFrameListener([](long) { vq::MainThreadQueue::Shared().Drain(); });
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    // Turns the signal's flag into an ordinary quit request from inside the frame loop, so Run
    // returns and the closing steps below still happen.
    engine.AddFrameListener([&engine](long) {
        if (gStopRequested) engine.RequestQuit();
    });
    engine.AddSystem(&vq::AudioSystem::Instance());
    engine.AddSystem(&vq::UiSystem::Instance());
    engine.AddSystem(&vq::PhysicsSystem::Instance());
    engine.AddSystem(&vq::NavigationSystem::Instance());
    engine.AddSystem(&vq::AnimationSystem::Instance());
    engine.AddSystem(&vq::TweenSystem::Instance());
    engine.AddSystem(&render);
    if (window) engine.SetHost(std::make_unique<vq::DesktopHost>(*window));
    // Registered before the first LoadScene so that the boot scene also gets its rendering setup
    // and navigation data.
    vq::SceneManager::AddSceneActivatedListener([](const std::string& name, const vq::Json& settings) {
        vq::RenderSystem::Instance().SetupScene(settings);
        vq::NavigationSystem::Instance().BuildForScene(name, settings);
    });
    // The script is held by reference and fed the frame number; it stays alive in main for the
    // whole run.
    if (script) engine.AddFrameListener([&script](long frame) { script->Feed(frame); });
    if (!options.screenshot.empty())
        engine.AddFrameListener([&render, &options](long frame) {
            // The picture is asked for only when the run is about to end, which IsLastFrame judges
            // from the options, the frame number and the game time.
            if (vq::IsLastFrame(options, frame, vq::Time::time())) render.ScreenshotNextFrame(options.screenshot);
        });

    if (options.autoplay) Autoplay_Install();
    vq::SceneManager::LoadScene(options.scene.empty() ? kBootScene : options.scene);
    // Blocks until the run ends, so everything after this line is shutdown.
    long frames = engine.Run(options);
    vq::recorder::Stop();
    // The interface system is a shared instance that outlives main's locals; without this it would
    // keep a pointer to the destroyed painter.
    vq::UiSystem::Instance().SetSpriteResolver(nullptr);
    vq::prefs::Close();
    vq::log::Info("ran " + std::to_string(frames) + " frames");
    std::printf("ran %ld frames\n", frames);
    return 0;
}

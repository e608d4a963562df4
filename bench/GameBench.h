#pragma once
// The game set up in-process the way the program does it (every engine system in the program's
// frame order, a throwaway profile and navigation cache, headless or in a window), with the steps
// the benchmarks share: boot to the main menu, open a map, fill it with the real zombie templates
// and time each system's share of a frame.
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "app/Link_Script.h"
#include "app/SCENE_FADE_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/Audio.h"
#include "platform/components/AudioSystem.h"
#include "platform/components/NavigationSystem.h"
#include "platform/components/Physics.h"
#include "platform/components/RenderSystem.h"
#include "platform/components/UiPainter.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/outside/MainThreadQueue.h"
#include "platform/outside/NativePlugin.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/ProfileFolder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Window.h"
#include "player/PLAYER_Script.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Peak resident memory of this process so far, in MiB (VmHWM).
inline double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmHWM:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Runs one measurement in a child process of its own, so that each has a fresh engine and its
/// own peak memory, and a crash spoils only its own line. Prints why, prefixed by `label`, when
/// the child did not end normally.
template <typename F>
void RunIsolated(const std::string& label, F&& measurement) {
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        measurement();
        std::fflush(stdout);
        std::_Exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        std::printf("%s: n/a (could not start a process)\n", label.c_str());
    } else if (WIFSIGNALED(status)) {
        std::printf("%s: n/a (crashed with signal %d)\n", label.c_str(), WTERMSIG(status));
    } else if (WEXITSTATUS(status) != 0) {
        std::printf("%s: n/a (exit status %d)\n", label.c_str(), WEXITSTATUS(status));
    }
    std::fflush(stdout);
}

/// An engine system whose three frame steps are timed; the time adds up until Reset.
class TimedSystem : public vq::EngineSystem {
public:
    TimedSystem(const char* name, vq::EngineSystem& inner) : name_(name), inner_(inner) {}
    void BeginFrame(float dt) override { Time([&] { inner_.BeginFrame(dt); }); }
    void AfterUpdate(float dt) override { Time([&] { inner_.AfterUpdate(dt); }); }
    void AfterLateUpdate(float dt) override { Time([&] { inner_.AfterLateUpdate(dt); }); }
    void Render() override { Time([&] { inner_.Render(); }); }
    void Shutdown() override { inner_.Shutdown(); }

    const char* name() const { return name_; }
    double milliseconds() const { return spent_; }
    void Reset() { spent_ = 0; }

private:
    template <typename F>
    void Time(F&& step) {
        auto start = Clock::now();
        step();
        spent_ += MillisecondsSince(start);
    }
    const char* name_;
    vq::EngineSystem& inner_;
    double spent_ = 0;
};

/// Per-frame milliseconds of a measured run: the whole frame, each system, and the rest
/// (the components' updates, routines and destroys: the game logic).
struct FrameCost {
    double frame = 0;
    std::vector<std::pair<const char*, double>> systems;
    double logic = 0;
};

class Game {
public:
    /// `windowed`: opens a 1280x720 window (needs a display); else headless like --headless.
    /// `dataHome`: the profile and navigation cache of an earlier run, kept; else a fresh folder.
    explicit Game(bool windowed, const std::string& dataHome = {}) {
        // Nothing of the user's: the profile and the navigation cache live in a folder of the bench's.
        keepData_ = !dataHome.empty();
        char pattern[] = "/tmp/vq-bench-XXXXXX";
        if (keepData_) root_ = dataHome;
        else if (const char* made = mkdtemp(pattern)) root_ = made;
        setenv("XDG_DATA_HOME", root_.c_str(), 1);
        vq::profile::SetFolder(root_ + "/profile");
        vq::log::SetFile(root_ + "/profile/vantorquill.log");
        vq::prefs::Open(root_ + "/profile");
        vq::Random::Shared().Seed(1);
        vq::Screen::Set(1280, 720, 96.0f);

        vq::EngineOptions options;
        options.headless = !windowed;
        options.frames = 0;
        vq::Engine& engine = vq::Engine::Main();
        engine.Run(options);  // takes the options; runs no frame

        if (windowed) {
            vq::WindowSettings ws;
            ws.vsync = false;
            window_ = vq::Window::Create(ws, error_);
            if (!window_) return;
        }
        vq::RenderSystem& render = vq::RenderSystem::Instance();
        if (!render.Init(window_.get(), 1280, 720, error_)) return;
        vq::Audio::Init(!windowed);
        vq::RegisterNativePlugin();
        painter_ = std::make_unique<vq::UiPainter>(render.renderer());
        if (window_) {
            vq::UiSystem::Instance().SetSpriteResolver(painter_.get());
            render.SetUiPainter([this](vq::Renderer&) { painter_->Paint(vq::UiSystem::Instance().drawList()); });
        }
        engine.AddFrameListener([](long) { vq::MainThreadQueue::Shared().Drain(); });
        Add("audio", vq::AudioSystem::Instance());
        Add("interface", vq::UiSystem::Instance());
        Add("physics", vq::PhysicsSystem::Instance());
        Add("navigation", vq::NavigationSystem::Instance());
        Add("animation", vq::AnimationSystem::Instance());
        Add("tweens", vq::TweenSystem::Instance());
        Add("drawing", render);
        vq::SceneManager::AddSceneActivatedListener([this](const std::string& name, const vq::Json& settings) {
            vq::RenderSystem::Instance().SetupScene(settings);
            auto start = Clock::now();
            vq::NavigationSystem::Instance().BuildForScene(name, settings);
            lastNavigationMs_ = MillisecondsSince(start);
        });
        ready_ = true;
    }

    ~Game() {
        vq::World::Main().Clear();
        vq::UiSystem::Instance().SetSpriteResolver(nullptr);
        for (auto& timed : systems_) timed->Shutdown();
        vq::SceneManager::Shutdown();
        vq::prefs::Close();
        std::error_code ignored;
        if (!keepData_) std::filesystem::remove_all(root_, ignored);
    }

    bool ready() const { return ready_; }
    const std::string& error() const { return error_; }

    void Frame() { vq::Engine::Main().Frame(1.0f / 60); }

    /// Loads a scene and runs frames until it is active and has run its first frame.
    /// Returns the wall milliseconds, or a negative number when it never became active.
    double Open(const std::string& scene, int maxFrames = 600) {
        auto start = Clock::now();
        vq::SceneManager::LoadScene(scene);
        for (int i = 0; i < maxFrames; ++i) {
            Frame();
            if (vq::SceneManager::activeSceneName() == scene) {
                Frame();
                return MillisecondsSince(start);
            }
        }
        return -1;
    }

    /// Moves to a scene the way the menu does, through the black fade, with frames as long as the
    /// wall clock says (as in a window), until the scene has run and the fade has cleared. The
    /// wall milliseconds, or a negative number when it never got there.
    double OpenThroughFade(const std::string& scene, double maxSeconds = 10) {
        auto start = Clock::now(), last = start;
        Link_Script::i().Scene_Move(scene, true);
        while (MillisecondsSince(start) < maxSeconds * 1000) {
            auto now = Clock::now();
            float dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
            last = now;
            vq::Engine::Main().Frame(dt > 0 ? dt : 1.0f / 60);
            if (vq::SceneManager::activeSceneName() == scene && !SCENE_FADE_Script::i().Fading()) return MillisecondsSince(start);
        }
        return -1;
    }

    /// Boots through the first scene to the main menu; false when the menu never came.
    bool BootToMenu() {
        vq::SceneManager::LoadScene("0_First_Scene");
        for (int i = 0; i < 1200; ++i) {
            Frame();
            if (vq::SceneManager::activeSceneName() == "1_MainMenu_Scene") return true;
        }
        return false;
    }

    /// Milliseconds the last activated scene spent on its navigation mesh.
    double lastNavigationMs() const { return lastNavigationMs_; }

    /// Opens a map for stage 1 with the tutorial already seen and runs it until zombies may come.
    /// Null, with the reason in `why`, when the map or its stage controller is missing.
    GAMEPLAY_Script* StartStage(const std::string& map, std::string& why) {
        USER_SAVE_DATA_Script::i().Tutorial_Check_1 = true;
        if (Open(map) < 0) {
            why = "missing scene " + map;
            return nullptr;
        }
        GAMEPLAY_Script* stage = GAMEPLAY_Script::Current();
        if (!stage) {
            why = "missing GAMEPLAY_Script in " + map;
            return nullptr;
        }
        for (int i = 0; i < 600 && stage->GamePlay_State_Get() != GAME_STATE::GAME_PLAY; ++i) Frame();
        if (stage->GamePlay_State_Get() != GAME_STATE::GAME_PLAY) {
            why = "stage never reached play";
            return nullptr;
        }
        return stage;
    }

    /// Brings the map to `count` live zombies from the stage's own spawner (the real templates
    /// 5_Zombie/<k> at the spawn points) and keeps the stage from ending: the player does not
    /// die and the wave never runs out. Returns how many zombies stand in the map.
    int Populate(GAMEPLAY_Script& stage, int count) {
        stage.Screen_MAX_Zombie_Count = count;
        stage.Zombie_Remain_Count = 1 << 30;
        for (int tries = 0; static_cast<int>(stage.Zombie_Script.size()) < count && tries < 2 * count; ++tries) stage.Make_Zombie();
        if (!listening_) {
            listening_ = true;
            vq::Engine::Main().AddFrameListener([](long) {
                if (GAMEPLAY_Script* playing = GAMEPLAY_Script::Current())
                    if (PLAYER_Script* player = playing->Player_Script) player->Player_Now_HP = player->Player_Max_HP;
            });
        }
        return static_cast<int>(stage.Zombie_Script.size());
    }

    /// Milliseconds the system by this name has spent since its last reset (0 for no such system).
    double SystemMilliseconds(const char* name) const {
        for (const auto& timed : systems_)
            if (std::string_view(timed->name()) == name) return timed->milliseconds();
        return 0;
    }
    void ResetSystemTimes() {
        for (auto& timed : systems_) timed->Reset();
    }

    /// Runs `frames` frames and gives their mean cost.
    FrameCost Measure(int frames) {
        for (auto& timed : systems_) timed->Reset();
        auto start = Clock::now();
        for (int i = 0; i < frames; ++i) Frame();
        FrameCost cost;
        cost.frame = MillisecondsSince(start) / frames;
        cost.logic = cost.frame;
        for (auto& timed : systems_) {
            double each = timed->milliseconds() / frames;
            cost.systems.emplace_back(timed->name(), each);
            cost.logic -= each;
        }
        return cost;
    }

private:
    void Add(const char* name, vq::EngineSystem& system) {
        systems_.push_back(std::make_unique<TimedSystem>(name, system));
        vq::Engine::Main().AddSystem(systems_.back().get());
    }

    std::string root_;
    bool keepData_ = false;
    std::string error_;
    bool ready_ = false;
    bool listening_ = false;
    double lastNavigationMs_ = 0;
    std::unique_ptr<vq::Window> window_;
    std::unique_ptr<vq::UiPainter> painter_;
    std::vector<std::unique_ptr<TimedSystem>> systems_;
};

}  // namespace bench

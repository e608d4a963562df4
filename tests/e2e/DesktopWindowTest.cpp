// A desktop player's first minute in a real window: the game opens on an X server of the test's
// own (Xvfb; SDL's X11 driver) with a fresh profile and is played with X input events sent
// through xdotool (XTEST), as a mouse and keyboard would send them. The server is its own because
// keys go to the window under the pointer, and other tests' windows on a shared server cover it. It clicks through the tutorial, fires
// with a left click, opens the pause dialog and clicks its buttons; the game's log and saved
// options tell what happened.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/GameProcess.h"
#include "e2e/TemplateLayout.h"
#include "platform/json/Json.h"

extern char** environ;

namespace {

constexpr int Width = 1280, Height = 720;

/// An X server for this test alone, the process's DISPLAY while it lives.
class Private_Display {
public:
    Private_Display() {
        for (int n = 700; n < 800 && pid_ <= 0; ++n) {
            if (std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") ||
                std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
                continue;
            name_ = ":" + std::to_string(n);
            std::vector<std::string> args{"Xvfb", name_, "-screen", "0", std::to_string(Width) + "x" + std::to_string(Height) + "x24",
                                          "-nolisten", "tcp"};
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            posix_spawn_file_actions_t quiet;
            ::posix_spawn_file_actions_init(&quiet);
            ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
            ::posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
            if (::posix_spawnp(&pid_, "Xvfb", &quiet, nullptr, argv.data(), environ) != 0) pid_ = -1;
            ::posix_spawn_file_actions_destroy(&quiet);
        }
        auto socket = "/tmp/.X11-unix/X" + name_.substr(1);
        for (int wait = 0; pid_ > 0 && wait < 100 && !std::filesystem::exists(socket); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (pid_ > 0 && std::filesystem::exists(socket)) ::setenv("DISPLAY", name_.c_str(), 1);
        else name_.clear();
    }
    ~Private_Display() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    bool Started() const { return !name_.empty(); }

private:
    pid_t pid_ = -1;
    std::string name_;
};

/// The game in a window of its own, its log read as it grows.
class Window_Game {
public:
    explicit Window_Game(const e2e::Profile& profile) : log_path_(profile.folder() / "vantorquill.log") {
        std::vector<std::string> args{VQ_PROGRAM, "--profile", profile.folder().string(), "--scene", "Map_Scene_1", "--width",
                                      std::to_string(Width), "--height", std::to_string(Height), "--seconds", "600"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        posix_spawn_file_actions_t quiet;  // the log file holds what it says
        ::posix_spawn_file_actions_init(&quiet);
        ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        ::posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
        if (::posix_spawn(&pid_, VQ_PROGRAM, &quiet, nullptr, argv.data(), environ) != 0) pid_ = -1;
        ::posix_spawn_file_actions_destroy(&quiet);
    }
    ~Window_Game() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    bool Started() const { return pid_ > 0; }

    std::string Log() const {
        std::ifstream in(log_path_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    /// Waits until the log holds a line matching `pattern`, doing `nudge` between looks; the
    /// match's first group, or nothing after `seconds`.
    std::optional<std::string> Await(const std::string& pattern, double seconds, const std::function<void()>& nudge = {}) const {
        std::regex re(pattern);
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            std::string log = Log();
            std::smatch m;
            if (std::regex_search(log, m, re)) return m.size() > 1 ? m[1].str() : m[0].str();
            if (nudge) nudge();
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        }
        return std::nullopt;
    }
    /// The first group of every line matching `pattern` now.
    std::vector<std::string> All(const std::string& pattern) const {
        std::regex re(pattern);
        std::string log = Log();
        std::vector<std::string> found;
        for (auto it = std::sregex_iterator(log.begin(), log.end(), re); it != std::sregex_iterator(); ++it) found.push_back((*it)[1].str());
        return found;
    }
    /// How many lines match `pattern` now.
    int Count(const std::string& pattern) const {
        std::regex re(pattern);
        std::string log = Log();
        return static_cast<int>(std::distance(std::sregex_iterator(log.begin(), log.end(), re), std::sregex_iterator()));
    }

    /// The game's window, found by its process.
    std::string Window() {
        if (window_.empty()) window_ = Output("xdotool search --sync --onlyvisible --pid " + std::to_string(pid_) + " 2>/dev/null | head -n 1");
        return window_;
    }
    /// X input events, as a mouse and keyboard send them.
    void Click_At(std::pair<int, int> at) {
        Run("xdotool mousemove --window " + Window() + " " + std::to_string(at.first) + " " + std::to_string(at.second));
        Click();
    }
    void Click() { Run("xdotool click 1"); }
    void Hold_Button(int milliseconds) {
        Run("xdotool mousedown 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        Run("xdotool mouseup 1");
    }
    /// A key tapped, then time for a slow frame to act on it before the next tap could undo it.
    void Key_And_Wait(const std::string& name) {
        Run("xdotool key " + name);
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }

private:
    static void Run(const std::string& command) { EXPECT_EQ(std::system((command + " >/dev/null 2>&1").c_str()), 0) << command; }
    static std::string Output(const std::string& command) {
        std::string out;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
            ::pclose(pipe);
        }
        while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
        return out;
    }

    std::filesystem::path log_path_;
    pid_t pid_ = -1;
    std::string window_;
};

TEST(DesktopWindowTest, AFreshProfileClicksThroughTheTutorialFiresWithTheMouseAndWorksThePauseDialog) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0 || std::system("command -v Xvfb >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs Xvfb and xdotool";
    Private_Display display;
    ASSERT_TRUE(display.Started()) << "Xvfb would not start";
    e2e::Profile profile("desktop-window");
    Window_Game game(profile);
    ASSERT_TRUE(game.Started());
    const double slow = 240;  // seconds: a sanitized build draws a few frames a second in software

    // The tutorial, page by page, with the mouse on its Next button.
    std::optional<std::string> pages = game.Await("TUTORIAL_UI_Script: page 1 of (\\d+)", slow);
    ASSERT_TRUE(pages) << game.Log();
    ASSERT_FALSE(game.Window().empty()) << "no window of the game's process";
    e2e::Template_Layout tutorial("8_Tutorial_Prefab/TUTORIAL_UI_GAMEPLAY_Panel");
    auto next = tutorial.Centre("Next_Button");
    ASSERT_TRUE(next);
    for (int page = 2; page <= std::stoi(*pages) + 1; ++page) {
        std::string shown = page <= std::stoi(*pages) ? "TUTORIAL_UI_Script: page " + std::to_string(page) + " of" : "TUTORIAL_UI_Script: closed";
        ASSERT_TRUE(game.Await(shown, slow, [&] { game.Click_At(*next); })) << "page " << page - 1 << " would not go\n" << game.Log();
    }

    // The first click in play takes the mouse; a held left click fires, though automatic fire is on.
    std::optional<std::string> magazine = game.Await("the stage starts with .*, magazine (\\d+) /", 1);
    ASSERT_TRUE(magazine) << game.Log();
    ASSERT_TRUE(game.Await("DESKTOP_INPUT_Script: the mouse is captured", slow, [&] { game.Click(); })) << game.Log();
    // A slow frame may see a short click end before its first shot: hold on until one lands.
    int fullest = std::stoi(*magazine), lowest = fullest;
    for (int hold = 0; hold < 20 && lowest >= fullest; ++hold) {
        game.Hold_Button(1500);
        game.Await("PLAYER_Script: firing stopped", slow);
        for (const std::string& left : game.All("PLAYER_Script: firing stopped, magazine (\\d+) /")) lowest = std::min(lowest, std::stoi(left));
    }
    EXPECT_LT(lowest, fullest) << "the click fired\n" << game.Log();

    // Escape frees the mouse and opens the pause; its switch saves at once, Continue plays on.
    e2e::Template_Layout options("0_MainMenu_Prefab/OPTION_UI_Panel");
    ASSERT_TRUE(game.Await("GAMEPLAY_Script: paused", slow, [&] { game.Key_And_Wait("Escape"); })) << game.Log();
    ASSERT_TRUE(game.Await("DESKTOP_INPUT_Script: the mouse is free", 5)) << game.Log();
    EXPECT_EQ(profile.Stored("Option_Auto_Shot"), "True");
    auto auto_switch = options.Centre("Auto_Shot_On_Off_Button");
    ASSERT_TRUE(auto_switch);
    // The dialog slides in: a slow frame may still have it on its way when the first click lands.
    for (int look = 0; look < 60 && profile.Stored("Option_Auto_Shot") != "False"; ++look) {
        if (look % 8 == 0) game.Click_At(*auto_switch);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    EXPECT_EQ(profile.Stored("Option_Auto_Shot"), "False") << "the automatic-fire switch was clicked";
    auto resume = options.Centre("Continue_Button");
    ASSERT_TRUE(resume);
    ASSERT_TRUE(game.Await("GAMEPLAY_Script: play resumes", slow, [&] { game.Click_At(*resume); })) << game.Log();

    // Back in play a click takes the mouse again; then Main Menu leaves through the game-over screen.
    int captured = game.Count("the mouse is captured");
    for (int look = 0; look < 200 && game.Count("the mouse is captured") == captured; ++look) {
        game.Click();
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    EXPECT_GT(game.Count("the mouse is captured"), captured) << game.Log();
    int paused = game.Count("GAMEPLAY_Script: paused");
    e2e::Template_Layout screens_for_options("1_GamePlay_Prefab/GamePlay_UI");
    auto options_button = screens_for_options.Centre("Option_Button");
    ASSERT_TRUE(options_button);
    // Escape pauses; once it has freed the mouse the HUD's Options button does as well.
    for (int look = 0; look < 60 && game.Count("GAMEPLAY_Script: paused") == paused; ++look) {
        if (look % 2 == 0) game.Key_And_Wait("Escape");
        else game.Click_At(*options_button);
    }
    ASSERT_GT(game.Count("GAMEPLAY_Script: paused"), paused) << game.Log();
    auto leave = options.Centre("MainMenu_Move_Button");
    ASSERT_TRUE(leave);
    ASSERT_TRUE(game.Await("GAMEPLAY_Script: stage 1 left", slow, [&] { game.Click_At(*leave); })) << game.Log();
    e2e::Template_Layout screens("1_GamePlay_Prefab/GamePlay_UI");
    auto to_menu = screens.Centre("GO_MainMenu_Button");
    ASSERT_TRUE(to_menu);
    EXPECT_TRUE(game.Await("scene 1_MainMenu_Scene loaded", slow, [&] { game.Click_At(*to_menu); })) << game.Log();
}

}  // namespace

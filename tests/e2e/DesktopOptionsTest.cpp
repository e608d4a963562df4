// The desktop options chosen in a window are there at the next start: a fresh profile opened
// with --width 1600 --height 900 is switched to full screen on the display page (clicked through
// by a scripted mouse), and the next start opens full screen; what the profile's settings file
// says about the window, vsync and frame cap is applied at start, and the command line still
// wins for its run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "e2e/GameProcess.h"
#include "e2e/TemplateLayout.h"

namespace {

/// Clicks of the named template objects in a window of `width` x `height` (the interface
/// scales with the window's height), again and again from `first` to `last`: whenever the
/// menu comes up, the clicks find it; a click on a switch at its end changes nothing more.
std::string Clicks(const std::vector<std::pair<std::string, std::string>>& objects, int width, int height, int first, int last) {
    float scale = static_cast<float>(height) / e2e::Template_Layout::Height;
    float left = (width - e2e::Template_Layout::Width * scale) / 2;
    std::string script;
    for (int frame = first; frame <= last; frame += 60) {
        int at = frame;
        for (const auto& [resource, name] : objects) {
            auto centre = e2e::Template_Layout(resource).Centre(name);
            EXPECT_TRUE(centre) << name;
            if (!centre) continue;
            int x = static_cast<int>(left + centre->first * scale);
            int y = static_cast<int>((e2e::Template_Layout::Height - centre->second) * scale);  // from the bottom
            script += std::to_string(at) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" + std::to_string(at + 2) +
                      " mouse left down\n" + std::to_string(at + 4) + " mouse left up\n";
            at += 15;
        }
    }
    return script;
}

class DesktopOptions : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
        // Mesa unloads its driver as a windowed game ends, and the leak checker then cannot name
        // (nor suppress) the driver's leftovers: the games run here are not checked for leaks.
        const char* asan = std::getenv("ASAN_OPTIONS");
        saved_asan = asan ? asan : "";
        ::setenv("ASAN_OPTIONS", (saved_asan + ":detect_leaks=0").c_str(), 1);
    }
    void TearDown() override { ::setenv("ASAN_OPTIONS", saved_asan.c_str(), 1); }
    std::string saved_asan;
};

TEST_F(DesktopOptions, FullScreenChosenInTheOptionsOpensFullScreenNextTime) {
    e2e::Profile profile("desktop-options-fullscreen");
    const std::string script = profile.Write(
        "to-fullscreen.txt", Clicks({{"0_MainMenu_Prefab/MAINMENU_UI_Panel", "Option_Button"},
                                     {"0_MainMenu_Prefab/OPTION_UI_Panel", "Display_Tab_Button"},
                                     {"0_MainMenu_Prefab/DESKTOP_OPTIONS_UI_Panel", "Window_Mode_Next_Button"}},
                                    1600, 900, 120, 420));
    e2e::RunResult first = profile.Run({"--width", "1600", "--height", "900", "--input", script, "--frames", "480"});
    if (first.Says("cannot open a window")) GTEST_SKIP() << "no window here";
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(first.Says("window 1600x900, ")) << first.output;
    ASSERT_TRUE(first.Says("DESKTOP_OPTIONS: display.fullscreen = true")) << first.output;

    e2e::RunResult next = profile.Run({"--frames", "3"});
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_TRUE(next.Says(" full screen, ")) << next.output;

    e2e::RunResult windowed = profile.Run({"--windowed", "--frames", "3"});
    EXPECT_FALSE(windowed.Says(" full screen, ")) << "--windowed wins for its run\n" << windowed.output;
    EXPECT_TRUE(profile.Run({"--frames", "3"}).Says(" full screen, ")) << "and the profile still says full screen";
}

TEST_F(DesktopOptions, TheProfilesWindowVsyncAndFrameCapApplyAtStartUnderTheCommandLine) {
    e2e::Profile profile("desktop-options-start");
    profile.Write("settings.json",
                  R"({"display.width": "960", "display.height": "540", "display.vsync": "false", "display.frame_cap": "30"})");
    e2e::RunResult saved = profile.Run({"--frames", "3"});
    if (saved.Says("cannot open a window")) GTEST_SKIP() << "no window here";
    ASSERT_EQ(saved.exitCode, 0) << saved.output;
    EXPECT_TRUE(saved.Says("window 960x540, no vsync")) << saved.output;
    EXPECT_TRUE(saved.Says("frame cap 30 a second")) << saved.output;

    e2e::RunResult flags =
        profile.Run({"--width", "800", "--height", "600", "--set", "display.frame_cap=0", "--set", "display.vsync=true", "--frames", "3"});
    EXPECT_TRUE(flags.Says("window 800x600, vsync")) << flags.output;
    EXPECT_TRUE(flags.Says("no frame cap")) << flags.output;
}

}  // namespace

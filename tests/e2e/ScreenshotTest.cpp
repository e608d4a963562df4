// The program in a window for pictures: --screenshot takes the run's last frame, whichever limit
// ends the run (a --seconds run used to write its first frame, still black), and --fixed-step
// makes each frame 1/60 s of game time however long it takes to draw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "e2e/GameProcess.h"
#include "platform/render/Image.h"
#include "support/ScopedEnv.h"

namespace {

/// The mean of the red, green and blue values of the picture the program wrote with these limits.
double Brightness_Of_Shot(const std::vector<std::string>& limits) {
    e2e::Profile profile("screenshot");
    const std::string shot = (profile.folder() / "shot.png").string();
    std::vector<std::string> args = {"--scene", "Demo_Render", "--width", "320", "--height", "180", "--screenshot", shot};
    args.insert(args.end(), limits.begin(), limits.end());
    e2e::RunResult run = profile.Run(args);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto picture = vq::Image::LoadFile(shot);
    if (!picture) {
        ADD_FAILURE() << "no screenshot\n" << run.output;
        return 0;
    }
    double sum = 0;
    for (std::size_t i = 0; i < picture->rgba.size(); i += 4) sum += picture->rgba[i] + picture->rgba[i + 1] + picture->rgba[i + 2];
    return sum / (3.0 * picture->width * picture->height);
}

TEST(Screenshot, TheLastFrameIsTakenWhicheverLimitEndsTheRun) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
    // Mesa's driver leftovers at a windowed game's exit cannot be named: no leak check here.
    const char* asan = std::getenv("ASAN_OPTIONS");
    vq::test::ScopedEnv no_leak_check("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str());
    // The demonstration scene's floor, walls and panel are lit grey; a frame before it is black.
    const std::vector<std::vector<std::string>> limits = {
        {"--frames", "30"}, {"--seconds", "0.5"}, {"--frames", "600", "--seconds", "0.5"}, {"--frames", "30", "--seconds", "60"}};
    for (const auto& limit : limits) {
        std::string named;
        for (const auto& word : limit) named += word + " ";
        EXPECT_GT(Brightness_Of_Shot(limit), 40) << named;
    }
}

TEST(Screenshot, AFixedStepWindowRunsAFrameEverySixtiethOfASecondOfGameTime) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
    const char* asan = std::getenv("ASAN_OPTIONS");
    vq::test::ScopedEnv no_leak_check("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str());
    e2e::Profile profile("fixed-step");
    // Without a cap the frames come as fast as they are drawn; measured, two seconds would hold
    // any number of them but by chance 120.
    e2e::RunResult run = profile.Run({"--fixed-step", "--scene", "Demo_Render", "--width", "320", "--height", "180", "--seconds", "2",
                                      "--set", "display.frame_cap=0", "--set", "display.vsync=false"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Says("ran 120 frames")) << run.output;
}

}  // namespace

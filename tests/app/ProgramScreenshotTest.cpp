// The program's --screenshot in a window: the picture is the run's last frame, whichever limit
// ends the run (a --seconds run used to write its first frame, still black).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/Image.h"

namespace {

/// The mean of the red, green and blue values of the picture the program wrote with these limits.
double Brightness_Of_Shot(const std::string& limit) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vq-shot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const std::filesystem::path shot = folder / "shot.png";
    const std::string command = std::string(VQ_PROGRAM) + " --profile " + (folder / "profile").string() +
                                " --scene Demo_Render --width 320 --height 180 " + limit + " --screenshot " + shot.string() +
                                " > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    auto picture = vq::Image::LoadFile(shot.string());
    std::filesystem::remove_all(folder);
    if (!picture) {
        ADD_FAILURE() << "no screenshot from " << command;
        return 0;
    }
    double sum = 0;
    for (std::size_t i = 0; i < picture->rgba.size(); i += 4) sum += picture->rgba[i] + picture->rgba[i + 1] + picture->rgba[i + 2];
    return sum / (3.0 * picture->width * picture->height);
}

TEST(ProgramScreenshot, TheLastFrameIsTakenWhicheverLimitEndsTheRun) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
    // The demonstration scene's floor, walls and panel are lit grey; its first frame is black.
    for (const char* limit : {"--frames 30", "--seconds 0.5", "--frames 600 --seconds 0.5", "--frames 30 --seconds 60"})
        EXPECT_GT(Brightness_Of_Shot(limit), 40) << limit;
}

}  // namespace

/*
 * Starts the built game program as a child process and reads its log to check the boot. Run_Game
 * gives the output and exit code, and Count then tells how often a step was logged. Each test has
 * its own profile folder, removed before and after, so saved data cannot carry over.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Runs the game program with these arguments; what it printed (both streams) and its exit code.
std::pair<std::string, int> Run_Game(const std::string& arguments) {
    std::string command = std::string(VQ_PROGRAM) + " " + arguments + " 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {"", -1};
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    int status = ::pclose(pipe);
    // A program ended by a signal has no exit code, so it gives -1, as does a failed start;
    // neither passes for 0.
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    // Continues behind the match it found, so overlapping matches are not counted.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

class ProgramBoot : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep runs in parallel out of one another's folder.
        profile = std::filesystem::temp_directory_path() / ("vq-boot-" + std::to_string(::getpid()) + "-" +
                                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(profile);
    }
    void TearDown() override { std::filesystem::remove_all(profile); }
    std::filesystem::path profile;
};

TEST_F(ProgramBoot, AHeadlessRunReachesTheMainMenuWithEachStepOnce) {
    auto [output, code] = Run_Game("--headless --frames 180 --profile " + profile.string());
    ASSERT_EQ(code, 0) << output;
    for (const char* step : {"build settings ANDROID, DEVICE", "stages and the text tables loaded", "services started",
                             "FIRST_Script: loading 1_MainMenu_Scene", "gauge at 100%", "scene 1_MainMenu_Scene loaded"})
        EXPECT_EQ(Count(output, step), 1) << step << "\n" << output;
}

TEST_F(ProgramBoot, TheCommandLineOverridesTheBuildSettings) {
    auto [output, code] = Run_Game("--headless --frames 2 --os ios --device editor --profile " + profile.string());
    ASSERT_EQ(code, 0) << output;
    EXPECT_EQ(Count(output, "build settings IOS, EDITOR"), 1) << output;
}

}  // namespace

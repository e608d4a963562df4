/*
 * Runs the built program as a child process against a profile folder of its own and reads what it
 * leaves there. One test follows the numbered logs over several runs; the other aborts a running
 * program and follows its crash report into the next starts. The fixture removes the folder before
 * and after each test.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;

// A file that cannot be opened gives empty text, which lets the crash test poll for the log before
// the program has created it.
std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RunLog : public ::testing::Test {
protected:
    void SetUp() override {
        profile = fs::temp_directory_path() /
                  ("vq-runlog-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(profile);
    }
    void TearDown() override { fs::remove_all(profile); }

    // Runs the program headless to its end; what it printed.
    std::string Run(int frames) {
        std::string command = std::string(VQ_PROGRAM) + " --headless --frames " + std::to_string(frames) +
                              " --profile " + profile.string() + " 2>&1";
        std::string output;
        FILE* pipe = ::popen(command.c_str(), "r");
        std::array<char, 4096> buffer{};
        while (pipe && std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
        // pclose waits for the program to end, so runs never overlap and the log of one is
        // finished before the next starts.
        if (pipe) ::pclose(pipe);
        return output;
    }

    std::vector<fs::path> Reports() {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(profile))
            if (entry.path().filename().string().rfind("crash-", 0) == 0 && entry.path().extension() == ".txt") out.push_back(entry.path());
        return out;
    }

    fs::path profile;
};

TEST_F(RunLog, KeepsTheLastFiveRunsNewestFirst) {
    for (int frames = 1; frames <= 7; ++frames) Run(frames);
    // Seven runs print 1 to 7 frames. The newest log must tell of 7, the one numbered 1 of 6, and
    // the one numbered 4 of 3; the first two runs are gone.
    for (int run = 0; run < 5; ++run) {
        fs::path log = profile / (run == 0 ? "vantorquill.log" : "vantorquill." + std::to_string(run) + ".log");
        EXPECT_NE(Read(log).find("ran " + std::to_string(7 - run) + " frames"), std::string::npos) << log;
    }
    EXPECT_FALSE(fs::exists(profile / "vantorquill.5.log"));
}

TEST_F(RunLog, ACrashLeavesAReportThatTheNextRunPointsToOnce) {
    std::string program = VQ_PROGRAM, profileArg = profile.string();
    // The argument list must end in a null pointer and point at writable text that outlives the
    // call, hence the two local strings. The huge frame count keeps the program running until the
    // signal comes.
    std::vector<char*> argv{program.data(), const_cast<char*>("--headless"), const_cast<char*>("--frames"),
                            const_cast<char*>("1000000"), const_cast<char*>("--profile"), profileArg.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    // The abort must come after the scene line is logged, since the report is expected to contain
    // it. The deadline ends the wait if that line never appears.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (Read(profile / "vantorquill.log").find("scene 1_MainMenu_Scene loaded") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::kill(pid, SIGABRT);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The program must still die of the signal after writing its report; a normal exit would hide
    // the crash from whoever started it.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << status;

    auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    std::string report = Read(reports.front());
    EXPECT_NE(report.find("Vantorquill " VQ_VERSION " stopped on signal 6"), std::string::npos) << report;
    EXPECT_NE(report.find("scene 1_MainMenu_Scene loaded"), std::string::npos) << report;

    std::string next = Run(2);
    EXPECT_NE(next.find("its report is " + reports.front().string()), std::string::npos) << next;
    // The second start after the crash is silent about the report, but the file itself stays in
    // the profile.
    EXPECT_EQ(Run(2).find("its report is"), std::string::npos);
    EXPECT_EQ(Reports().size(), 1u);
}

}  // namespace

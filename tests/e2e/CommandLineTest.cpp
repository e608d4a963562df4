// The program's answers to what it is asked on the command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GameProcess.h"

namespace {

using namespace std::string_literals;

TEST(CommandLine, WhatTheProgramCannotRunIsRefusedBeforeTheProfileIsTouched) {
    // The cases share this profile, so a prefs.db left by one of them would fail the later ones
    // too.
    e2e::Profile profile("refused");
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Write runs while the table is built, so the script exists before the first run. The s suffix
    // keeps the zero byte in its second line; a plain literal would be cut there. Stage 201 is one
    // past the upper limit, and the 20-digit stage is too big for a 64-bit integer.
    const std::vector<Case> cases = {
        {{"--headless", "--stage", "201"}, "--stage needs a stage number from 1 to 200"},
        {{"--headless", "--stage", "99999999999999999999"}, "--stage needs a stage number"},
        {{"--headless", "--seconds", "nan"}, "--seconds needs a number"},
        {{"--headless", "--input", profile.folder().string()}, "is a folder, not a file"},
        {{"--headless", "--input", profile.Write("nul.txt", "0 key R down\n1 axis LeftX \0\n"s)},
         "input script line 2 is not understood: 1 axis LeftX \\x00"},
        {{"--frobnicate"}, "usage: vantorquill"},
        {{"frobnicate"}, "unknown command frobnicate"},
    };
    for (const Case& c : cases) {
        auto run = profile.Run(c.args);
        // Refused arguments end with 2, while the missing settings file in the last test ends with
        // 1.
        EXPECT_EQ(run.exitCode, 2) << c.args.back() << "\n" << run.output;
        EXPECT_TRUE(run.Says(c.says)) << run.output;
        EXPECT_FALSE(std::filesystem::exists(profile.prefs())) << c.args.back();
    }
}

TEST(CommandLine, HelpAndVersionAnswerAndStop) {
    e2e::Profile profile("help");
    auto help = profile.Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* part : {"usage: vantorquill", "--stage N           play stage N (1 to 200)", "--version", "push [--topic TOPIC]"})
        EXPECT_TRUE(help.Says(part)) << part << "\n" << help.output;
    auto version = profile.Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Run merges standard output and standard error, so this exact match also fails on a stray
    // warning.
    EXPECT_EQ(version.output, std::string("vantorquill ") + VQ_VERSION + "\n");
    EXPECT_FALSE(std::filesystem::exists(profile.prefs()));
}

TEST(CommandLine, MissingShippedSettingsStopTheGameNamingTheFile) {
    e2e::Profile profile("no-settings");
    // The folder stays empty, and it goes away with the profile.
    std::filesystem::create_directories(profile.folder() / "assets");
    ::setenv("VQ_ASSETS", (profile.folder() / "assets").c_str(), 1);
    // The game inherits VQ_ASSETS from this process, so it is set before the run and cleared right
    // after, before later tests start games.
    auto run = profile.Run({"--headless", "--frames", "5"});
    ::unsetenv("VQ_ASSETS");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(run.Says("settings file " + (profile.folder() / "assets" / "settings.json").string() + " is missing")) << run.output;
    // The frame count would show that play went on despite the error.
    EXPECT_FALSE(run.Says("ran 5 frames"));
}

}  // namespace

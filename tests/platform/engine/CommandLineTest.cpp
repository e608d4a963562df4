/*
 * Runs the command line parser on word lists and checks both outcomes: options filled in from
 * accepted words, and a refusal whose text says what was expected. Parse supplies the program name
 * and the stage limit, so a test lists just the words a user would type. Two further tests keep
 * the documentation in step: the help is held against the synopsis, and the README against the
 * help.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/EngineOptions.h"

using namespace vq;

namespace {

// Upper limit for --stage; the expected messages spell it out as 200, so change them together.
constexpr int kStages = 200;

// The name goes in first because argv[0] is not an option, and because inserting after the
// pointers were taken would leave them dangling. The pointers borrow from words, which lives until
// the call returns.
std::optional<EngineOptions> Parse(std::vector<std::string> words, std::string* error) {
    words.insert(words.begin(), "vantorquill");
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), kStages, error);
}

TEST(CommandLine, EveryOptionLandsInItsField) {
    std::string error;
    // Values sit on their limits where there is one: 200 is kStages, the seed is 2^64 - 1. The
    // word push ends the options, so the --topic behind it lands in the command.
    auto o = Parse({"--headless", "--fixed-step", "--stage", "200", "--frames", "0", "--seconds", "2.5", "--seed", "18446744073709551615",
                    "--width", "64", "--height", "16384", "--os", "ios", "--device", "editor", "--set", "a.b=c=d",
                    "--input", "run.txt", "--help", "--version", "push", "--topic", "t", "1=2"},
                   &error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_TRUE(o->fixedStep);
    EXPECT_EQ(o->stage, 200);
    EXPECT_EQ(o->frames, 0);
    EXPECT_EQ(o->seconds, 2.5);
    EXPECT_EQ(o->seed, 18446744073709551615ull);
    EXPECT_EQ(o->width, 64);
    EXPECT_EQ(o->height, 16384);
    EXPECT_EQ(o->os, "ios");
    EXPECT_EQ(o->device, "editor");
    ASSERT_EQ(o->settings.size(), 1u);
    EXPECT_EQ(o->settings[0], (std::pair<std::string, std::string>{"a.b", "c=d"}));
    EXPECT_EQ(o->inputScript, "run.txt");
    EXPECT_TRUE(o->help);
    EXPECT_TRUE(o->version);
    EXPECT_EQ(o->command, (std::vector<std::string>{"push", "--topic", "t", "1=2"}));
}

TEST(CommandLine, ValuesItCannotHoldAreRefusedWithWhatIsExpected) {
    struct Case {
        std::vector<std::string> words;
        const char* says;
    };
    // Some numbers would catch silent wrapping: 4294968576 is 2^32 + 1280, which cut to 32 bits
    // would pass as a width of 1280, and 18446744073709551616 is one past the largest seed.
    const std::vector<Case> cases = {
        {{"--stage", "0"}, "--stage needs a stage number from 1 to 200"},
        {{"--stage", "201"}, "from 1 to 200"},
        {{"--stage", "99999999999999999999"}, "from 1 to 200"},
        {{"--stage", "7x"}, "from 1 to 200"},
        {{"--stage", " 7"}, "from 1 to 200"},
        {{"--stage"}, "from 1 to 200"},
        {{"--frames", "99999999999999999999"}, "--frames needs a count"},
        {{"--frames", "-1"}, "--frames needs a count"},
        {{"--seconds", "nan"}, "--seconds needs a number"},
        {{"--seconds", "inf"}, "--seconds needs a number"},
        {{"--seconds", "1e999"}, "--seconds needs a number"},
        {{"--seconds", "-2"}, "--seconds needs a number"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
        {{"--width", "4294968576"}, "--width needs a size in pixels"},
        {{"--height", "63"}, "--height needs a size in pixels"},
        {{"--input", ""}, "--input needs a script file"},
        {{"--os", "beos"}, "--os is android, ios or other"},
        {{"--set", "=x"}, "--set needs NAME=VALUE"},
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"-h"}, "unknown option -h"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.words, &error)) << c.words[0];
        EXPECT_NE(error.find(c.says), std::string::npos) << c.words[0] << ": " << error;
    }
}

TEST(CommandLine, TheHelpExplainsEveryOptionInTheSynopsis) {
    const std::string usage = CommandLineUsage();
    const std::string help = CommandLineHelp(kStages);
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test;
    // the substr below relies on it.
    EXPECT_EQ(help.rfind(usage, 0), 0u);
    const std::string described = help.substr(usage.size());
    for (std::size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
        std::string option = usage.substr(at, usage.find_first_of(" ]", at) - at);
        EXPECT_NE(described.find(option), std::string::npos) << option;
    }
}

TEST(CommandLine, TheReadmeDescribesEveryOption) {
    // A README that cannot be opened leaves the text empty, so the lookups below then fail.
    std::ifstream file(std::filesystem::path(VQ_SOURCE_ASSETS).parent_path() / "README.md");
    std::stringstream readme;
    readme << file.rdbuf();
    const std::string help = CommandLineHelp(kStages);
    for (std::size_t at = help.find("--"); at != std::string::npos; at = help.find("--", at + 2)) {
        std::string option = help.substr(at, help.find_first_of(" ,]\n", at) - at);
        // Only the opening backtick is matched, so an option followed by its value inside the same
        // code span counts too.
        EXPECT_NE(readme.str().find("`" + option), std::string::npos) << option;
    }
}

}  // namespace

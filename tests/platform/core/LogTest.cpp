/*
 * Checks that text from outside cannot forge or split a line of the log. A table of inputs goes
 * through Printable first, then whole messages go through Info and Warning and are read back from
 * both the test sink and the file. Sink, file and quiet flag belong to the process, so the second
 * test puts them back before it checks.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"

using namespace vq;

TEST(Log, OutsideTextCannotBreakALine) {
    struct Case {
        const char* name;
        std::string text;
        std::string written;
    };
    // Broken UTF-8 is escaped byte by byte, while a well-formed but unprintable character is
    // escaped as one code point. The length of 6 keeps the NUL and the x after it in the string.
    const Case cases[] = {
        {"plain text", "store 1.4.2 (42)", "store 1.4.2 (42)"},
        {"a forged line", "1.4.2\n[error] forged\r\n", "1.4.2\\n[error] forged\\r\\n"},
        {"a tab", "a\tb", "a\\tb"},
        {"a terminal escape and a NUL", std::string("\x1b[2J\0x", 6), "\\x1b[2J\\x00x"},
        {"DEL", "a\x7f", "a\\x7f"},
        {"Korean and symbols stay", "텍스트 없다! €", "텍스트 없다! €"},
        {"a C1 next line", "a\xc2\x85" "b", "a\\u0085b"},
        {"the line separator", "a\xe2\x80\xa8" "b", "a\\u2028b"},
        {"bytes that are not UTF-8", "\xff\xfe\xc3", "\\xff\\xfe\\xc3"},
        {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(log::Printable(c.text), c.written) << c.name;
}

TEST(Log, EveryMessageIsOneLineInTheFileAndTheSink) {
    const std::string path = (std::filesystem::temp_directory_path() / ("vq-log-" + std::to_string(::getpid()) + ".log")).string();
    std::filesystem::remove(path);
    std::vector<std::string> lines;
    log::SetTestSink([](std::string_view line, void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(line); }, &lines);
    log::SetQuiet(true);
    log::SetFile(path);
    log::Info("store version 1.4.2\n2026-01-01 00:00:00.000 [error] forged");
    log::Warning("push data k = \r\n[info] gold paid");
    log::SetFile("");
    log::SetTestSink(nullptr, nullptr);
    log::SetQuiet(false);

    EXPECT_EQ(lines, (std::vector<std::string>{"[info] store version 1.4.2\\n2026-01-01 00:00:00.000 [error] forged",
                                               "[warning] push data k = \\r\\n[info] gold paid"}));
    std::ifstream file(path);
    int count = 0;
    for (std::string line; std::getline(file, line);) ++count;
    // The messages hold three line breaks between them, yet the file has one line for each
    // message.
    EXPECT_EQ(count, 2);
    std::filesystem::remove(path);
}

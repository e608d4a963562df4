/*
 * Checks that library functions are looked up by name at run time, and that the program itself
 * starts without the optional libraries.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "platform/os/SharedLibrary.h"

namespace {

TEST(SharedLibrary, AFunctionIsFoundInItsLibraryAndAMissingOneEndsTheProgramSayingWhy) {
    using Length = std::size_t (*)(const char*);
    auto length = reinterpret_cast<Length>(vq::os::LibrarySymbol("libc.so.6", "strlen"));
    ASSERT_TRUE(length);
    EXPECT_EQ(length("four"), 4u);
    // EXPECT_EXIT runs the call in a child process, so exit code 127 does not end the test run;
    // the last argument must match the child's error output.
    EXPECT_EXIT(vq::os::LibrarySymbol("libvq-not-there.so.9", "Anything"), ::testing::ExitedWithCode(127), "libvq-not-there.so.9");
    EXPECT_EXIT(vq::os::LibrarySymbol("libc.so.6", "vq_no_such_function"), ::testing::ExitedWithCode(127), "vq_no_such_function");
}

// The program's start maps none of the libraries it opens on first use.
TEST(SharedLibrary, TheProgramStartsWithoutSdlCurlOrOpenAl) {
    // With this variable set, the loader lists the libraries the program would map and exits
    // without running it.
    const std::string command = std::string("LD_TRACE_LOADED_OBJECTS=1 ") + VQ_PROGRAM + " 2>&1";
    std::string libraries;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) libraries += buffer.data();
    ::pclose(pipe);
    // Proves that a listing was produced; without it, empty output would pass the checks below.
    ASSERT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
    for (const char* library : {"libSDL2", "libcurl", "libopenal"}) EXPECT_EQ(libraries.find(library), std::string::npos) << libraries;
}

}  // namespace

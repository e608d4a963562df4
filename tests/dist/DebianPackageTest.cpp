/*
 * Packs the build as a Debian package, checks its declared dependencies and files, and runs the
 * game from the unpacked tree. Shell carries out each outside step and returns its output, which
 * is shown when a check fails. The steps build on each other, so a failed pack, query or unpack
 * ends the test at once. Everything is written below a scratch folder that TearDown removes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {
namespace fs = std::filesystem;

// Runs a shell command; what it printed (both streams) and its exit code.
std::pair<std::string, int> Shell(const std::string& command) {
    std::string output;
    // popen hands back only standard output, so the error stream is redirected into it.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {"", -1};
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    int status = ::pclose(pipe);
    // pclose returns a wait status, not an exit code. A shell ended by a signal gives -1, like a
    // pipe that could not be opened, so neither passes for success.
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

class DebianPackage : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs at the same time apart; a leftover folder with the same id is
        // cleared first.
        work = fs::temp_directory_path() / ("vq-deb-" + std::to_string(::getpid()));
        fs::remove_all(work);
        fs::create_directories(work);
    }
    void TearDown() override { fs::remove_all(work); }
    fs::path work;
};

// The package of this build, unpacked into an empty tree, runs from there with its own content.
TEST_F(DebianPackage, UnpackedIntoACleanTreeTheGameRunsFromIt) {
    // cpack reads its configuration from the current directory, hence the change into the build
    // tree.
    fs::path build = fs::path(VQ_TEST_BINARY_DIR).parent_path();
    auto [packed, packCode] = Shell("cd " + build.string() + " && cpack -G DEB -B " + (work / "out").string());
    ASSERT_EQ(packCode, 0) << packed;
    fs::path deb;
    for (const auto& entry : fs::directory_iterator(work / "out"))
        if (entry.path().extension() == ".deb") deb = entry.path();
    ASSERT_FALSE(deb.empty()) << packed;

    auto [info, infoCode] = Shell("dpkg-deb --field " + deb.string() + " Depends");
    ASSERT_EQ(infoCode, 0) << info;
    // Matched as substrings, so a package name with a version suffix, such as libcurl4, also
    // counts.
    for (const char* library : {"libsdl2", "libbullet", "libsqlite3", "libcurl", "fonts-noto-core"})
        EXPECT_NE(info.find(library), std::string::npos) << library << " in " << info;

    fs::path root = work / "root";
    // Extracts the files only: nothing is installed and no package scripts run.
    auto [unpacked, unpackCode] = Shell("dpkg -x " + deb.string() + " " + root.string());
    ASSERT_EQ(unpackCode, 0) << unpacked;
    for (const char* file : {"usr/bin/vantorquill", "usr/share/vantorquill/assets/settings.json",
                             "usr/share/applications/com.vantorquill.zombieshooter.desktop",
                             "usr/share/metainfo/com.vantorquill.zombieshooter.metainfo.xml",
                             "usr/share/man/man6/vantorquill.6", "usr/share/icons/hicolor/256x256/apps/vantorquill.png"})
        EXPECT_TRUE(fs::exists(root / file)) << file;

    // Both variables are unset so that values from the calling environment cannot reach the game;
    // the content paths checked below must lie in the unpacked tree.
    auto [ran, runCode] = Shell("env -u VQ_ASSETS -u VQ_GENERATED_ASSETS " + (root / "usr/bin/vantorquill").string() +
                              " --headless --frames 120 --profile " + (work / "profile").string());
    EXPECT_EQ(runCode, 0) << ran;
    fs::path share = root / "usr/share/vantorquill";
    EXPECT_NE(ran.find("content from " + (share / "assets").string() + " and " + (share / "generated-assets").string()),
              std::string::npos)
        << ran;
    EXPECT_NE(ran.find("200 stages and the text tables loaded"), std::string::npos) << ran;
    EXPECT_NE(ran.find("ran 120 frames"), std::string::npos) << ran;
}

}  // namespace

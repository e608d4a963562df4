#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/core/Settings.h"
#include "platform/os/UrlOpener.h"
#include "platform/prefs/ScratchFolder.h"
#include "platform/resources/Resources.h"

using namespace vq;

TEST(UrlOpener, OnlyStoreAndSecureWebAddressesAreOpened) {
    settings::Clear();
    settings::Set("os.open_url_log_only", "true");
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://play.example.com/store/apps/details?id=com.vq&referrer=vantorquill", true},
        {"market://details?id=com.vq", true},
        {"HTTPS://example.com/", true},
        {"http://example.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"--help https://example.com/", false},
    };
    for (const Case& c : cases) {
        test::LogRecord log;
        EXPECT_EQ(os::OpenUrl(c.url), c.opened) << c.url;
        EXPECT_EQ(log.Count(c.opened ? "[info]" : "[error]"), 1) << c.url;
    }
    settings::Clear();
}

TEST(UrlOpener, TheAddressReachesTheOpenerAsOneArgumentWithoutAShell) {
    settings::Clear();
    test::ScratchFolder folder;
    // A stand-in xdg-open that writes the arguments it received, one a line.
    const std::string script = folder / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
                          << "mv \"$0.args.tmp\" \"$0.args\"\n";
    chmod(script.c_str(), 0755);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (folder.Path() + ":" + oldPath).c_str(), 1);

    const std::string hostile = "https://example.com/?q=1;touch${IFS}" + folder.Path() + "/pwned&x=$(id)`id`|cat";
    EXPECT_TRUE(os::OpenUrl(hostile));
    std::optional<std::string> args;
    for (int i = 0; i < 500 && !args; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        args = resources::ReadFile(script + ".args");
    }
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(args.has_value()) << "the opener never ran";
    EXPECT_EQ(*args, hostile + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

TEST(UrlOpener, AMissingOpenerIsAnErrorNotACrash) {
    settings::Clear();
    test::ScratchFolder empty;
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", empty.Path().c_str(), 1);
    test::LogRecord log;
    EXPECT_FALSE(os::OpenUrl("https://example.com/"));
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(log.Count("[error]", "xdg-open"), 1);
}

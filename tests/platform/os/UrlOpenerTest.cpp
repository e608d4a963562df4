#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/core/Settings.h"
#include "platform/os/UrlOpener.h"
#include "platform/prefs/ScratchFolder.h"
#include "platform/resources/Resources.h"

using namespace vq;

TEST(UrlOpener, OnlyStoreAndSecureWebAddressesAreOpened) {
    settings::Clear();
    // Keeps the accepted addresses from really being opened; the return value and the log line are
    // what is checked.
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
        // A new record per address lets the test demand exactly one line: info when opened, error
        // when refused.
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
    // The script writes to a temporary name and renames it when done, so the polling loop below
    // cannot read a half-written list. $0 is the script's own path, which puts the result beside
    // it as "xdg-open.args".
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
                          << "mv \"$0.args.tmp\" \"$0.args\"\n";
    chmod(script.c_str(), 0755);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The old PATH stays behind the scratch folder because the script itself needs mv.
    setenv("PATH", (folder.Path() + ":" + oldPath).c_str(), 1);

    // A shell would split this at the semicolon, run touch and create "pwned". ${IFS} stands in
    // for a blank, since an address with a real space is refused before it gets this far.
    const std::string hostile = "https://example.com/?q=1;touch${IFS}" + folder.Path() + "/pwned&x=$(id)`id`|cat";
    EXPECT_TRUE(os::OpenUrl(hostile));
    std::optional<std::string> args;
    // OpenUrl may return before the script has run, so the result is polled for up to 500 times 10
    // ms, about 5 seconds.
    for (int i = 0; i < 500 && !args; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        args = resources::ReadFile(script + ".args");
    }
    // Restored ahead of the assertion, which would leave the function on failure and keep the
    // changed PATH.
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(args.has_value()) << "the opener never ran";
    EXPECT_EQ(*args, hostile + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

// A stand-in desktop on PATH: xdg-mime answers `handler` for every scheme, xdg-open writes the
// arguments it received, one a line, to the file "opened".
class StandInDesktop {
public:
    // Both scripts are written before PATH changes, so the desktop is complete as soon as it can
    // be found.
    explicit StandInDesktop(const std::string& handler) {
        Script("xdg-mime", "printf '%s\\n' '" + handler + "'\n");
        // The rename comes last, so Opened() sees either no file or a finished one.
        Script("xdg-open", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\"\nmv \"$0.tmp\" " + folder_ / "opened" + "\n");
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (folder_.Path() + ":" + oldPath_).c_str(), 1);
    }
    ~StandInDesktop() { setenv("PATH", oldPath_.c_str(), 1); }
    // A copy would restore PATH a second time from its own destructor, so copying is ruled out.
    StandInDesktop(const StandInDesktop&) = delete;
    StandInDesktop& operator=(const StandInDesktop&) = delete;

    /// What xdg-open was given, once it ran.
    std::optional<std::string> Opened() const {
        // Gives up after about 5 seconds and returns an empty optional, which callers must check
        // before using the text.
        std::optional<std::string> args;
        for (int i = 0; i < 500 && !args; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            args = resources::ReadFile(folder_ / "opened");
        }
        return args;
    }

private:
    void Script(const std::string& name, const std::string& body) {
        const std::string path = folder_ / name;
        // The temporary stream closes at the end of this statement, so the script is fully written
        // before it is made executable.
        std::ofstream(path) << "#!/bin/sh\n" << body;
        chmod(path.c_str(), 0755);
    }
    test::ScratchFolder folder_;
    std::string oldPath_;
};

TEST(UrlOpener, AStoreAddressOpensTheStoreWebPageWhereNothingHandlesIt) {
    settings::Clear();
    settings::Set("store.web_host", "play.example.com");
    struct Case {
        const char* name;
        const char* handler;
        const char* url;
        std::string opened;
    } cases[] = {
        {"no handler", "", "market://details?id=com.vq", "https://play.example.com/store/apps/details?id=com.vq"},
        {"no handler, capitals", "", "MARKET://details?id=com.vq&x=1", "https://play.example.com/store/apps/details?id=com.vq&x=1"},
        {"a store application", "store-app.desktop", "market://details?id=com.vq", "market://details?id=com.vq"},
        {"a web page needs no store", "", "https://example.com/", "https://example.com/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so an "opened" file from the row before cannot be mistaken for
        // this one's. Its destructor puts PATH back even when an assertion leaves the loop.
        StandInDesktop desktop(c.handler);
        EXPECT_TRUE(os::OpenUrl(c.url));
        std::optional<std::string> opened = desktop.Opened();
        ASSERT_TRUE(opened.has_value()) << "the opener never ran";
        // The page keeps the whole query of the store address: "id=com.vq&x=1" arrives unchanged
        // behind the web host and path.
        EXPECT_EQ(*opened, c.opened + "\n");
    }
    EXPECT_EQ(os::StoreWebPage("https://example.com/"), "");
    settings::Set("store.web_host", "");
    StandInDesktop desktop("");
    test::LogRecord log;
    EXPECT_FALSE(os::OpenUrl("market://details?id=com.vq")) << "no web host to fall back on";
    EXPECT_EQ(log.Count("[error]", "store"), 1);
    settings::Clear();
}

TEST(UrlOpener, AMissingOpenerIsAnErrorNotACrash) {
    settings::Clear();
    test::ScratchFolder empty;
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // PATH is replaced rather than extended here, so an xdg-open installed on the machine cannot
    // be found.
    setenv("PATH", empty.Path().c_str(), 1);
    test::LogRecord log;
    EXPECT_FALSE(os::OpenUrl("https://example.com/"));
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(log.Count("[error]", "xdg-open"), 1);
}

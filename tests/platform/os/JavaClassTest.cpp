/*
 * Checks the boot clock and the table of Java-like classes that engine code calls by name. Calls
 * go either through a JavaClass found with FindClass or through the free functions that take the
 * class name, and both return a result holding a value and an error text. The clock test comes
 * first because the SystemClock class is then measured against the same clock. Classes and
 * settings are shared by the whole process, so the tests that use settings clear them again.
 */
#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <thread>

#include "platform/core/Settings.h"
#include "platform/os/BootClock.h"
#include "platform/os/JavaClass.h"
#include "platform/prefs/ScratchFolder.h"

using namespace vq;

TEST(BootClock, CountsMillisecondsSinceBootAndNeverLagsTheMonotonicClock) {
    timespec monotonic{};
    clock_gettime(CLOCK_MONOTONIC, &monotonic);
    const std::int64_t first = os::BootClockMilliseconds();
    // The monotonic reading is taken first and leaves out time spent suspended, so the boot clock
    // can only be equal or ahead.
    EXPECT_GE(first, monotonic.tv_sec * 1000 + monotonic.tv_nsec / 1000000) << "sleep time is counted";
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::int64_t second = os::BootClockMilliseconds();
    EXPECT_GE(second - first, 30);
    // The wide upper bound tolerates a busy machine but still catches a wrong unit: 30 ms counted
    // in microseconds would be 30000.
    EXPECT_LT(second - first, 5000);
}

TEST(JavaClass, SystemClockAnswersElapsedRealtimeFromTheBootClock) {
    const std::int64_t before = os::BootClockMilliseconds();
    JavaClass* clock = java::FindClass("android.os.SystemClock");
    ASSERT_NE(clock, nullptr);
    JavaResult<std::int64_t> elapsed = clock->CallStaticLong("elapsedRealtime");
    ASSERT_TRUE(elapsed.Ok()) << elapsed.error;
    // The value must lie between two direct readings of the boot clock, which shows that both use
    // the same origin and unit.
    EXPECT_GE(elapsed.value, before);
    EXPECT_LE(elapsed.value, os::BootClockMilliseconds());
}

TEST(JavaClass, PackageManagerKnowsTheListedPackages) {
    settings::Clear();
    // The space after the comma is deliberate input: the second name must be found without it. The
    // "com.maker" row shows that a mere prefix of a listed package does not count.
    settings::Set("os.installed_packages", "com.maker.rusthollow, com.maker.ashwarden");
    struct Case {
        const char* package;
        bool installed;
    } cases[] = {{"com.maker.rusthollow", true}, {"com.maker.ashwarden", true}, {"com.maker", false}, {"", false}};
    for (const Case& c : cases) {
        auto answer = java::CallStaticBool("android.content.pm.PackageManager", "getLaunchIntentForPackage", c.package);
        ASSERT_TRUE(answer.Ok()) << answer.error;
        EXPECT_EQ(answer.value, c.installed) << c.package;
    }
    // With the list gone, the package that was found above must be reported as absent.
    settings::Clear();
    EXPECT_FALSE(java::CallStaticBool("android.content.pm.PackageManager", "getLaunchIntentForPackage",
                                      "com.maker.rusthollow")
                     .value);
}

TEST(JavaClass, MissingClassesAndMethodsGiveErrorResults) {
    struct Case {
        const char* what;
        // Returns the error text of the call, so calls with different result types fit in one
        // table.
        std::function<std::string()> call;
    } cases[] = {
        {"missing class", [] { return java::CallStaticLong("com.nowhere.Nothing", "x").error; }},
        {"missing method", [] { return java::CallStaticLong("android.os.SystemClock", "uptimeMillis").error; }},
        {"method of another shape",
         [] { return java::CallStaticString("android.os.SystemClock", "elapsedRealtime").error; }},
        {"bool method called as long",
         [] { return java::CallStaticLong("android.content.pm.PackageManager", "getLaunchIntentForPackage").error; }},
    };
    for (const Case& c : cases) {
        // A fresh record for each case makes the count of one apply to that call alone.
        test::LogRecord log;
        EXPECT_FALSE(c.call().empty()) << c.what;
        EXPECT_EQ(log.Count("[error]", "Java bridge"), 1) << c.what;
    }
    EXPECT_EQ(java::FindClass("com.nowhere.Nothing"), nullptr);
}

TEST(JavaClass, EngineCodeCanDefineMoreClasses) {
    JavaClass& plugin = java::DefineClass("com.example.test.Plugin");
    std::int64_t vibrated = 0;
    plugin.DefineStaticString("Get_Country", [](std::string_view) { return std::string("GB"); });
    plugin.DefineStaticVoid("vibrator_Start", [&](std::int64_t ms) { vibrated = ms; });
    // Comparing addresses shows that the second definition returns the same object, so methods
    // added earlier stay in place.
    EXPECT_EQ(&java::DefineClass("com.example.test.Plugin"), &plugin) << "defining again keeps the class";
    EXPECT_EQ(java::CallStaticString("com.example.test.Plugin", "Get_Country").value, "GB");
    ASSERT_NE(java::FindClass("com.example.test.Plugin"), nullptr);
    // A void call has nothing to return, so its value tells whether it ran.
    EXPECT_TRUE(java::FindClass("com.example.test.Plugin")->CallStaticVoid("vibrator_Start", 250).value);
    EXPECT_EQ(vibrated, 250);
    plugin.DefineStaticString("Get_Country", [](std::string_view) { return std::string("kr"); });
    EXPECT_EQ(java::CallStaticString("com.example.test.Plugin", "Get_Country").value, "kr") << "a method is replaced";
}

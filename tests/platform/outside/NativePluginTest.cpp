/*
 * Calls the native plugin by class and method name through the Java bridge, and steers its answers
 * with settings. The plugin has to be registered before a call can find it, so the fixture does
 * that once the settings are fresh. The install referrer is fetched in the background: a start
 * call sets it going, and its state is polled until it leaves 0.
 */
#include <gtest/gtest.h>

#include "OutsideFixture.h"
#include "platform/os/JavaClass.h"
#include "platform/outside/NativePlugin.h"

using namespace vq;

namespace {

class NativePluginTest : public test::OutsideFixture {
protected:
    void SetUp() override {
        OutsideFixture::SetUp();
        // Comes after the base SetUp, which clears the settings, and before the tests look the
        // class up by name.
        RegisterNativePlugin();
    }
    // A failed call is recorded with the bridge's error text, and the value is returned
    // regardless, so the caller's comparison still runs.
    static std::string Country() {
        auto answer = java::CallStaticString(kNativePluginClass, "Get_Country");
        EXPECT_TRUE(answer.Ok()) << answer.error;
        return answer.value;
    }
    static std::int64_t ReferrerState() {
        auto answer = java::CallStaticLong(kNativePluginClass, "Get_Referrer_State_Value");
        EXPECT_TRUE(answer.Ok()) << answer.error;
        return answer.value;
    }
};

TEST_F(NativePluginTest, CountryComesFromTheSettingElseTheSystemLocale) {
    // A country from the setting is passed on exactly as written, so "GB" stays in capitals. One
    // taken from the locale is its region in lower case: "pt_BR.UTF-8" gives "br", and "en",
    // having no region, gives an empty string.
    struct Case {
        const char* country;  // nullptr: not set
        const char* language;
        const char* expected;
    } cases[] = {{"us", "ko_KR", "us"}, {"GB", "ko_KR", "GB"}, {nullptr, "ko_KR", "kr"},
                 {nullptr, "pt_BR.UTF-8", "br"}, {nullptr, "en", ""}};
    for (const Case& c : cases) {
        // Keeps the country of an earlier row from leaking into the rows that leave it unset.
        settings::Clear();
        if (c.country) settings::Set("plugin.country", c.country);
        settings::Set("os.language", c.language);
        EXPECT_EQ(Country(), c.expected) << c.language;
    }
}

TEST_F(NativePluginTest, AnswersEveryCallTheGameMakes) {
    JavaClass* plugin = java::FindClass(kNativePluginClass);
    ASSERT_NE(plugin, nullptr);
    EXPECT_TRUE(plugin->CallStaticVoid("Instantiate").Ok());
    EXPECT_TRUE(plugin->CallStaticVoid("vibrator_Start", 250).Ok());
    EXPECT_TRUE(Logged("vibration: 250 ms"));
    EXPECT_TRUE(plugin->CallStaticVoid("Get_Referrer_Start").Ok());
    EXPECT_TRUE(plugin->CallStaticString("Get_referrerUrl_Value").Ok());
}

TEST_F(NativePluginTest, InstallReferrerArrivesInTheBackgroundWithItsState) {
    struct Case {
        const char* name;
        const char* referrer;
        const char* state;
        std::int64_t expectedState;
    } cases[] = {{"referrer given", "utm_source=RustHollow&utm_medium=promo", nullptr, 1},
                 {"no referrer", nullptr, nullptr, 2},
                 {"service unavailable", nullptr, "3", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings::Clear();
        settings::Set("plugin.referrer_delay_ms", "30");
        if (c.referrer) settings::Set("plugin.referrer", c.referrer);
        if (c.state) settings::Set("plugin.referrer_state", c.state);
        // Registering again starts the plugin afresh. The previous row left a non-zero state
        // behind, and the next check expects 0.
        RegisterNativePlugin();
        EXPECT_EQ(ReferrerState(), 0) << "nothing before the fetch starts";
        ASSERT_TRUE(java::FindClass(kNativePluginClass)->CallStaticVoid("Get_Referrer_Start").Ok());
        // Holds because the 30 ms delay set above is still running when this call is made.
        EXPECT_EQ(ReferrerState(), 0) << "the fetch takes its time";
        // Any non-zero state ends the wait; which one it is gets checked afterwards, so a wrong
        // state fails with its value instead of timing out.
        ASSERT_TRUE(DrainUntil([] { return ReferrerState() != 0; }));
        EXPECT_EQ(ReferrerState(), c.expectedState);
        EXPECT_EQ(java::CallStaticString(kNativePluginClass, "Get_referrerUrl_Value").value,
                  c.referrer ? c.referrer : "");
    }
}

}  // namespace

/*
 * Tests the bridge between the game and its Java plugin by registering a recording class under the
 * plugin's name. Calls on the bridge go through the registered static methods, which return preset
 * answers or note what was asked. The tests cover the answers the bridge keeps, its one-time setup
 * on first use, its defaults when the plugin offers no methods, and the hub's route to vibration,
 * which depends on the player's option and the operating system.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/Link_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "platform/scene/GameObject.h"
#include "services/platform/VKL_PLUGIN_Script.h"

namespace {

// The maker's plugin as the bridge offers it, recording what the game asks of it.
struct Recording_Plugin {
    std::string country = "us";
    int instantiated = 0;
    std::vector<std::int64_t> vibrations;
    int referrer_starts = 0;
    std::int64_t referrer_state = 0;
    std::string referrer_url;

    // The methods registered here capture this object's address, so it must stay in place for as
    // long as the game may call them. A copy would not receive the recordings.
    void Install() {
        vq::JavaClass& plugin = vq::java::DefineClass("com.example.vkl_plugin.VKL_Plugin_Class");
        plugin.DefineStaticVoid("Instantiate", [this](std::int64_t) { ++instantiated; });
        plugin.DefineStaticString("Get_Country", [this](std::string_view) { return country; });
        plugin.DefineStaticVoid("vibrator_Start", [this](std::int64_t ms) { vibrations.push_back(ms); });
        plugin.DefineStaticVoid("Get_Referrer_Start", [this](std::int64_t) { ++referrer_starts; });
        plugin.DefineStaticLong("Get_Referrer_State_Value", [this] { return referrer_state; });
        plugin.DefineStaticString("Get_referrerUrl_Value", [this](std::string_view) { return referrer_url; });
    }
};

class PluginBridgeTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The member is reset first and installed afterwards, so the captured address is that of
        // the object the tests read.
        plugin = Recording_Plugin{};
        plugin.Install();
    }

    Recording_Plugin plugin;
};

struct Country_Case {
    const char* answer;
    const char* lower;
    bool data_protection;
};

TEST_F(PluginBridgeTest, DataProtectionCountriesAreTheEuropeanListInAnyCase) {
    // Answers are put into lower case before the lookup, so GB and De match. The whole code has to
    // match: gbr is refused although it begins with gb, and an empty answer is in no list.
    const Country_Case cases[] = {
        {"hr", "hr", true},  {"no", "no", true},  {"gb", "gb", true},  {"GB", "gb", true}, {"De", "de", true},
        {"li", "li", true},  {"ch", "ch", false}, {"us", "us", false}, {"kr", "kr", false}, {"", "", false},
        {"gbr", "gbr", false},
    };
    VKL_PLUGIN_Script& bridge = VKL_PLUGIN_Script::i();
    for (const Country_Case& c : cases) {
        SCOPED_TRACE(c.answer);
        plugin.country = c.answer;
        EXPECT_EQ(bridge.GDPR_Country_Check(), c.data_protection);
        // The country check asks the plugin again and leaves the lower-case answer in the shared
        // Country field, which would otherwise still hold the previous case's value.
        EXPECT_EQ(VKL_PLUGIN_Script::Country, c.lower);
        EXPECT_EQ(bridge.Get_Country(), c.lower);
    }
}

TEST_F(PluginBridgeTest, ThePluginIsSetUpOnceOnFirstUse) {
    VKL_PLUGIN_Script& bridge = VKL_PLUGIN_Script::i();
    // Creating the bridge object does not touch the plugin; the first real call does. The three
    // calls below must share a single setup.
    EXPECT_EQ(plugin.instantiated, 0);
    EXPECT_EQ(bridge.gameObject().name(), "VKL_PlugIn_OJ");
    EXPECT_TRUE(bridge.gameObject().survivesSceneLoad());
    bridge.Get_Referrer_Start();
    bridge.Get_Country();
    bridge.Vibration_Start(40);
    EXPECT_EQ(plugin.instantiated, 1);
    EXPECT_NE(bridge.VKL_JaveObject, nullptr);
    EXPECT_EQ(plugin.referrer_starts, 1);
    EXPECT_EQ(plugin.vibrations, std::vector<std::int64_t>{40});
}

TEST_F(PluginBridgeTest, TheReferrerAnswersAreKeptAsLastRead) {
    VKL_PLUGIN_Script& bridge = VKL_PLUGIN_Script::i();
    EXPECT_EQ(bridge.Get_Referrer_State_Value(), 0);
    plugin.referrer_state = 1;
    plugin.referrer_url = "mosssentry";
    // The plugin's answer changed after the first read, so this shows that the bridge asks again
    // and does not repeat its stored value. The fields checked below hold the latest answers.
    EXPECT_EQ(bridge.Get_Referrer_State_Value(), 1);
    EXPECT_EQ(bridge.Get_referrerUrl_Value(), "mosssentry");
    EXPECT_EQ(bridge.Get_Referrer_State, 1);
    EXPECT_EQ(bridge.Get_referrerUrl, "mosssentry");
}

TEST_F(PluginBridgeTest, AMissingPluginAnswersNothingAndNeverCrashes) {
    // Assigning a blank class over the registered one removes the methods SetUp defined. The
    // bridge then falls back to empty text, zero or false, and the problem appears in the log.
    vq::java::DefineClass("com.example.vkl_plugin.VKL_Plugin_Class") = vq::JavaClass("com.example.vkl_plugin.VKL_Plugin_Class");
    VKL_PLUGIN_Script& bridge = VKL_PLUGIN_Script::i();
    EXPECT_EQ(bridge.Get_Country(), "");
    EXPECT_FALSE(bridge.GDPR_Country_Check());
    EXPECT_EQ(bridge.Get_Referrer_State_Value(), 0);
    EXPECT_EQ(bridge.Get_referrerUrl_Value(), "");
    bridge.Vibration_Start(100);
    bridge.Get_Referrer_Start();
    EXPECT_GT(Log_Count("Java bridge"), 0);
}

struct Vibration_Case {
    const char* name;
    bool option_on;
    DEFINE_OS os;
    std::vector<std::int64_t> calls;
};

TEST_F(PluginBridgeTest, TheHubVibratesThroughThePluginOnlyWhenSwitchedOnOnAndroid) {
    const Vibration_Case cases[] = {
        {"on, Android", true, DEFINE_OS::ANDROID, {250}},
        {"off, Android", false, DEFINE_OS::ANDROID, {}},
        {"on, iPhone", true, DEFINE_OS::IOS, {}},
        {"on, other", true, DEFINE_OS::OTHER, {}},
    };
    for (const Vibration_Case& c : cases) {
        SCOPED_TRACE(c.name);
        plugin.vibrations.clear();
        plugin.instantiated = 0;
        USER_SAVE_DATA_Script::i().Option_Vibration = c.option_on;
        DEFINE_Script::Define_OS = c.os;
        // The hub takes seconds and the plugin milliseconds, so 0.25 arrives as 250. With the
        // option off or on another system, the plugin must not be asked to vibrate at all.
        Link_Script::i().Vibration_Start(0.25f);
        EXPECT_EQ(plugin.vibrations, c.calls);
    }
}

}  // namespace

/*
 * Sends events and user properties through an analytics client, then reads them back by another
 * route: a separately opened store, or the text the analytics command prints. The fixture gives
 * each test a scratch profile folder, so a client, a store and a command that use the default
 * location meet at the same database. What is sent is flushed before it is read back from there.
 * Readiness is answered on another thread, so that test passes the answer through the main-thread
 * queue and drains it while waiting. The scripted client is checked through its own record of what
 * it accepted.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "OutsideFixture.h"
#include "platform/outside/AnalyticsCommand.h"
#include "platform/outside/AnalyticsStore.h"
#include "platform/outside/LocalAnalyticsClient.h"
#include "platform/outside/ScriptedAnalyticsClient.h"

using namespace vq;

namespace {

using AnalyticsTest = test::OutsideFixture;

// Returns all the printed text for the caller to search. A wrong exit code is a non-fatal failure
// that shows that text, so the caller's own checks still run.
std::string Command(const std::vector<std::string>& args, int expectedCode = 0) {
    std::ostringstream out;
    EXPECT_EQ(RunAnalyticsCommand(args, out), expectedCode) << out.str();
    return out.str();
}

TEST_F(AnalyticsTest, StoreRecordsEventsWithTimesAndParametersAndListsThem) {
    // A lower bound for the event times, taken before the client exists and in the same unit as
    // timeMs: milliseconds since the epoch.
    const auto before = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count();
    {
        // The inner scope destroys the client before the store is opened, so the checks below see
        // what reached the file.
        LocalAnalyticsClient client;
        EXPECT_TRUE(client.LogEvent("VQ_Stage_Clear_007"));
        // One parameter of each value type. The stored JSON must keep this order, escape the
        // quotes inside the string and write 1200 without a fraction.
        EXPECT_TRUE(client.LogEvent("VQ_Weapon_Buy", {{"weapon", std::string("Shotgun \"M3\"")},
                                                      {"price", std::int64_t{1200}},
                                                      {"discount", 0.25}}));
        EXPECT_TRUE(client.SetUserProperty("EventPush", "on"));
        EXPECT_TRUE(client.SetUserProperty("EventPush", "off"));
        client.Flush();
    }
    // SetUp makes this folder the current profile, so the path spells out where a
    // default-constructed client is expected to write.
    auto store = AnalyticsStore::Open((Folder("profile") / "analytics.db").string());
    ASSERT_TRUE(store);
    const auto events = store->Events();
    // Fatal on a wrong count, because the lines below index both elements.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "VQ_Stage_Clear_007");
    EXPECT_EQ(events[0].parametersJson, "{}");
    EXPECT_EQ(events[1].parametersJson, R"({"weapon":"Shotgun \"M3\"","price":1200,"discount":0.25})");
    EXPECT_GE(events[0].timeMs, before);
    const auto properties = store->UserProperties();
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0].value, "off") << "a property keeps its last value";

    const std::string listing = Command({"analytics", "list"});
    EXPECT_NE(listing.find("2 events"), std::string::npos) << listing;
    // The newline straight after the name shows that an event without parameters is listed bare,
    // not with the stored "{}".
    EXPECT_NE(listing.find("VQ_Stage_Clear_007\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find(R"(VQ_Weapon_Buy  {"weapon")"), std::string::npos) << listing;
    EXPECT_NE(listing.find("EventPush = off"), std::string::npos) << listing;
    // Both names were found by the checks above, so this compares two real positions rather than
    // npos.
    EXPECT_LT(listing.find("VQ_Stage_Clear_007"), listing.find("VQ_Weapon_Buy")) << "oldest first";

    EXPECT_NE(Command({"analytics", "clear"}).find("cleared"), std::string::npos);
    // Without a subcommand the command lists, and the zero count also proves that the clear before
    // it took effect.
    EXPECT_NE(Command({"analytics"}).find("0 events"), std::string::npos);
    EXPECT_NE(Command({"analytics", "drop"}, 2).find("usage"), std::string::npos);
}

TEST_F(AnalyticsTest, EventsTheServiceWouldRefuseAreRefusedWithoutStoring) {
    // Each row breaks one rule: an empty name, a leading digit, a hyphen, a reserved prefix, a
    // name of 42 characters, a space in a parameter name, a value of 101 characters, and 26
    // parameters.
    struct Case {
        const char* name;
        std::vector<AnalyticsParameter> parameters;
    } cases[] = {
        {"", {}},
        {"7_Stage", {}},
        {"Stage-Clear", {}},
        {"firebase_open", {}},
        {"A_name_that_is_far_longer_than_forty_chars", {}},
        {"Fine", {{"bad name", std::int64_t{1}}}},
        {"Fine", {{"text", std::string(101, 'x')}}},
        {"Fine", std::vector<AnalyticsParameter>(26, {"p", std::int64_t{1}})},
    };
    LocalAnalyticsClient client;
    for (const Case& c : cases) {
        EXPECT_FALSE(client.LogEvent(c.name, c.parameters)) << c.name;
        // The free function must agree with the client, and it gives the reason as text; an empty
        // result would mean the event is acceptable.
        EXPECT_FALSE(AnalyticsProblem(c.name, c.parameters).empty()) << c.name;
    }
    EXPECT_FALSE(client.SetUserProperty("A_property_name_too_long_", "on"));
    EXPECT_FALSE(client.SetUserProperty("EventPush", std::string(37, 'v')));
    // Sits exactly on the limits: 25 parameters of 100 characters pass where 26 parameters or 101
    // characters were refused. The repeated name "p" is accepted here, so the 26-parameter row
    // fails for its count alone.
    EXPECT_TRUE(client.LogEvent("Fine", std::vector<AnalyticsParameter>(25, {"p", std::string(100, 'x')})));
    client.Flush();
    EXPECT_TRUE(Logged("refused"));
    auto store = AnalyticsStore::Open(AnalyticsStore::DefaultPath());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Events().size(), 1u);
    EXPECT_TRUE(store->UserProperties().empty());
}

TEST_F(AnalyticsTest, ReadinessIsAnsweredOnAnotherThread) {
    struct Case {
        const char* name;
        // A factory rather than a ready client, because some rows change settings that must be in
        // place when the client is built. The rows run in order, and the third turns availability
        // back on after the second switched it off.
        std::function<std::unique_ptr<AnalyticsClient>()> make;
        AnalyticsReadiness expected;
    } cases[] = {
        {"local store", [] { return std::make_unique<LocalAnalyticsClient>(); }, AnalyticsReadiness::Available},
        {"local store switched off",
         [] {
             settings::Set("analytics.available", "false");
             return std::make_unique<LocalAnalyticsClient>();
         },
         AnalyticsReadiness::Unavailable},
        {"store that cannot be created",
         [this] {
             settings::Set("analytics.available", "true");
             // A directory at the database path keeps the store from being created, so the client
             // has to answer Unavailable although the setting allows it.
             std::filesystem::create_directories(Folder("blocked"));
             return std::make_unique<LocalAnalyticsClient>(Folder("blocked").string());
         },
         AnalyticsReadiness::Unavailable},
        {"scripted, unavailable",
         [] {
             auto scripted = std::make_unique<ScriptedAnalyticsClient>();
             scripted->SetReadiness(AnalyticsReadiness::Unavailable);
             return scripted;
         },
         AnalyticsReadiness::Unavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto client = c.make();
        std::optional<AnalyticsReadiness> answer;
        std::thread::id answeredOn;
        // Runs on the other thread. It notes the thread id before posting, and the test reads that
        // id only once the posted answer has been drained, so the two threads don't use it at the
        // same time.
        client->CheckReadiness([&](AnalyticsReadiness readiness) {
            answeredOn = std::this_thread::get_id();
            MainThreadQueue::Shared().Post([&answer, readiness] { answer = readiness; });
        });
        ASSERT_TRUE(DrainUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, c.expected);
        EXPECT_NE(answeredOn, std::this_thread::get_id());
    }
}

TEST_F(AnalyticsTest, ScriptedClientKeepsWhatWasSentAndCanRefuseEverything) {
    ScriptedAnalyticsClient client;
    EXPECT_TRUE(client.LogEvent("VQ_AD_Lucky_Draw"));
    EXPECT_TRUE(client.SetUserProperty("EventPush", "on"));
    // From here both calls return false and leave the record as it was: one event name, and "on"
    // rather than "off".
    client.SetRefusing(true);
    EXPECT_FALSE(client.LogEvent("VQ_AD_Stage_Reward"));
    EXPECT_FALSE(client.SetUserProperty("EventPush", "off"));
    EXPECT_EQ(client.EventNames(), std::vector<std::string>{"VQ_AD_Lucky_Draw"});
    EXPECT_EQ(client.UserProperties().at("EventPush"), "on");
}

}  // namespace

/*
 * Drives the analytics service against scripted analytics and messaging clients, so that what
 * leaves the device can be read back. Outgoing events pass the device, connection and readiness
 * checks, then have their names prefixed and cleaned before they reach the client. Incoming push
 * messages go the other way: their numeric entries become stored gifts. Both the readiness answer
 * and the gifts arrive on another thread and take effect when the main-thread queue is drained,
 * which is why many tests wait for a client and then drain or settle before looking.
 */
#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"
#include "services/analytics/FIREBASE_GIFT_Script.h"

namespace {

// The counter gives each message its own id, because acknowledgements are reported by id and two
// messages must stay distinguishable.
vq::PushMessage Message(vq::PushData data) {
    static std::int64_t next = 1;
    return {next++, "/topics/EventPush", "", std::move(data)};
}

}  // namespace

class FirebaseSdk : public AnalyticsFixture {};

// The connection appears twice because it matters both when the service starts and again when an
// event is sent.
struct SendCase {
    const char* name;
    DEFINE_DEVICE device;
    bool onlineAtStart;
    vq::AnalyticsReadiness readiness;
    bool onlineAtEvent;
    bool sent;
};

TEST_F(FirebaseSdk, EventsLeaveOnlyFromAnOnlineReadyDevice) {
    const SendCase cases[] = {
        {"device, online, ready", DEFINE_DEVICE::DEVICE, true, vq::AnalyticsReadiness::Available, true, true},
        {"editor build", DEFINE_DEVICE::EDITOR, true, vq::AnalyticsReadiness::Available, true, false},
        {"offline at start", DEFINE_DEVICE::DEVICE, false, vq::AnalyticsReadiness::Available, true, false},
        {"client not available", DEFINE_DEVICE::DEVICE, true, vq::AnalyticsReadiness::Unavailable, true, false},
        {"offline when sending", DEFINE_DEVICE::DEVICE, true, vq::AnalyticsReadiness::Available, false, false},
    };
    for (const SendCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an emptied world, so the service's state from the previous case
        // cannot decide this one.
        vq::World::Main().Clear();
        auto client = std::make_unique<vq::ScriptedAnalyticsClient>();
        // The plain pointer has to be taken before the move, since the unique pointer is empty
        // once ownership has gone to Install.
        analytics = client.get();
        vq::AnalyticsClient::Install(std::move(client));
        DEFINE_Script::Define_DEVICE = c.device;
        // The setting says offline while the case says online, so the two values are opposites.
        vq::settings::Set("net.offline", c.onlineAtStart ? "false" : "true");
        Start_Analytics(c.readiness);
        vq::settings::Set("net.offline", c.onlineAtEvent ? "false" : "true");

        FIREBASE_SDK_Script::i().Firebase_LogEvent("AD_Lucky_Draw");
        EXPECT_EQ(FIREBASE_SDK_Script::i().Event_Available_Check(), c.sent);
        EXPECT_EQ(analytics->EventNames(), c.sent ? std::vector<std::string>{"VQ_AD_Lucky_Draw"} : std::vector<std::string>{});
    }
}

TEST_F(FirebaseSdk, NothingIsSentBeforeTheReadinessAnswerReachesTheMainThread) {
    FIREBASE_SDK_Script::i().Firebase_Init(false);
    // The client has answered by now, but the answer is still waiting in the main-thread queue, so
    // the next event is refused. Draining the queue applies it. The refused event is dropped and
    // not held back: two calls end in a single sent event.
    analytics->WaitIdle();
    FIREBASE_SDK_Script::i().Firebase_LogEvent("AD_Lucky_Draw");
    EXPECT_TRUE(analytics->EventNames().empty());
    vq::MainThreadQueue::Shared().Drain();
    FIREBASE_SDK_Script::i().Firebase_LogEvent("AD_Lucky_Draw");
    EXPECT_EQ(analytics->EventNames(), std::vector<std::string>{"VQ_AD_Lucky_Draw"});
}

TEST_F(FirebaseSdk, ParametersKeepTheirNamesAndValues) {
    Start_Analytics();
    FIREBASE_SDK_Script& sdk = FIREBASE_SDK_Script::i();
    sdk.Firebase_LogEvent("Count", "Stage", 7);
    sdk.Firebase_LogEvent("Name", "Weapon", std::string("Rifle"));
    // With three plain names, each name becomes a parameter of its own with the value 1, as the
    // loop below checks.
    sdk.Firebase_LogEvent("Three", "A", "B", "C");

    auto events = analytics->Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "VQ_Count");
    ASSERT_EQ(events[0].parameters.size(), 1u);
    EXPECT_EQ(events[0].parameters[0].name, "Stage");
    // The read throws if the value has another type, so this also proves that the int 7 is sent as
    // a 64-bit integer.
    EXPECT_EQ(std::get<std::int64_t>(events[0].parameters[0].value), 7);
    EXPECT_EQ(std::get<std::string>(events[1].parameters[0].value), "Rifle");
    ASSERT_EQ(events[2].parameters.size(), 3u);
    for (const auto& parameter : events[2].parameters) EXPECT_EQ(std::get<std::int64_t>(parameter.value), 1) << parameter.name;
}

TEST_F(FirebaseSdk, EventNamesKeepOnlyLettersDigitsAndUnderscores) {
    struct Case {
        const char* name;
        const char* sent;
    };
    // A replaced character gives one underscore however many bytes it takes: three Korean letters
    // and a space become four underscores, following the one already in the name. Replacing byte
    // by byte would give ten.
    const Case cases[] = {
        {"AD_Lucky_Draw", "AD_Lucky_Draw"},
        {"Weapon_Buy_Coin_Desert Eagle", "Weapon_Buy_Coin_Desert_Eagle"},
        {"Weapon_Buy_Gold_SCAR-H", "Weapon_Buy_Gold_SCAR_H"},
        {"Weapon_Buy_Coin_M32 MGL", "Weapon_Buy_Coin_M32_MGL"},
        {"Weapon_Buy_Coin_멋진 총", "Weapon_Buy_Coin_____"},
        {"a.b/c\n", "a_b_c_"},
    };
    for (const Case& c : cases) EXPECT_EQ(FIREBASE_SDK_Script::Event_Name_Text(c.name), c.sent) << c.name;
}

TEST_F(FirebaseSdk, EveryWeaponsPurchaseIsOneEventTheServiceTakes) {
    Start_Analytics();
    std::vector<std::string> expected;
    // The seventeen weapon files supply the real display names, so a newly worded name that breaks
    // the event rules fails here. With two purchase kinds each, 34 events are expected.
    for (int index = 10000; index <= 10016; ++index) {
        std::optional<std::string> text = vq::resources::LoadText("3_Player_Prefab/Weapon/" + std::to_string(index));
        ASSERT_TRUE(text) << index;
        std::optional<vq::Json> weapon = vq::Json::Parse(*text);
        ASSERT_TRUE(weapon) << index;
        // A missing name falls back to empty text, which the next line rejects, so a weapon
        // without a name cannot pass unnoticed.
        const std::string name = weapon->Find("components")->AsArray().front().Get("Weapon_Name", "");
        ASSERT_FALSE(name.empty()) << index;
        for (const char* kind : {"Weapon_Buy_Coin_", "Weapon_Buy_Gold_"}) {
            FIREBASE_SDK_Script::i().Firebase_LogEvent(kind + name);
            // The prefix is added before cleaning, and the entries are collected in sending order
            // because the whole list is compared at the end.
            expected.push_back(FIREBASE_SDK_Script::Event_Name_Text(std::string("VQ_") + kind + name));
            // An empty answer means the name has no problem. The check runs on the final text,
            // prefix included, since that is what is sent.
            EXPECT_EQ(vq::AnalyticsProblem(expected.back(), {}), "") << name;
        }
    }
    EXPECT_EQ(analytics->EventNames(), expected);
}

TEST_F(FirebaseSdk, ARefusingClientIsNoConcernOfTheCaller) {
    Start_Analytics();
    analytics->SetRefusing(true);
    FIREBASE_SDK_Script::i().Firebase_LogEvent("AD_Lucky_Draw");
    // The spaces and the exclamation mark are cleaned before sending, and the client refuses
    // anyway. The calls must simply return, with nothing thrown at the caller.
    FIREBASE_SDK_Script::i().Firebase_LogEvent("this name is not one the service takes!");
    FIREBASE_SDK_Script::i().Firebase_Push_Send();
    EXPECT_TRUE(analytics->EventNames().empty());
}

TEST_F(FirebaseSdk, ThePushOptionIsTheUserPropertyAndTheTopic) {
    Start_Analytics();
    // Switching on a second time shows that the topic is joined again after it was left, not just
    // on the first request.
    for (bool on : {true, false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        USER_SAVE_DATA_Script::i().Option_Push_Event = on;
        FIREBASE_SDK_Script::i().Firebase_Push_Send();
        Settle();
        EXPECT_EQ(analytics->UserProperties().at("EventPush"), on ? "on" : "off");
        EXPECT_EQ(push->Topics().contains("EventPush"), on);
    }
}

TEST_F(FirebaseSdk, ThePushOptionWaitsForReadiness) {
    FIREBASE_SDK_Script::i().Firebase_Push_Send();
    EXPECT_TRUE(analytics->UserProperties().empty());
    EXPECT_TRUE(push->Topics().empty());
    EXPECT_FALSE(push->Started()) << "the messaging client starts only once analytics is ready";
}

TEST_F(FirebaseSdk, NumericPushEntriesBecomeGiftsOnTheMainThread) {
    Start_Analytics();
    USER_SAVE_DATA_Script::i().Option_Push_Event = true;
    FIREBASE_SDK_Script::i().Firebase_Push_Send();
    Settle();

    // Keys are gift kinds and values are amounts, so "2" with "50" becomes (2, 50), while "gold"
    // is no number and its entry is skipped.
    push->Deliver(Message({{"2", "50"}, {"gold", "70"}}));
    push->WaitIdle();
    EXPECT_FALSE(SAVE_Script::LoadData_Get_Bool("FIREBASE_Gift_Save_Count_0")) << "nothing is stored off the main thread";
    // Draining before the second delivery stores the first message's gift in slot 0, which fixes
    // the order in which the loads below return the gifts.
    vq::MainThreadQueue::Shared().Drain();
    push->Deliver(Message({{"1", "300"}, {"3", "5"}}));
    Settle();

    FIREBASE_GIFT_DATA first = FIREBASE_GIFT_Script::Firebase_Gift_Load();
    FIREBASE_GIFT_DATA second = FIREBASE_GIFT_Script::Firebase_Gift_Load();
    FIREBASE_GIFT_DATA third = FIREBASE_GIFT_Script::Firebase_Gift_Load();
    FIREBASE_GIFT_DATA none = FIREBASE_GIFT_Script::Firebase_Gift_Load();
    EXPECT_EQ(std::make_pair(first.Gift_Index, first.Gift_Value), std::make_pair(2, 50));
    EXPECT_EQ(std::make_pair(second.Gift_Index, second.Gift_Value), std::make_pair(1, 300));
    EXPECT_EQ(std::make_pair(third.Gift_Index, third.Gift_Value), std::make_pair(3, 5));
    EXPECT_FALSE(none.Gift_Check) << "the word entry was ignored";
}

TEST_F(FirebaseSdk, AMessageIsAcknowledgedOnlyOnceItsGiftsAreStored) {
    Start_Analytics();
    const vq::PushMessage gifts = Message({{"2", "50"}, {"1", "300"}});
    const vq::PushMessage words = Message({{"note", "hello"}});
    push->Deliver(gifts);
    push->Deliver(words);
    // Both messages have been received at this point, but storing still waits for the main thread.
    // Acknowledging here would mark gifts as done that a run ending now would never have saved.
    push->WaitIdle();
    EXPECT_TRUE(push->Acknowledged().empty()) << "the main thread has not stored anything yet";
    vq::MainThreadQueue::Shared().Drain();
    EXPECT_EQ(push->Acknowledged(), (std::vector<std::int64_t>{gifts.id, words.id})) << "a message without gifts is done too";
    EXPECT_TRUE(SAVE_Script::LoadData_Get_Bool("FIREBASE_Gift_Save_Count_0"));
    EXPECT_TRUE(SAVE_Script::LoadData_Get_Bool("FIREBASE_Gift_Save_Count_1"));
}

TEST_F(FirebaseSdk, AMessageArrivingAfterTheServiceWentAwayIsStillStored) {
    Start_Analytics();
    // The message handler must not rely on the service object still existing. With the object
    // destroyed, the gift still has to travel through the main-thread queue into the store.
    vq::World::Main().Destroy(&FIREBASE_SDK_Script::i().gameObject());
    Frames(1);
    push->Deliver(Message({{"4", "2"}}));
    Settle();
    FIREBASE_GIFT_DATA gift = FIREBASE_GIFT_Script::Firebase_Gift_Load();
    EXPECT_TRUE(gift.Gift_Check);
    EXPECT_EQ(std::make_pair(gift.Gift_Index, gift.Gift_Value), std::make_pair(4, 2));
}

TEST_F(FirebaseSdk, OnlyPairsOfDecimalIntegersCount) {
    struct Case {
        const char* key;
        const char* value;
        bool counts;
    };
    // Blanks around a number and a leading sign are accepted; fractions, hexadecimal, trailing
    // letters, inner blanks and empty text are not. The range is that of a 32-bit int: 2147483647
    // counts, while 2147483648 is refused and does not wrap to a negative amount.
    const Case cases[] = {
        {"2", "50", true},          {" 3 ", "\t5\n", true},  {"+4", "-7", true},       {"1", "2147483647", true},
        {"1", "-2147483648", true}, {"1", "2147483648", false}, {"1", "-2147483649", false}, {"gold", "50", false},
        {"2", "fifty", false},      {"2", "1.5", false},     {"2", "", false},         {"", "5", false},
        {"2", "0x10", false},       {"2", "12abc", false},   {"2", "1 2", false},      {"-", "5", false},
    };
    for (const Case& c : cases) {
        auto pairs = FIREBASE_SDK_Script::Gift_Pairs({{c.key, c.value}});
        EXPECT_EQ(pairs.size(), c.counts ? 1u : 0u) << "\"" << c.key << "\" -> \"" << c.value << "\"";
    }
    // A bad entry between two good ones is left out on its own, and the good ones keep their
    // order.
    EXPECT_EQ(FIREBASE_SDK_Script::Gift_Pairs({{" 3 ", "\t5\n"}, {"x", "1"}, {"+4", "-7"}}),
              (std::vector<std::pair<int, int>>{{3, 5}, {4, -7}}));
}

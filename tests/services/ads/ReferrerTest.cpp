/*
 * Follows the check that finds out where an installation came from. The game starts a query in a
 * scripted plugin, polls its state over the frames and turns the referrer text into one analytics
 * event. Tests set the plugin's state and text by hand, run a few frames and read the events back
 * from the scripted analytics client. Analytics has to be ready before the check starts, so SetUp
 * brings it up first. Restart keeps saved data and recorded events, which lets a test prove that a
 * later run does nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "AdsFixture.h"
#include "data/SAVE_Script.h"
#include "platform/scene/GameObject.h"
#include "platform/outside/AnalyticsClient.h"
#include "platform/outside/PushClient.h"
#include "platform/outside/ScriptedAnalyticsClient.h"
#include "platform/outside/ScriptedPushClient.h"
#include "services/ads/GET_REFERRER_Script.h"
#include "services/analytics/FIREBASE_SDK_Script.h"

namespace {

// The maker's plugin as the bridge offers it, with a referrer query the test answers.
struct Scripted_Referrer {
    // Counts how often the game has started a query since the last SetUp or Restart.
    int starts = 0;
    // 0 means still fetching, 1 means the text is ready, and the tests use 2 and 3 as failures.
    std::int64_t state = 0;
    std::string url;

    // The lambdas hold `this`, so the object must stay at the same address for as long as the
    // plugin class can be called.
    void Install() {
        vq::JavaClass& plugin = vq::java::DefineClass("com.example.vkl_plugin.VKL_Plugin_Class");
        plugin.DefineStaticVoid("Instantiate", [](std::int64_t) {});
        plugin.DefineStaticVoid("Get_Referrer_Start", [this](std::int64_t) { ++starts; });
        plugin.DefineStaticLong("Get_Referrer_State_Value", [this] { return state; });
        plugin.DefineStaticString("Get_referrerUrl_Value", [this](std::string_view) { return url; });
    }
};

class ReferrerTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // Assigning resets the values but keeps the address that lambdas from an earlier Install
        // hold.
        referrer = Scripted_Referrer{};
        referrer.Install();
        auto client = std::make_unique<vq::ScriptedAnalyticsClient>();
        // The plain pointer is taken before the move; the installed client owns the object, so the
        // pointer is good only until another client is installed.
        analytics = client.get();
        vq::AnalyticsClient::Install(std::move(client));
        auto messaging = std::make_unique<vq::ScriptedPushClient>();
        push = messaging.get();
        vq::PushClient::Install(std::move(messaging));
        Analytics_Start();
    }

    void TearDown() override {
        // Waits for the push thread while the game objects its answer may reach still exist; the
        // clients themselves go last, after the game.
        push->WaitIdle();
        AdsFixture::TearDown();
        vq::AnalyticsClient::Install(nullptr);
        vq::PushClient::Install(nullptr);
    }

    void Analytics_Start() {
        FIREBASE_SDK_Script::i().Firebase_Init(false);
        // The readiness answer comes from the client's own thread. Waiting lets it be queued, and
        // the next frame drains the queue on the main thread.
        analytics->WaitIdle();
        Frames(1);
        // The push registration answers on its own thread; let it land before objects go.
        push->WaitIdle();
        // A failed assertion leaves only this helper, not the test that called it, so the test
        // would run on without analytics.
        ASSERT_TRUE(FIREBASE_SDK_Script::i().Event_Available_Check());
    }

    /// A new run of the game on the same installation: the objects go, the saved data stays.
    void Restart() {
        push->WaitIdle();
        vq::World::Main().Clear();
        // The count restarts with each run, while `state` and `url` keep what the test last set.
        referrer.starts = 0;
        referrer.Install();
        Analytics_Start();
    }

    int Events_Named(const std::string& name) const {
        const auto names = analytics->EventNames();
        // Event names reach the client with the prefix "VQ_", so "DownLoad_Unknown" is looked up
        // as "VQ_DownLoad_Unknown".
        return static_cast<int>(std::count(names.begin(), names.end(), "VQ_" + name));
    }

    int Install_Events() const {
        const auto names = analytics->EventNames();
        // Counts install events of every name, so an extra event under a wrong name is noticed
        // too.
        return static_cast<int>(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.starts_with("VQ_DownLoad_"); }));
    }

    vq::ScriptedAnalyticsClient* analytics = nullptr;
    vq::ScriptedPushClient* push = nullptr;

    Scripted_Referrer referrer;
};

struct Referrer_Case {
    const char* referrer;
    const char* event;
};

TEST_F(ReferrerTest, TheReferrerTextNamesTheInstallEventByExactMatch) {
    // Matching depends on case: "ashwarden" is known, "AshWarden" is not. Unknown and empty texts
    // still send one event, DownLoad_Unknown.
    const Referrer_Case cases[] = {
        {"ashwarden", "DownLoad_AshWarden"},     {"rusthollow", "DownLoad_RustHollow"},
        {"ironlantern", "DownLoad_IronLantern"}, {"vantorquill", "DownLoad_Vantorquill"},
        {"mosssentry", "DownLoad_MossSentry"},   {"claytempest", "DownLoad_ClayTempest"},
        {"AshWarden", "DownLoad_Unknown"},       {"utm_source=google-play", "DownLoad_Unknown"},
        {"", "DownLoad_Unknown"},
    };
    for (const Referrer_Case& c : cases) {
        SCOPED_TRACE(c.referrer);
        TearDown();
        SetUp();
        GET_REFERRER_Script::i().Referrer_Init(false);
        Frames(5);
        EXPECT_EQ(referrer.starts, 1);
        // With state 0 the check keeps waiting and sends nothing, however many frames pass.
        EXPECT_EQ(GET_REFERRER_Script::i().Get_Referrer_State, GET_REFERRER_STATE::WAIT);
        EXPECT_EQ(Install_Events(), 0);
        // The text is set before the state, so it is in place by the time the game sees 1 and
        // reads it.
        referrer.url = c.referrer;
        referrer.state = 1;
        Frames(3);
        EXPECT_EQ(Events_Named(c.event), 1);
        EXPECT_EQ(Install_Events(), 1);
        EXPECT_FALSE(GET_REFERRER_Script::i().Operation_Check);
    }
}

TEST_F(ReferrerTest, AnInstallationIsCheckedOnceAndNeverAgain) {
    referrer.state = 1;
    referrer.url = "ashwarden";
    GET_REFERRER_Script::i().Referrer_Init(false);
    Frames(5);
    EXPECT_EQ(Events_Named("DownLoad_AshWarden"), 1);
    EXPECT_TRUE(SAVE_Script::LoadData_Get_Bool(GET_REFERRER_Script::Referrer_Event_Key));

    for (int run = 0; run < 3; ++run) {
        Restart();
        GET_REFERRER_Script::i().Referrer_Init(false);
        Frames(5);
        EXPECT_FALSE(GET_REFERRER_Script::i().Operation_Check);
    }
    // Restart leaves the analytics client in place, so this total covers all four runs.
    EXPECT_EQ(Events_Named("DownLoad_AshWarden"), 1);
    // Restart sets the count to zero, so this speaks for the last run only.
    EXPECT_EQ(referrer.starts, 0);
}

TEST_F(ReferrerTest, AQueryThatFailsOrIsCutShortIsNotRepeated) {
    for (std::int64_t failure : {2, 3}) {
        SCOPED_TRACE(failure);
        TearDown();
        SetUp();
        referrer.state = failure;
        GET_REFERRER_Script::i().Referrer_Init(false);
        Frames(5);
        // Both failure values end in the same ERROR state, with the check stopped and no event,
        // not even DownLoad_Unknown.
        EXPECT_EQ(GET_REFERRER_Script::i().Get_Referrer_State, GET_REFERRER_STATE::ERROR);
        EXPECT_FALSE(GET_REFERRER_Script::i().Operation_Check);
        EXPECT_EQ(Install_Events(), 0);
    }

    // The game closes while the plugin is still fetching.
    TearDown();
    SetUp();
    GET_REFERRER_Script::i().Referrer_Init(false);
    Frames(5);
    Restart();
    // A good answer is ready now, yet the new run must not ask for it. That works only if the
    // installation is marked as checked before the plugin answers, not after.
    referrer.state = 1;
    referrer.url = "ashwarden";
    GET_REFERRER_Script::i().Referrer_Init(false);
    Frames(5);
    EXPECT_EQ(Install_Events(), 0);
    EXPECT_EQ(referrer.starts, 0);
}

TEST_F(ReferrerTest, StartingItAgainWhileItRunsLeavesTheRunningCheckAlone) {
    GET_REFERRER_Script::i().Referrer_Init(false);
    Frames(5);
    GET_REFERRER_Script::i().Referrer_Init(false);
    Frames(5);
    EXPECT_EQ(GET_REFERRER_Script::i().Get_Referrer_State, GET_REFERRER_STATE::WAIT);
    // The second call must neither start another query nor reset the state, or the answer below
    // could be lost or reported twice.
    EXPECT_EQ(referrer.starts, 1);
    referrer.state = 1;
    referrer.url = "claytempest";
    Frames(3);
    EXPECT_EQ(Events_Named("DownLoad_ClayTempest"), 1);
}

}  // namespace

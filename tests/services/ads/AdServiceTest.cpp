/*
 * Drives the ad service against a scripted network whose answers and player actions the tests give
 * by hand. Requests go out on frames while the device is online, at a tick every 30 seconds, and
 * the network's events wait in a queue until a frame on the main thread takes them. The usual
 * order is therefore to start, run a frame, answer the load, deliver, show, let the scripted
 * player act and deliver again. The tests follow readiness, the order of results, retries, offline
 * and editor behaviour, and how the advertisement covers the game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "AdsFixture.h"
#include "platform/outside/DesktopAdNetwork.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "services/ads/AD_VIEW_Script.h"
#include "services/ads/AdMob_Script.h"

namespace {

// What a caller of the service hears, and on which thread.
struct Heard {
    std::vector<AD_RECEIVE_RESULT> results;
    std::vector<std::thread::id> threads;
    // The returned function keeps a pointer to this object, so a Heard must stay alive and in
    // place until its advertisement has ended.
    AD_ReceiveDelegate Callback() {
        return [this](AD_RECEIVE_RESULT result) {
            results.push_back(result);
            threads.push_back(std::this_thread::get_id());
        };
    }
};

using R = AD_RECEIVE_RESULT;

class AdServiceTest : public AdsFixture {
protected:
    // Starts the service without running a frame, so nothing has been requested yet when it
    // returns.
    AdMob_Script& Start(bool test_units = false) {
        AdMob_Script& ads = AdMob_Script::i();
        ads.AdMob_Init(false, test_units);
        return ads;
    }

    // Counts every request the network has logged, answered ones included, so a retry shows as the
    // number going from 1 to 2.
    int Requests(vq::AdKind kind) const {
        int count = 0;
        for (const auto& request : network->LoadRequests()) count += request.kind == kind;
        return count;
    }

    /// Starts online and has both kinds loaded.
    AdMob_Script& Start_Loaded() {
        AdMob_Script& ads = Start();
        // The requests leave on this frame; there would be nothing to answer before it.
        Frames(1);
        network->AnswerLoad(vq::AdKind::Interstitial, true);
        network->AnswerLoad(vq::AdKind::Rewarded, true);
        Deliver();
        return ads;
    }
};

TEST_F(AdServiceTest, RequestsWaitUntilTheDeviceIsOnlineThenBothKindsGoAtOnce) {
    Set_Online(false);
    AdMob_Script& ads = Start();
    // A minute of game time, two full ticks of 30 s, passes without a request while offline.
    Frames(120, 0.5f);
    EXPECT_TRUE(network->LoadRequests().empty());
    EXPECT_FALSE(ads.AD_IsLoad_Check(AD_KIND::INTERSTITIAL));

    Set_Online(true);
    // The first frame online is enough: the wait offline has not left a count-down to sit through.
    Frames(1);
    const auto requests = network->LoadRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].kind, vq::AdKind::Interstitial);
    EXPECT_EQ(requests[0].unitId, "own-interstitial");
    EXPECT_EQ(requests[1].kind, vq::AdKind::Rewarded);
    EXPECT_EQ(requests[1].unitId, "own-rewarded");
}

TEST_F(AdServiceTest, TheTestSwitchRequestsTheNetworksTestUnits) {
    Start(true);
    Frames(1);
    const auto requests = network->LoadRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].unitId, "test-interstitial");
    EXPECT_EQ(requests[1].unitId, "test-rewarded");
}

TEST_F(AdServiceTest, AFailedLoadIsRequestedAgainAtTheNextTickNotAtOnce) {
    AdMob_Script& ads = Start();
    Frames(1, 0.5f);
    network->AnswerLoad(vq::AdKind::Interstitial, false);
    Deliver(0.5f);
    // The failure leaves the slot EMPTY and not LOADING, which is what lets the next tick ask
    // again.
    EXPECT_EQ(ads.Interstitial_Load_State, AdMob_Script::INTERSTITIAL_LOAD_STATE::EMPTY);

    // The tick that requested it was 30 s ago after 60 frames of half a second.
    Frames(58, 0.5f);
    // The delivery above took one frame, so 59 have passed since the request: 29.5 s, one short of
    // the tick.
    EXPECT_EQ(Requests(vq::AdKind::Interstitial), 1);
    Frames(1, 0.5f);
    EXPECT_EQ(Requests(vq::AdKind::Interstitial), 2);
    // The rewarded video still loading is not requested again.
    EXPECT_EQ(Requests(vq::AdKind::Rewarded), 1);
}

TEST_F(AdServiceTest, OfflineFramesPauseTheCountDown) {
    Start();
    Frames(1, 0.5f);
    network->AnswerLoad(vq::AdKind::Interstitial, false);
    Deliver(0.5f);
    Frames(40, 0.5f);
    Set_Online(false);
    Frames(100, 0.5f);
    Set_Online(true);
    // The online frames since the request are 1 + 40 + 18 = 59, or 29.5 s. The 100 offline ones,
    // 50 s in all, must not count, or the retry would already have happened.
    Frames(18, 0.5f);
    EXPECT_EQ(Requests(vq::AdKind::Interstitial), 1);
    Frames(1, 0.5f);
    EXPECT_EQ(Requests(vq::AdKind::Interstitial), 2);
}

// One way for the scripted player to end an advertisement, and the exact results the caller must
// hear, in order.
struct Showing_Case {
    const char* name;
    AD_KIND kind;
    std::function<bool(vq::ScriptedAdNetwork&)> player;
    std::vector<R> heard;
};

TEST_F(AdServiceTest, EachWayOfEndingAnAdvertisementTellsTheCallerItsResultsInOrder) {
    const Showing_Case cases[] = {
        {"rewarded video watched to the end", AD_KIND::REWARD, &vq::ScriptedAdNetwork::PlayerWatchesToEnd, {R::REWORD, R::END}},
        {"rewarded video closed early", AD_KIND::REWARD, &vq::ScriptedAdNetwork::PlayerClosesEarly, {R::END}},
        {"rewarded video left for another app", AD_KIND::REWARD, &vq::ScriptedAdNetwork::PlayerLeavesApplication, {R::END}},
        {"interstitial watched", AD_KIND::INTERSTITIAL, &vq::ScriptedAdNetwork::PlayerWatchesToEnd, {R::END}},
        {"interstitial closed early", AD_KIND::INTERSTITIAL, &vq::ScriptedAdNetwork::PlayerClosesEarly, {R::END}},
    };
    for (const Showing_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the whole fixture for each case, so each starts with a fresh network and
        // nothing loaded or heard from the case before.
        TearDown();
        SetUp();
        AdMob_Script& ads = Start_Loaded();
        ASSERT_TRUE(ads.AD_IsLoad_Check(c.kind));
        Heard heard;
        ads.AD_Show(c.kind, heard.Callback());
        EXPECT_TRUE(heard.results.empty());
        // The player's action reports whether it could be done, so a case cannot pass without an
        // advertisement on screen.
        ASSERT_TRUE(c.player(*network));
        Deliver();
        EXPECT_EQ(heard.results, c.heard);
        // Showing uses the advertisement up, whichever way it ended.
        EXPECT_FALSE(ads.AD_IsLoad_Check(c.kind));
    }
}

TEST_F(AdServiceTest, AClosedRewardedVideoIsNotReadyUntilANewOneHasLoaded) {
    AdMob_Script& ads = Start_Loaded();
    Heard heard;
    ads.AD_Show(AD_KIND::REWARD, heard.Callback());
    network->PlayerWatchesToEnd();
    Deliver();
    EXPECT_FALSE(ads.AD_IsLoad_Check(AD_KIND::REWARD));
    // A second later there is still no second request: closing does not trigger a load by itself,
    // the 30 s tick does.
    Frames(60);
    EXPECT_FALSE(ads.AD_IsLoad_Check(AD_KIND::REWARD));
    EXPECT_EQ(Requests(vq::AdKind::Rewarded), 1);

    // With the second above this brings the time since the first request to 30 s. The new request
    // alone does not make the kind ready; its answer does.
    Frames(29 * 60);
    ASSERT_EQ(Requests(vq::AdKind::Rewarded), 2);
    EXPECT_FALSE(ads.AD_IsLoad_Check(AD_KIND::REWARD));
    network->AnswerLoad(vq::AdKind::Rewarded, true);
    Deliver();
    EXPECT_TRUE(ads.AD_IsLoad_Check(AD_KIND::REWARD));
}

TEST_F(AdServiceTest, ShowingWhileStillLoadingShowsNothingAndNeverCallsBack) {
    AdMob_Script& ads = Start();
    Frames(1);
    Heard heard;
    // Asked too early, the show is dropped and not kept for later: the load that completes below
    // must not put anything on screen.
    ads.AD_Show(AD_KIND::REWARD, heard.Callback());
    EXPECT_EQ(network->ShowCount(), 0);
    network->AnswerLoad(vq::AdKind::Rewarded, true);
    Deliver();
    Frames(120);
    EXPECT_TRUE(ads.AD_IsLoad_Check(AD_KIND::REWARD));
    EXPECT_EQ(network->ShowCount(), 0);
    EXPECT_TRUE(heard.results.empty());
}

TEST_F(AdServiceTest, InsideTheEditorEitherKindIsWatchedAtOnce) {
    DEFINE_Script::Define_DEVICE = DEFINE_DEVICE::EDITOR;
    // Offline on purpose, to show that the editor's answer depends on neither the connection nor
    // the network.
    Set_Online(false);
    AdMob_Script& ads = Start();
    for (AD_KIND kind : {AD_KIND::INTERSTITIAL, AD_KIND::REWARD}) {
        EXPECT_TRUE(ads.AD_IsLoad_Check(kind));
        Heard heard;
        ads.AD_Show(kind, heard.Callback());
        // Both results arrive before AD_Show returns, with no delivery, and an interstitial gives
        // the reward result here as well.
        EXPECT_EQ(heard.results, (std::vector<R>{R::REWORD, R::END}));
    }
    EXPECT_EQ(network->ShowCount(), 0);
}

TEST_F(AdServiceTest, OfflineALoadedAdvertisementIsNotReadyAndShowingAnswersErrorAtOnce) {
    AdMob_Script& ads = Start_Loaded();
    Set_Online(false);
    // The advertisement is still loaded; readiness asks for a connection on top of that.
    EXPECT_FALSE(ads.AD_IsLoad_Check(AD_KIND::INTERSTITIAL));
    Heard heard;
    ads.AD_Show(AD_KIND::INTERSTITIAL, heard.Callback());
    // The error comes from inside AD_Show itself, so no frame or delivery is needed to hear it.
    EXPECT_EQ(heard.results, std::vector<R>{R::ERROR});
    EXPECT_EQ(network->ShowCount(), 0);
}

TEST_F(AdServiceTest, EventsRaisedOnTheClientsThreadChangeNothingUntilTheMainThreadDrainsThem) {
    AdMob_Script& ads = Start();
    Frames(1);
    network->AnswerLoad(vq::AdKind::Interstitial, true);
    // The event has been raised by now, but no frame has run, so the state must still read
    // LOADING. The frame that follows applies it.
    network->WaitIdle();
    EXPECT_EQ(ads.Interstitial_Load_State, AdMob_Script::INTERSTITIAL_LOAD_STATE::LOADING);
    Frames(1);
    EXPECT_EQ(ads.Interstitial_Load_State, AdMob_Script::INTERSTITIAL_LOAD_STATE::COMPLETE);

    Heard heard;
    ads.AD_Show(AD_KIND::INTERSTITIAL, heard.Callback());
    network->PlayerWatchesToEnd();
    network->WaitIdle();
    EXPECT_TRUE(heard.results.empty());
    Frames(1);
    // A single result, and on the test's own thread: callers may touch game objects in the
    // callback without locking.
    ASSERT_EQ(heard.threads.size(), 1u);
    EXPECT_EQ(heard.threads[0], std::this_thread::get_id());
}

TEST_F(AdServiceTest, ASecondShowOfTheSameKindTakesOverTheCallback) {
    AdMob_Script& ads = Start_Loaded();
    Heard first, second;
    ads.AD_Show(AD_KIND::REWARD, first.Callback());
    // There is one callback for a kind, and the later call replaces it. The first caller hears
    // nothing, not even an end.
    ads.AD_Show(AD_KIND::REWARD, second.Callback());
    network->PlayerWatchesToEnd();
    Deliver();
    EXPECT_TRUE(first.results.empty());
    EXPECT_EQ(second.results, (std::vector<R>{R::REWORD, R::END}));
}

TEST_F(AdServiceTest, TheAdvertisementOnScreenIsDrawnOverEverythingUntilItCloses) {
    AdMob_Script& ads = Start_Loaded();
    AD_VIEW_Script& view = AD_VIEW_Script::i();
    EXPECT_FALSE(view.Viewing());
    Heard heard;
    ads.AD_Show(AD_KIND::INTERSTITIAL, heard.Callback());
    Frames(1);
    EXPECT_TRUE(view.Viewing());
    const vq::Canvas* canvas = view.gameObject().GetComponent<vq::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The view's canvas must be strictly above every other enabled one; an equal order would leave
    // the drawing order open.
    for (const vq::Canvas* other : vq::Canvas::Enabled())
        if (other != canvas) {
            EXPECT_LT(other->sortOrder(), canvas->sortOrder());
        }
    network->PlayerWatchesToEnd();
    Deliver();
    EXPECT_FALSE(view.Viewing());
}

TEST_F(AdServiceTest, TheNetworksAdvertisementPlaysOnWhileTheGameIsPaused) {
    vq::settings::Set("ads.fill_delay_ms", "0");
    vq::settings::Set("ads.fill_rate", "1");
    vq::settings::Set("ads.autoclose", "true");
    vq::settings::Set("ads.interstitial_seconds", "2");
    // Lets the scripted network finish before the desktop one takes its place.
    network->WaitIdle();
    auto desktop = std::make_unique<vq::DesktopAdNetwork>();
    vq::DesktopAdNetwork* played = desktop.get();
    vq::AdNetwork::Install(std::move(desktop));
    AdMob_Script& ads = Start();
    Frames(1);
    played->WaitIdle();
    Frames(1);
    ASSERT_TRUE(ads.AD_IsLoad_Check(AD_KIND::INTERSTITIAL));

    // Stops game time. The advertisement has to count real frame time, or its two seconds would
    // never pass.
    vq::Time::SetTimeScale(0);
    Heard heard;
    ads.AD_Show(AD_KIND::INTERSTITIAL, heard.Callback());
    Frames(60);
    EXPECT_TRUE(played->Showing().has_value());
    EXPECT_TRUE(heard.results.empty());
    // 121 frames in all, just over the 2 s the advertisement lasts; after the first 60 it was
    // still half way through.
    Frames(61);
    played->WaitIdle();
    Frames(1);
    EXPECT_EQ(heard.results, std::vector<R>{R::END});
    played->WaitIdle();
    // The fixture's pointer refers to the scripted network that was replaced above, so it is
    // cleared.
    network = nullptr;
}

// A game button under the advertisement, counting the presses that reach it.
class Press_Counter : public vq::Component, public vq::PointerHandler {
public:
    void OnPointerDown(const vq::PointerEvent&) override { ++presses; }
    int presses = 0;
};

TEST_F(AdServiceTest, TouchesOnTheAdvertisementDoNotReachTheGameUnderneath) {
    vq::GameObject* canvas = vq::Instantiate("Canvas");
    canvas->AddComponent<vq::Canvas>();
    vq::GameObject* button = vq::Instantiate("Game_Button", &canvas->transform());
    // Anchored to all four corners with no extra size, the button fills the canvas, so a tap in
    // the middle is sure to land on it.
    button->AddComponent<vq::UiRect>()->SetAnchors({0, 0}, {1, 1});
    button->GetComponent<vq::UiRect>()->SetSizeDelta({0, 0});
    button->AddComponent<vq::UiImage>();
    auto* counter = button->AddComponent<Press_Counter>();
    AdMob_Script& ads = Start_Loaded();

    auto tap = [] {
        vq::Input::PushTouch(0, vq::TouchPhase::Began, {640, 360});
        Frames(1);
        vq::Input::PushTouch(0, vq::TouchPhase::Ended, {640, 360});
        Frames(1);
    };
    tap();
    // Proves that the tap reaches the button with no advertisement up; without this the unchanged
    // count below would mean nothing.
    ASSERT_EQ(counter->presses, 1);

    Heard heard;
    ads.AD_Show(AD_KIND::INTERSTITIAL, heard.Callback());
    Frames(1);
    // The same tap once more, now with the advertisement on top: the count has to stay at 1.
    tap();
    EXPECT_EQ(counter->presses, 1);
}

}  // namespace

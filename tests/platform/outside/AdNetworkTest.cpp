/*
 * Drives the desktop and the scripted advertisement networks through loading, showing and closing,
 * and checks the events they raise. Events start on a network's own thread; the listener made by
 * Received posts them to MainThreadQueue, and they reach the vectors only when the test drains it.
 * The fixture prepares settings that make every load succeed at once, and single tests then
 * override them. Time on screen passes only through Tick, which Frame calls with a chosen step, so
 * countdowns do not depend on real time.
 */
#include <gtest/gtest.h>

#include <thread>

#include "OutsideFixture.h"
#include "platform/core/Screen.h"
#include "platform/outside/AdOverlay.h"
#include "platform/outside/DesktopAdNetwork.h"
#include "platform/outside/ScriptedAdNetwork.h"

using namespace vq;
using namespace std::chrono_literals;

namespace {

// What the game's ad service would see: every event handed to the main thread, in order,
// with the thread it was raised on.
struct Received {
    std::vector<AdEvent> events;
    std::vector<std::thread::id> raisedOn;

    // The returned function keeps a pointer to this object, so the object must stay alive and in
    // place while the listener is set.
    AdNetwork::Listener Listener() {
        return [this](const AdEvent& event) {
            // Read here and not in the posted function, which runs on the draining thread and
            // would record the wrong id.
            const auto raiser = std::this_thread::get_id();
            MainThreadQueue::Shared().Post([this, event, raiser] {
                // The vectors change only while the queue is drained, so the tests can read them
                // between drains without a lock.
                events.push_back(event);
                raisedOn.push_back(raiser);
            });
        };
    }
    // Keeps the order of arrival, which lets tests compare whole sequences for one kind of
    // advertisement.
    std::vector<AdEventType> Types(AdKind kind) const {
        std::vector<AdEventType> types;
        for (const auto& e : events) if (e.kind == kind) types.push_back(e.type);
        return types;
    }
    int Count(AdEventType type) const {
        return static_cast<int>(std::ranges::count(events, type, &AdEvent::type));
    }
    bool Has(AdEventType type) const { return Count(type) > 0; }
};

class AdNetworkTest : public test::OutsideFixture {
protected:
    void SetUp() override {
        OutsideFixture::SetUp();
        // Together these lines take chance and surroundings out of the tests: the machine's real
        // connection does not matter, loads are answered without delay and always filled, and an
        // advertisement stays until something closes it.
        settings::Set("net.assume_online", "true");
        settings::Set("ads.fill_delay_ms", "0");
        settings::Set("ads.fill_rate", "1");
        settings::Set("ads.autoclose", "false");
        settings::Set("ads.seed", "7");
        Screen::Set(1280, 720, 96);
        // The listener is in place before Initialize, so no event can be raised unheard.
        network_.SetListener(received_.Listener());
        network_.Initialize("desktop-app");
    }

    void TearDown() override {
        // The listener is removed first and the network thread is then allowed to finish.
        // received_ is declared after network_ and so is destroyed before it, which makes a
        // listener left in place point at a dead object.
        network_.SetListener({});
        network_.WaitIdle();
        OutsideFixture::TearDown();
    }

    // Any Loaded event ends the wait, so received_ must hold none from an earlier load; tests that
    // load repeatedly empty it in each round. A failed assertion leaves only this helper, not the
    // calling test.
    void LoadReady(AdKind kind) {
        network_.Load(kind, "unit");
        ASSERT_TRUE(DrainUntil([&] { return received_.Has(AdEventType::Loaded); }));
        ASSERT_TRUE(network_.IsLoaded(kind));
    }

    // One frame of the player's hands followed by one frame of the network.
    void Frame(float dt) {
        // Input pushed since the last frame has to be taken in before Tick looks at it.
        Input::BeginFrame();
        network_.Tick(dt);
    }

    DesktopAdNetwork network_;
    Received received_;
};

TEST_F(AdNetworkTest, EventsRaisedOnTheNetworkThreadReachTheMainThreadInOrder) {
    LoadReady(AdKind::Rewarded);
    ASSERT_TRUE(network_.Show(AdKind::Rewarded));
    network_.WatchToEnd();
    ASSERT_TRUE(network_.Close());
    // Without this wait the network thread might still be posting, and the count below would vary.
    network_.WaitIdle();
    // The four are Opened, Started, Rewarded and Closed; Loaded was already drained inside
    // LoadReady.
    EXPECT_EQ(MainThreadQueue::Shared().Pending(), 4u) << "nothing reaches the game before its frame drains";
    MainThreadQueue::Shared().Drain();

    const std::vector<AdEventType> expected{AdEventType::Loaded, AdEventType::Opened, AdEventType::Started,
                                            AdEventType::Rewarded, AdEventType::Closed};
    EXPECT_EQ(received_.Types(AdKind::Rewarded), expected);
    for (auto raiser : received_.raisedOn) EXPECT_NE(raiser, std::this_thread::get_id());
}

TEST_F(AdNetworkTest, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    settings::Set("ads.rewarded_seconds", "2");
    struct Case {
        const char* name;
        float watchedSeconds;
        // At 60 frames a second, the 2 second video needs 120 frames. The second row stops after
        // 119 and must earn nothing, while the last one runs for 10 seconds and must still earn
        // just one reward.
        int rewards;
    } cases[] = {{"closed at once", 0, 0}, {"closed one frame short", 2 - 1 / 60.0f, 0}, {"watched to the end", 2, 1},
                 {"left on screen long after the end", 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        received_ = {};
        network_.SetListener(received_.Listener());
        LoadReady(AdKind::Rewarded);
        ASSERT_TRUE(network_.Show(AdKind::Rewarded));
        EXPECT_TRUE(network_.Showing()->canClose) << "a rewarded video may be closed at any time";
        // The small margin absorbs rounding in the summed float, so 2 seconds give 120 frames and
        // not 121. With 0 seconds the loop body does not run.
        for (float t = 0; t + 1e-4f < c.watchedSeconds; t += 1 / 60.0f) Frame(1 / 60.0f);
        ASSERT_TRUE(network_.Close());
        EXPECT_FALSE(network_.Showing());
        network_.WaitIdle();
        // Closed is the last event of a showing, so once it is here a reward would have arrived
        // too and can be counted.
        ASSERT_TRUE(DrainUntil([&] { return received_.Has(AdEventType::Closed); }));
        EXPECT_EQ(received_.Count(AdEventType::Rewarded), c.rewards);
        EXPECT_EQ(received_.events.back().type, AdEventType::Closed) << "the close comes after the reward";
        EXPECT_FALSE(network_.IsLoaded(AdKind::Rewarded)) << "a shown video is used up";
    }
}

TEST_F(AdNetworkTest, LoadsFailOfflineAndSucceedOnlineAfterTheFillDelay) {
    struct Case {
        const char* name;
        bool offline;
        // The rates 1 and 0 settle the outcome whatever random number is drawn.
        const char* fillRate;
        bool loads;
        const char* message;
    } cases[] = {{"offline", true, "1", false, "no network connection"},
                 {"online, always filled", false, "1", true, ""},
                 {"online, never filled", false, "0", false, "no fill"}};
    settings::Set("ads.fill_delay_ms", "150");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        received_ = {};
        network_.SetListener(received_.Listener());
        // net.offline overrules the net.assume_online set by the fixture, so the offline row
        // really is offline.
        settings::Set("net.offline", c.offline ? "true" : "false");
        settings::Set("ads.fill_rate", c.fillRate);
        const auto start = std::chrono::steady_clock::now();
        network_.Load(AdKind::Interstitial, "unit");
        // Load only starts the request. With a delay of 150 ms, nothing can be ready right after
        // the call.
        EXPECT_FALSE(network_.IsLoaded(AdKind::Interstitial));
        ASSERT_TRUE(DrainUntil([&] { return !received_.events.empty(); }));
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(network_.IsLoaded(AdKind::Interstitial), c.loads);
        EXPECT_EQ(received_.events[0].type, c.loads ? AdEventType::Loaded : AdEventType::FailedToLoad);
        EXPECT_EQ(received_.events[0].message, c.message);
        // The offline row is left out because no minimum wait is demanded of a failure without a
        // connection.
        if (!c.offline) {
            EXPECT_GE(waited, 150ms) << "an answer needs the network's time";
        }
        if (!c.loads) {
            EXPECT_FALSE(network_.Show(AdKind::Interstitial));
        }
    }
}

TEST_F(AdNetworkTest, RequestsBeforeStartOrWithoutUnitFail) {
    // The fixture's own network was initialized in SetUp, so a separate one is needed to try a
    // load before the start.
    DesktopAdNetwork fresh;
    Received got;
    fresh.SetListener(got.Listener());
    fresh.Load(AdKind::Rewarded, "unit");
    // Events pile up in got, so the first failure is awaited as a size of 1 and the next as a size
    // of 2.
    ASSERT_TRUE(DrainUntil([&] { return got.events.size() == 1; }));
    EXPECT_EQ(got.events[0].type, AdEventType::FailedToLoad);

    fresh.Initialize("app");
    fresh.Load(AdKind::Rewarded, "");
    ASSERT_TRUE(DrainUntil([&] { return got.events.size() == 2; }));
    EXPECT_EQ(got.events[1].message, "no ad unit id");
    EXPECT_FALSE(fresh.IsLoaded(AdKind::Rewarded));
}

TEST_F(AdNetworkTest, InterstitialClosesOnlyAfterItsCountdownByCloseButtonOrBackKey) {
    settings::Set("ads.interstitial_seconds", "1");
    const Rect close = AdOverlay::CloseButton(1280, 720);
    // The centre of the button, computed from the same rectangle the overlay uses, so the test
    // follows the layout if it moves.
    const Vec2 onClose{close.x + close.width / 2, close.y + close.height / 2};
    struct Case {
        const char* name;
        // Each action is run twice in a round: during the countdown, when it must do nothing, and
        // after it, when it must close.
        std::function<void()> press;
    } cases[] = {
        {"back key", [] { Input::PushKey(Key::Escape, true); }},
        {"click on the close button",
         [&] {
             Input::PushMouseMove(onClose, {});
             Input::PushMouseButton(MouseButton::Left, true);
             Input::PushMouseButton(MouseButton::Left, false);
         }},
        {"touch released on the close button", [&] {
             Input::PushTouch(3, TouchPhase::Began, onClose);
             Input::PushTouch(3, TouchPhase::Ended, onClose);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous way of pressing left behind, so each round starts with no key,
        // button or touch held.
        Input::Reset();
        LoadReady(AdKind::Interstitial);
        // Emptied after loading, so the sequence compared at the end starts with Opened.
        received_ = {};
        network_.SetListener(received_.Listener());
        ASSERT_TRUE(network_.Show(AdKind::Interstitial));
        EXPECT_FALSE(network_.Show(AdKind::Rewarded)) << "one advertisement on screen at a time";

        c.press();
        // Half of the 1 second countdown passes, leaving 0.5 seconds, and the early press must
        // have no effect.
        Frame(0.5f);
        ASSERT_TRUE(network_.Showing()) << "pressed during the countdown";
        EXPECT_FALSE(network_.Showing()->canClose);
        EXPECT_NEAR(network_.Showing()->secondsLeft, 0.5f, 1e-4f);
        // Drops the early press, so the next frame shows that the end of the countdown alone
        // closes nothing.
        Input::Reset();
        Frame(0.5f);
        ASSERT_TRUE(network_.Showing()) << "the countdown ended but nobody pressed";
        EXPECT_TRUE(network_.Showing()->canClose);

        c.press();
        Frame(1 / 60.0f);
        EXPECT_FALSE(network_.Showing());
        ASSERT_TRUE(DrainUntil([&] { return received_.Has(AdEventType::Closed); }));
        EXPECT_EQ(received_.Types(AdKind::Interstitial),
                  (std::vector<AdEventType>{AdEventType::Opened, AdEventType::Closed}));
    }
}

TEST_F(AdNetworkTest, ClickOutsideTheCloseButtonDoesNotClose) {
    // With no countdown the advertisement can be closed from the start, so the click at the middle
    // of the screen can fail only because of where it lands.
    settings::Set("ads.interstitial_seconds", "0");
    LoadReady(AdKind::Interstitial);
    ASSERT_TRUE(network_.Show(AdKind::Interstitial));
    Input::PushMouseMove({640, 360}, {});
    Input::PushMouseButton(MouseButton::Left, true);
    Input::PushMouseButton(MouseButton::Left, false);
    Frame(1 / 60.0f);
    EXPECT_TRUE(network_.Showing());
}

TEST_F(AdNetworkTest, AutocloseEndsAPlayedThroughAdvertisementByItself) {
    settings::Set("ads.autoclose", "true");
    settings::Set("ads.rewarded_seconds", "1");
    LoadReady(AdKind::Rewarded);
    ASSERT_TRUE(network_.Show(AdKind::Rewarded));
    int frames = 0;
    // The limit of 600 frames, 10 seconds of game time, keeps a failure to close from looping
    // forever.
    while (network_.Showing() && frames < 600) {
        Frame(1 / 60.0f);
        ++frames;
    }
    EXPECT_FALSE(network_.Showing());
    // One second in steps of 1/60 is 60 frames; the tolerance of one allows for rounding in the
    // summed steps.
    EXPECT_NEAR(frames, 60, 1) << "it lasts its length in game time";
    ASSERT_TRUE(DrainUntil([&] { return received_.Has(AdEventType::Closed); }));
    EXPECT_EQ(received_.Count(AdEventType::Rewarded), 1);
}

TEST_F(AdNetworkTest, OverlayShowsTheCountdownAndTheCloseButtonOnlyWhenItWorks) {
    using Role = AdOverlayElement::Role;
    // The pointer leads into the vector passed in, so that vector must outlive its use; null means
    // no element has the role.
    auto find = [](const std::vector<AdOverlayElement>& elements, Role role) {
        auto it = std::ranges::find(elements, role, &AdOverlayElement::role);
        return it == elements.end() ? nullptr : &*it;
    };
    // With 3.2 of 5 seconds left, the text rounds up to 4 and the bar is filled to (5 - 3.2) / 5 =
    // 0.36 of its track.
    const auto counting = AdOverlay::Layout({AdKind::Interstitial, 5, 3.2f, false, false}, 1280, 720);
    EXPECT_EQ(find(counting, Role::CloseButton), nullptr);
    ASSERT_NE(find(counting, Role::Countdown), nullptr);
    EXPECT_EQ(find(counting, Role::Countdown)->text, "Close in 4 s");
    EXPECT_EQ(counting.front().role, Role::Backdrop);
    EXPECT_EQ(counting.front().rect, (Rect{0, 0, 1280, 720}));
    EXPECT_NEAR(find(counting, Role::ProgressFill)->rect.width, find(counting, Role::ProgressTrack)->rect.width * 0.36f, 0.5f);

    const auto paid = AdOverlay::Layout({AdKind::Rewarded, 15, 0, true, true}, 1280, 720);
    ASSERT_NE(find(paid, Role::CloseButton), nullptr);
    EXPECT_EQ(find(paid, Role::CloseButton)->rect, AdOverlay::CloseButton(1280, 720));
    EXPECT_EQ(find(paid, Role::Countdown)->text, "Reward earned");
    const Rect close = AdOverlay::CloseButton(1280, 720);
    EXPECT_LE(close.x + close.width, 1280);
    EXPECT_LE(close.y + close.height, 720);
    // Heights grow upwards on this screen, so a y above 360 of 720 lies in the upper half.
    EXPECT_GT(close.y, 360) << "top of the screen";
}

TEST_F(AdNetworkTest, ScriptedNetworkAnswersWhenToldAndRaisesOnItsThread) {
    ScriptedAdNetwork scripted;
    Received got;
    scripted.SetListener(got.Listener());
    scripted.Initialize("app");
    scripted.Load(AdKind::Rewarded, "reward-unit");
    EXPECT_FALSE(scripted.Show(AdKind::Rewarded)) << "still loading";
    // The scripted network leaves a load open until the test answers it, which is why Show is
    // refused just before. A second answer finds no open request and returns false.
    ASSERT_TRUE(scripted.AnswerLoad(AdKind::Rewarded, true));
    EXPECT_FALSE(scripted.AnswerLoad(AdKind::Rewarded, true)) << "one answer per request";
    scripted.WaitIdle();
    EXPECT_TRUE(scripted.IsLoaded(AdKind::Rewarded));
    ASSERT_TRUE(scripted.Show(AdKind::Rewarded));
    ASSERT_TRUE(scripted.PlayerClosesEarly());
    scripted.WaitIdle();
    // After WaitIdle every event has been posted, so a single drain is enough.
    MainThreadQueue::Shared().Drain();
    // Closing early leaves no Rewarded between Started and Closed.
    EXPECT_EQ(got.Types(AdKind::Rewarded), (std::vector<AdEventType>{AdEventType::Loaded, AdEventType::Opened,
                                                                     AdEventType::Started, AdEventType::Closed}));
    EXPECT_EQ(scripted.LoadRequests().at(0).unitId, "reward-unit");
    EXPECT_EQ(scripted.AppId(), "app");
    for (auto raiser : got.raisedOn) EXPECT_NE(raiser, std::this_thread::get_id());
}

}  // namespace

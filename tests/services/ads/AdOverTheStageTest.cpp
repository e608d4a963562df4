/*
 * Runs a real stage with the desktop network's advertisement on top and checks who receives
 * touches and the back key. The fixture loads an interstitial before it builds the stage, then
 * shows it through the ad service. Network events pass through the main-thread queue, which a
 * frame listener drains, so a test must let the network go idle and run frames before it looks at
 * a result. While the advertisement is up neither the player, the HUD nor the pause may react, and
 * afterwards all three must work again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/StageFixture.h"
#include "platform/core/Screen.h"
#include "platform/outside/AdOverlay.h"
#include "platform/outside/DesktopAdNetwork.h"
#include "platform/outside/MainThreadQueue.h"
#include "platform/ui/UiRect.h"
#include "services/ads/AD_VIEW_Script.h"
#include "services/ads/AdMob_Script.h"

namespace {

// A stage in play with the desktop network's advertisement shown over it: the HUD's option
// button lies under the advertisement's close button, the player reads touches directly, and
// the back key pauses the stage.
class AdOverTheStage : public StageFixture {
protected:
    static void SetUpTestSuite() {
        StageFixture::SetUpTestSuite();
        // The listener is added to the one main engine and is not removed, so the flag keeps a
        // repeated suite set-up from adding a second one.
        static bool draining = false;
        if (!draining) {
            vq::Engine::Main().AddFrameListener([](long) { vq::MainThreadQueue::Shared().Drain(); });
            draining = true;
        }
    }

    void SetUp() override {
        StageFixture::SetUp();
        // The settings come before the network is created and the service started. No delay and a
        // fill rate of 1 make the load certain, and with autoclose off the advertisement stays
        // until the test closes it.
        vq::settings::Set("net.assume_online", "true");
        vq::settings::Set("ads.interstitial_unit", "own-interstitial");
        vq::settings::Set("ads.rewarded_unit", "own-rewarded");
        vq::settings::Set("ads.fill_delay_ms", "0");
        vq::settings::Set("ads.fill_rate", "1");
        vq::settings::Set("ads.interstitial_seconds", "0");  // closable at once
        vq::settings::Set("ads.autoclose", "false");
        auto desktop = std::make_unique<vq::DesktopAdNetwork>();
        // Install takes ownership, so the plain pointer is kept to go on talking to the network.
        network = desktop.get();
        vq::AdNetwork::Install(std::move(desktop));
        AdMob_Script::i().AdMob_Init(false, false);
        // One frame sends the load requests, the wait lets the network answer them, and the next
        // frame drains the answers. The check below would fail without any of the three.
        Frames(1);
        network->WaitIdle();
        Frames(1);
        ASSERT_TRUE(AdMob_Script::i().AD_IsLoad_Check(AD_KIND::INTERSTITIAL));
        Build_Stage(1);
        Play();
    }

    void TearDown() override {
        // Waiting first means no event is still on its way, so the drain below empties the queue
        // before the network is taken out.
        network->WaitIdle();
        StageFixture::TearDown();
        vq::MainThreadQueue::Shared().Drain();
        vq::AdNetwork::Install(nullptr);
    }

    void Show_Ad() {
        AdMob_Script::i().AD_Show(AD_KIND::INTERSTITIAL, [this](AD_RECEIVE_RESULT result) { heard.push_back(result); });
        Frames(1);
        ASSERT_TRUE(AD_VIEW_Script::i().Viewing());
    }

    /// Lets the network's events reach the game.
    void Deliver() {
        // The wait makes sure the events are queued; the frames then drain them and let the game
        // react.
        network->WaitIdle();
        Frames(2);
    }

    static vq::Vec2 Option_Button() {
        for (vq::UiRect* rect : vq::World::Main().FindObjectsOfType<vq::UiRect>())
            if (rect->gameObject().name() == "Option_Button") return rect->screenRect().Center();
        ADD_FAILURE() << "no option button";
        return {};
    }
    static vq::Rect Close_Button() {
        // Asks the overlay for its own layout at the current screen size, so the tests follow the
        // button if it moves.
        return vq::AdOverlay::CloseButton(static_cast<float>(vq::Screen::width()), static_cast<float>(vq::Screen::height()));
    }
    // A point in the part of the screen where a touch becomes the player's right finger, as
    // Touch_Finger_R_ID shows below.
    static vq::Vec2 Right_Half() { return {static_cast<float>(vq::Screen::width()) * 0.75f, static_cast<float>(vq::Screen::height()) * 0.4f}; }

    static void Tap(vq::Vec2 at) {
        vq::Input::PushTouch(5, vq::TouchPhase::Began, at);
        // A frame between the two phases lets the game see a press and a release, not both at
        // once.
        Frames(1);
        vq::Input::PushTouch(5, vq::TouchPhase::Ended, at);
        Frames(1);
    }
    static void Back_Key() {
        vq::Input::PushKey(vq::Key::Escape, true);
        Frames(1);
        vq::Input::PushKey(vq::Key::Escape, false);
        Frames(1);
    }

    vq::DesktopAdNetwork* network = nullptr;
    std::vector<AD_RECEIVE_RESULT> heard;
};

TEST_F(AdOverTheStage, TouchesAndTheBackKeyGoToTheAdvertisementAloneThenFlowAgain) {
    // Without this overlap a tap on the close button could not reach the HUD, and the tests would
    // pass for the wrong reason.
    ASSERT_TRUE(Close_Button().Contains(Option_Button())) << "the HUD button this test presses lies under the close button";
    Show_Ad();

    vq::Input::PushTouch(6, vq::TouchPhase::Began, Right_Half());
    Frames(1);
    // -1 stands for no finger held.
    EXPECT_EQ(player->Touch_Finger_R_ID, -1) << "the player does not take the finger";
    vq::Input::PushTouch(6, vq::TouchPhase::Ended, Right_Half());
    Frames(1);

    Back_Key();
    Deliver();
    EXPECT_EQ(heard, std::vector<AD_RECEIVE_RESULT>{AD_RECEIVE_RESULT::END}) << "the back key closed the advertisement";
    EXPECT_FALSE(AD_VIEW_Script::i().Viewing());
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_PLAY) << "and did not pause the stage";

    // The same finger and the same point as before; just the advertisement is gone, so this shows
    // that it was what held the touch back.
    vq::Input::PushTouch(6, vq::TouchPhase::Began, Right_Half());
    Frames(1);
    EXPECT_EQ(player->Touch_Finger_R_ID, 6) << "closed, the player has its touches back";
    vq::Input::PushTouch(6, vq::TouchPhase::Ended, Right_Half());
    Frames(1);
    Back_Key();
    Frames(2);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_PAUSE) << "and the back key pauses again";
}

TEST_F(AdOverTheStage, ATapOnTheCloseButtonClosesItWithoutPressingTheHudButtonUnderneath) {
    Show_Ad();
    const vq::Rect close = Close_Button();
    Tap({close.x + close.width * 0.5f, close.y + close.height * 0.5f});
    Deliver();
    EXPECT_EQ(heard, std::vector<AD_RECEIVE_RESULT>{AD_RECEIVE_RESULT::END});
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_PLAY) << "the option button under it was not pressed";

    // Pressing the option button now pauses the stage, which proves that the earlier tap would
    // have shown if it had got through.
    Tap(Option_Button());
    Frames(2);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_PAUSE) << "closed, the HUD answers again";
}

TEST_F(AdOverTheStage, AFingerHeldWhenTheAdvertisementClosesStaysItsUntilLifted) {
    Show_Ad();
    vq::Input::PushTouch(7, vq::TouchPhase::Began, Right_Half());
    Frames(1);
    Back_Key();
    Deliver();
    ASSERT_FALSE(AD_VIEW_Script::i().Viewing());
    // The finger began on the advertisement and now slides onto the option button and lifts there.
    // Neither the player nor the HUD may take it, although nothing covers them any more.
    vq::Input::PushTouch(7, vq::TouchPhase::Moved, Option_Button());
    Frames(1);
    vq::Input::PushTouch(7, vq::TouchPhase::Ended, Option_Button());
    Frames(2);
    EXPECT_EQ(player->Touch_Finger_R_ID, -1);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_PLAY);
}

}  // namespace

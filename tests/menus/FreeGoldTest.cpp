/*
 * Drives the free gold offer from the home menu's button through the advertisement to the payout
 * and the rest that follows. The panel shows the five slots and pays, while the
 * AD_FREE_TIME_Script singleton holds the count of views and the time left, so the tests check
 * both, and the saved count too. The fake services stand in for the advertisement: Reward_Loaded
 * decides whether a press can show one, and Pending_Ad delivers its outcome. A rest is started on
 * the timer directly where the panel is not needed, and a frame must then run before its state is
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DEFINE_Script.h"
#include "data/SAVE_Script.h"
#include "menus/AD_FREE_GOLD_UI_Script.h"
#include "menus/AD_FREE_TIME_Script.h"
#include "menus/MAINMENU_UI_Script.h"
#include "menus/MenuFixture.h"
#include "menus/NETWORK_ERROR_Script.h"
#include "platform/core/Settings.h"
#include "platform/ui/UiText.h"

namespace {

class FreeGold : public MenuFixture {
protected:
    // Takes the player's way in, through the home panel's button, so a rest that blocks the button
    // would block this too.
    AD_FREE_GOLD_UI_Script& Open() {
        Open_Menu();
        Release(*Find<MAINMENU_UI_Script>(), "Free_Gold_Button");
        AD_FREE_GOLD_UI_Script* panel = Find<AD_FREE_GOLD_UI_Script>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }

    /// 'C' collected, 'N' next, '.' neither, per slot.
    static std::string Slots(const AD_FREE_GOLD_UI_Script& panel) {
        std::string marks;
        for (int k = 0; k < 5; ++k) {
            // The two marks exclude each other; without this check a slot showing both would
            // simply read as 'C'.
            EXPECT_FALSE(Shown(panel.Complete_Img_OJ[k]) && Shown(panel.Now_Get_Img_OJ[k]));
            marks += Shown(panel.Complete_Img_OJ[k]) ? 'C' : Shown(panel.Now_Get_Img_OJ[k]) ? 'N' : '.';
        }
        return marks;
    }
};

TEST_F(FreeGold, AFreshInstallationOffersTheFirstOfFiveViews) {
    AD_FREE_GOLD_UI_Script& panel = Open();
    EXPECT_EQ(Slots(panel), "N....");
    // The amounts climb by five a slot: k = 0 gives x10, k = 2 gives x20 and k = 4 gives x30.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(panel.Gold_Num_Text[k]->text(), "x" + std::to_string(10 + 5 * k));
    EXPECT_TRUE(Shown(panel.AD_View_Button_OJ));
    EXPECT_FALSE(Shown(panel.AD_Complete_Panel_OJ));
}

TEST_F(FreeGold, FiveViewsPayTenToThirtyGoldThenTheOfferRests) {
    struct Step { int gold; const char* slots; };
    const Step steps[] = {{10, "CN..."}, {15, "CCN.."}, {20, "CCCN."}, {25, "CCCCN"}, {30, "CCCCC"}};
    AD_FREE_GOLD_UI_Script& panel = Open();
    int count = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("view " + std::to_string(count + 1));
        const int gold = User().User_Gold;
        // Emptied for each view, so the comparison below sees this view's event alone.
        services->Events.clear();
        services->Reward_Loaded = true;
        Release(panel, "AD_View_Button");
        // The reward arrives before the advertisement ends. The payout, the notice and the saved
        // count are checked between the two, so they must hang on REWORD and not on END.
        services->Pending_Ad(AD_RECEIVE_RESULT::REWORD);
        ++count;
        EXPECT_EQ(User().User_Gold, gold + step.gold);
        EXPECT_TRUE(Shown(panel.AD_Complete_Panel_OJ));
        EXPECT_EQ(panel.Gold_Get_Text->text(), "x" + std::to_string(step.gold));
        EXPECT_EQ(Slots(panel), step.slots);
        EXPECT_EQ(services->Events, std::vector<std::string>{"AD_Gold_Continue_" + std::to_string(count)});
        EXPECT_EQ(SAVE_Script::LoadData_Get_Int("AD_Get_Gold_Count"), count);
        services->Pending_Ad(AD_RECEIVE_RESULT::END);
        Frames(1);
        Release(panel, "Compleat_OK_Button");
        EXPECT_FALSE(Shown(panel.AD_Complete_Panel_OJ));
    }
    EXPECT_FALSE(Shown(panel.AD_View_Button_OJ));
    EXPECT_FALSE(AD_FREE_TIME_Script::i().AD_Free_Gold_Time_Complete) << "the hour's rest has begun";

    Release(panel, "Exit_Button");
    MAINMENU_UI_Script* home = Find<MAINMENU_UI_Script>();
    EXPECT_FALSE(Shown(home->FreeGold_Text_OJ));
    EXPECT_TRUE(Shown(&home->Remain_Text->gameObject()));
    Release(*home, "Free_Gold_Button");
    EXPECT_EQ(Find<AD_FREE_GOLD_UI_Script>(), nullptr) << "resting: the button opens nothing";
}

TEST_F(FreeGold, TheRestTakesAnHourEvenWhenTheClockIsSetForward) {
    AD_FREE_TIME_Script& timer = AD_FREE_TIME_Script::i();
    // Starts the rest directly, without five views; the frame after it lets the timer work out its
    // state.
    timer.AD_Free_Gold_Time_Reset();
    Frames(1);
    ASSERT_FALSE(timer.AD_Free_Gold_Time_Complete);
    // 7200 seconds is twice the rest, so a timer that trusted the clock alone would be finished
    // after the reload.
    vq::settings::Set("os.clock_offset_seconds", "7200");
    timer.AD_Free_Gold_Time_Load();
    Frames(1);
    EXPECT_FALSE(timer.AD_Free_Gold_Time_Complete) << "two hours on the clock, seconds in reality";
    const TimeSpan left{timer.AD_Free_Gold_Remain_Date_View.Ticks};
    EXPECT_GT(left.TotalMinutes(), 59.0);
}

TEST_F(FreeGold, InTheEditorTheRestLastsTenSeconds) {
    // Set before the reset, so that the rest is started as the editor's short one.
    DEFINE_Script::Define_DEVICE = DEFINE_DEVICE::EDITOR;
    AD_FREE_TIME_Script& timer = AD_FREE_TIME_Script::i();
    timer.AD_Free_Gold_Time_Reset();
    Frames(1);
    const TimeSpan left{timer.AD_Free_Gold_Remain_Date_View.Ticks};
    // A frame has already run, so slightly less than ten seconds may be left; the range allows for
    // that.
    EXPECT_GT(left.TotalSeconds(), 9.0);
    EXPECT_LE(left.TotalSeconds(), 10.0);
}

TEST_F(FreeGold, AfterTheRestTheNextOpeningStartsANewCycle) {
    AD_FREE_TIME_Script& timer = AD_FREE_TIME_Script::i();
    // Saves a finished cycle of five views with no rest started, which is the state once the hour
    // is over. Opening the panel must bring the count back to 0 both in memory and in the save.
    timer.AD_Get_Gold_Count = 5;
    timer.AD_Free_Data_Save();
    AD_FREE_GOLD_UI_Script& panel = Open();
    EXPECT_EQ(timer.AD_Get_Gold_Count, 0);
    EXPECT_EQ(SAVE_Script::LoadData_Get_Int("AD_Get_Gold_Count"), 0);
    EXPECT_EQ(Slots(panel), "N....");
}

TEST_F(FreeGold, WithoutAnAdvertisementItWaitsTenSecondsThenReportsTheNetwork) {
    AD_FREE_GOLD_UI_Script& panel = Open();
    // No advertisement has been loaded, so the press starts the wait and the loading sign instead
    // of a view.
    Release(panel, "AD_View_Button");
    EXPECT_TRUE(panel.Waiting_For_AD());
    EXPECT_TRUE(Link_Script::i().Loading_Rotate_Check());
    Release(panel, "AD_View_Button");
    EXPECT_TRUE(services->Shown_Ads.empty()) << "a second press is ignored";
    Back_Key();
    EXPECT_NE(Find<AD_FREE_GOLD_UI_Script>(), nullptr) << "the back key waits too";
    // At sixty frames a second these 540 frames are nine of the ten seconds, so no error may show
    // yet; the next 60 complete the wait.
    Frames(9 * 60);
    EXPECT_EQ(Find<NETWORK_ERROR_Script>(), nullptr);
    Frames(60);
    EXPECT_FALSE(panel.Waiting_For_AD());
    EXPECT_FALSE(Link_Script::i().Loading_Rotate_Check());
    EXPECT_EQ(Count<NETWORK_ERROR_Script>(), 1);
    EXPECT_EQ(AD_FREE_TIME_Script::i().AD_Get_Gold_Count, 0);
}

TEST_F(FreeGold, AnAdvertisementThatLoadsWhileWaitingIsShown) {
    AD_FREE_GOLD_UI_Script& panel = Open();
    Release(panel, "AD_View_Button");
    Frames(30);
    // The advertisement turns up half a second into the wait, and one frame is enough for the
    // panel to show it without another press.
    services->Reward_Loaded = true;
    Frames(1);
    EXPECT_FALSE(panel.Waiting_For_AD());
    EXPECT_EQ(services->Shown_Ads, std::vector<AD_KIND>{AD_KIND::REWARD});
}

TEST_F(FreeGold, AViewClosedEarlyOrFailingPaysNothing) {
    AD_FREE_GOLD_UI_Script& panel = Open();
    services->Reward_Loaded = true;
    const int gold = User().User_Gold;
    Release(panel, "AD_View_Button");
    // END with no REWORD before it is a view closed early: it pays nothing, and the button can be
    // pressed again at once.
    services->Pending_Ad(AD_RECEIVE_RESULT::END);
    Release(panel, "AD_View_Button");
    services->Pending_Ad(AD_RECEIVE_RESULT::ERROR);
    Frames(1);
    EXPECT_EQ(User().User_Gold, gold);
    EXPECT_EQ(AD_FREE_TIME_Script::i().AD_Get_Gold_Count, 0);
    // Two views came to nothing but only one dialog is open: closing early is no network error.
    EXPECT_EQ(Count<NETWORK_ERROR_Script>(), 1);
    EXPECT_FALSE(Link_Script::i().Loading_Rotate_Check());
}

TEST_F(FreeGold, TheEditorPaysAtOnceAndTheBackKeyClosesTheNoticeThenThePanel) {
    DEFINE_Script::Define_DEVICE = DEFINE_DEVICE::EDITOR;
    services->Reward_Loaded = true;
    AD_FREE_GOLD_UI_Script& panel = Open();
    const int gold = User().User_Gold;
    Release(panel, "AD_View_Button");
    // No outcome is delivered here: in the editor the press itself pays the first slot's 10 gold.
    EXPECT_EQ(User().User_Gold, gold + 10);
    EXPECT_TRUE(services->Shown_Ads.empty());
    Back_Key();
    EXPECT_FALSE(Shown(panel.AD_Complete_Panel_OJ));
    EXPECT_NE(Find<AD_FREE_GOLD_UI_Script>(), nullptr);
    Back_Key();
    EXPECT_EQ(Find<AD_FREE_GOLD_UI_Script>(), nullptr);
}

}  // namespace

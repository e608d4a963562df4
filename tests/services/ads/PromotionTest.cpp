/*
 * Drives the promotion slot through a running game: a test offers the slot, a panel may open on
 * the canvas, and closing it sends a result through the callback into `heard`. A refused offer
 * returns false and leaves the callback silent, so `heard` grows only when a panel closes. The
 * saved showing count ties the tests together, because at thirty the slot is left to the
 * advertising service. Chance decides many of the offers, and the seed set in SetUp makes the runs
 * repeatable. Table tests call TearDown and SetUp themselves to give each case a fresh game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "app/Link_Script.h"
#include "data/SAVE_Script.h"
#include "platform/core/Random.h"
#include "platform/outside/NativePlugin.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "services/ads/APP_INSTALL_CHECK_Script.h"
#include "services/ads/TEST_AD_Button_Script.h"
#include "services/ads/TEST_AD_Script.h"
#include "services/ads/TEST_AD_UI_Script.h"

namespace {

using R = AD_RECEIVE_RESULT;

constexpr const char* Promoted_Package = "com.rusthollow.survival";
// The save key is the package name followed by "_Count", so it has to change together with
// Promoted_Package.
constexpr const char* Promoted_Count_Key = "com.rusthollow.survival_Count";

class PromotionTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        vq::settings::Set("store.web_host", "play.google.com");
        vq::settings::Set("store.package_id", "com.vantorquill.zombieshooter");
        vq::settings::Set("promotion.package_0", Promoted_Package);
        vq::settings::Set("promotion.package_2", "com.ironlantern.depths");
        vq::settings::Set("promotion.package_3", "com.mosssentry.defense");
        // The store is not asked in these tests.
        vq::settings::Set("net.offline", "true");
        vq::RegisterNativePlugin();
        Plugin_Answers_Country("us");
        vq::Random::Shared().Seed(20240611);
        // Table tests run SetUp again on the same test object, so results and log lines of the
        // previous case would otherwise be counted in the next.
        heard.clear();
        logLines.clear();
        vq::Instantiate("Canvas")->AddComponent<vq::Canvas>();
        Link_Script::i().Link_Script_Start();
    }

    /// Offers the slot; a panel that opens is left on screen.
    bool Offer() { return TEST_AD_Script::i().Test_AD_Check([this](R result) { heard.push_back(result); }); }

    // Null while no panel is open, which is how the tests tell that a close has finished.
    static TEST_AD_UI_Script* Panel() { return vq::World::Main().FindObjectOfType<TEST_AD_UI_Script>(); }

    /// Offers the slot and closes a panel that opened with its exit button.
    bool Offer_And_Close() {
        // A refused offer opens nothing, so there is no panel to close and no frame to run.
        if (!Offer()) return false;
        Panel()->Button_Up_Event("Exit_Button");
        // Lets the close take effect before the next offer, so that Panel() cannot find the old
        // panel.
        Frames(1);
        return true;
    }

    std::vector<R> heard;
};

struct Refusal_Case {
    const char* name;
    const char* language;
    const char* country;
    DEFINE_OS os;
};

TEST_F(PromotionTest, KoreaAndIosNeverSeeThePromotion) {
    const Refusal_Case cases[] = {
        {"Korean system language", "ko_KR", "us", DEFINE_OS::ANDROID},
        {"country kr", "en_US", "kr", DEFINE_OS::ANDROID},
        {"country KR in capitals", "en_US", "KR", DEFINE_OS::ANDROID},
        {"an iPhone", "en_US", "us", DEFINE_OS::IOS},
    };
    for (const Refusal_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so each case first tears that game down; the
        // framework's own TearDown then matches the last SetUp made here.
        TearDown();
        SetUp();
        vq::settings::Set("os.language", c.language);
        // This must follow SetUp, which answers "us" again and would undo the country of the case.
        Plugin_Answers_Country(c.country);
        DEFINE_Script::Define_OS = c.os;
        int shown = 0;
        // An allowed slot shows about 59 times in 100, so a hundred refusals in a row cannot pass
        // for bad luck.
        for (int n = 0; n < 100; ++n) shown += Offer_And_Close();
        EXPECT_EQ(shown, 0);
        // A refusal on language, country or system must not use up any of the thirty showings.
        EXPECT_EQ(SAVE_Script::LoadData_Get_Int(Promoted_Count_Key), 0);
    }
}

TEST_F(PromotionTest, AboutFiftyNineOfAHundredSlotsShowThePanel) {
    // With the usual limit the slot would close after thirty showings and the share could not be
    // measured.
    TEST_AD_Script::i().AD_View_Count_MAX = 100000;
    int shown = 0;
    for (int n = 0; n < 2000; ++n) shown += Offer_And_Close();
    // At 59 in 100 about 1180 of the 2000 offers show. The bounds are 1080 and 1280, more than
    // four standard deviations (about 22 each) to either side, so another seed should pass too.
    EXPECT_GT(shown, 2000 * 54 / 100);
    EXPECT_LT(shown, 2000 * 64 / 100);
    EXPECT_EQ(SAVE_Script::LoadData_Get_Int(Promoted_Count_Key), shown);
}

TEST_F(PromotionTest, AfterThirtyShowingsTheSlotAlwaysGoesToTheAdvertisingService) {
    std::vector<bool> answers;
    for (int n = 0; n < 200; ++n) answers.push_back(Offer_And_Close());
    EXPECT_EQ(std::count(answers.begin(), answers.end(), true), 30);
    // Thirty showings take about fifty offers; the later ones all go to the advertising service.
    const auto last_shown = std::find(answers.rbegin(), answers.rend(), true);
    // Counting from the back, the distance to the last true is the number of refusals that end the
    // list. If the thirtieth showing falls on offer 51, that is 200 - 51 = 149.
    EXPECT_GT(std::distance(answers.rbegin(), last_shown), 100);
    EXPECT_EQ(SAVE_Script::LoadData_Get_Int(Promoted_Count_Key), 30);
    // One END for each panel closed; the 170 refused offers add nothing.
    EXPECT_EQ(heard, std::vector<R>(30, R::END));
}

TEST_F(PromotionTest, TheOpenPanelShowsOnlyTheChosenArtworkAndLinksItsStorePage) {
    // The switch takes chance out of the offer and picks artwork 0, which the loop below relies
    // on.
    TEST_AD_Script::i().Debug_Check = true;
    ASSERT_TRUE(Offer());
    TEST_AD_UI_Script* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->AD_Kind_OJ.size(), 4u);
    for (std::size_t n = 0; n < panel->AD_Kind_OJ.size(); ++n) EXPECT_EQ(panel->AD_Kind_OJ[n]->activeSelf(), n == 0) << n;
    EXPECT_EQ(panel->Google_URL,
              "https://play.google.com/store/apps/details?id=com.rusthollow.survival&referrer=vantorquill");
    EXPECT_EQ(panel->gameObject().transform().parent(), &vq::World::Main().Find("Canvas")->transform());
    // Opening alone reports nothing; the stage hears a result only when the panel closes.
    EXPECT_TRUE(heard.empty());
}

// One way of closing the panel. `count_after` is 1 for a plain showing and 30 when the download on
// Android uses up the whole allowance, so that the promotion is not offered again.
struct Close_Case {
    const char* name;
    DEFINE_OS os;
    std::function<void(TEST_AD_UI_Script&)> close;
    int count_after;
    bool store_opened;
};

TEST_F(PromotionTest, EachWayOfClosingThePanelTellsTheStageEnd) {
    const Close_Case cases[] = {
        {"exit button", DEFINE_OS::ANDROID, [](TEST_AD_UI_Script& p) { p.Button_Up_Event("Exit_Button"); }, 1, false},
        {"back key", DEFINE_OS::ANDROID, [](TEST_AD_UI_Script&) { vq::Input::PushKey(vq::Key::Escape, true); }, 1, false},
        {"download on Android", DEFINE_OS::ANDROID, [](TEST_AD_UI_Script& p) { p.Button_Up_Event("Download_Button"); }, 30, true},
        {"download elsewhere", DEFINE_OS::OTHER, [](TEST_AD_UI_Script& p) { p.Button_Up_Event("Download_Button"); }, 1, false},
    };
    for (const Close_Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        DEFINE_Script::Define_OS = c.os;
        // Offers are repeated until chance opens a panel. Refused ones neither call back nor
        // count, so the saved count is still 1 afterwards.
        while (!Offer()) {}
        Frames(1);
        TEST_AD_UI_Script* panel = Panel();
        ASSERT_NE(panel, nullptr);
        // An unknown button name and a press without a release must both leave the panel open and
        // the stage uninformed.
        panel->Button_Up_Event("Some_Other_Button");
        panel->Button_Down_Event("Exit_Button");
        EXPECT_TRUE(heard.empty());
        c.close(*panel);
        // The back key is pushed as input and needs a frame to be read, unlike the buttons, which
        // are called directly.
        Frames(2);
        EXPECT_EQ(heard, std::vector<R>{R::END});
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_EQ(SAVE_Script::LoadData_Get_Int(Promoted_Count_Key), c.count_after);
        EXPECT_EQ(Log_Count("open address: https://play.google.com/store/apps/details?id=com.rusthollow.survival&referrer=vantorquill"),
                  c.store_opened ? 1 : 0);
    }
}

TEST_F(PromotionTest, ThePanelClosesOnceWhenTwoWaysOfClosingComeInOneFrame) {
    while (!Offer()) {}
    Frames(1);
    TEST_AD_UI_Script* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // The download comes first and opens the store; the exit button and the back key then reach a
    // panel that is already closing. A second END would tell the stage twice that its
    // advertisement is over.
    panel->Button_Up_Event("Download_Button");
    panel->Button_Up_Event("Exit_Button");
    vq::Input::PushKey(vq::Key::Escape, true);
    Frames(2);
    EXPECT_EQ(heard, std::vector<R>{R::END});
    EXPECT_EQ(Log_Count("open address"), 1);
}

TEST_F(PromotionTest, AnInstalledPromotedAppIsRetiredBeforeAnyShowing) {
    vq::settings::Set("os.installed_packages", Promoted_Package);
    for (int n = 0; n < 50; ++n) EXPECT_FALSE(Offer_And_Close());
    // The count jumps straight to the limit without a panel, so the ordinary limit check keeps the
    // slot closed from then on.
    EXPECT_EQ(SAVE_Script::LoadData_Get_Int(Promoted_Count_Key), 30);
    EXPECT_TRUE(TEST_AD_Script::i().App_Install_Init);
}

TEST_F(PromotionTest, WithoutItsPanelTheSlotGoesToTheAdvertisingServiceButTheShowingCounts) {
    TEST_AD_Script::i().Template_Name = "No_Such_Panel";
    int offered = 0;
    // A failed panel and a refusal by chance both return false, so the saved count is what shows
    // that the slot was won. The cap of 100 stops the loop if the count never moves.
    while (SAVE_Script::LoadData_Get_Int(Promoted_Count_Key) == 0 && offered < 100) {
        EXPECT_FALSE(Offer());
        ++offered;
    }
    EXPECT_EQ(SAVE_Script::LoadData_Get_Int(Promoted_Count_Key), 1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(PromotionTest, TheTestSwitchShowsThePanelWhateverElseHolds) {
    DEFINE_Script::Define_OS = DEFINE_OS::IOS;
    Plugin_Answers_Country("kr");
    TEST_AD_Script::i().Debug_Check = true;
    // Forty is above the limit of thirty, so the switch has to override the count as well as the
    // system and the country.
    for (int n = 0; n < 40; ++n) EXPECT_TRUE(Offer_And_Close());
    EXPECT_EQ(Log_Count("AD_View_Index = 0"), 40);
}

TEST_F(PromotionTest, PanelButtonsReportByNameAndADragIsNoClick) {
    TEST_AD_Script::i().Debug_Check = true;
    ASSERT_TRUE(Offer());
    TEST_AD_UI_Script* panel = Panel();
    vq::GameObject* exit = vq::World::Main().Find("Exit_Button");
    ASSERT_NE(exit, nullptr);
    auto* button = exit->GetComponent<TEST_AD_Button_Script>();
    ASSERT_NE(button, nullptr);
    // The button reports to the object held here, so it must be the panel that owns it.
    EXPECT_EQ(button->Panel_Transform, &panel->gameObject());

    button->OnPointerDown({});
    // The button shrinks over several frames; twenty are enough to come within 0.01 of the pressed
    // scale.
    Frames(20);
    EXPECT_NEAR(exit->transform().localScale().x, TEST_AD_Button_Script::Pressed_Scale, 0.01f);
    vq::PointerEvent drag;
    drag.dragging = true;
    button->OnPointerUp(drag);
    Frames(1);
    EXPECT_TRUE(heard.empty());

    // The name alone decides what a click does: the same exit button now acts as the download
    // button. With the system set to OTHER it closes the panel without opening the store.
    button->Change_OJ_Name("Download_Button");
    DEFINE_Script::Define_OS = DEFINE_OS::OTHER;
    button->OnPointerDown({});
    button->OnPointerUp({});
    Frames(1);
    EXPECT_EQ(heard, std::vector<R>{R::END});
    EXPECT_EQ(Log_Count("open address"), 0);
}

TEST_F(PromotionTest, TheInstallCheckAsksThePackageManagerAndSurvivesABrokenBridge) {
    // The blank after the comma is deliberate: the second package must still be found.
    vq::settings::Set("os.installed_packages", "com.other.app, com.ironlantern.depths");
    EXPECT_TRUE(APP_INSTALL_CHECK_Script::App_Install_Check("com.ironlantern.depths"));
    EXPECT_FALSE(APP_INSTALL_CHECK_Script::App_Install_Check("com.rusthollow.survival"));
    EXPECT_FALSE(APP_INSTALL_CHECK_Script::Launch_Intent);

    vq::JavaClass* manager = APP_INSTALL_CHECK_Script::Package_Manager;
    // A class with no methods defined makes the call across the bridge fail. The check must turn
    // that into false and one log line, not let the error out.
    APP_INSTALL_CHECK_Script::Package_Manager = &vq::java::DefineClass("test.Broken_Package_Manager");
    EXPECT_FALSE(APP_INSTALL_CHECK_Script::App_Install_Check("com.ironlantern.depths"));
    EXPECT_EQ(Log_Count("App_Install_Check Exception : "), 1);
    // The pointer is static and outlives this test, so later install checks would otherwise go to
    // the broken class.
    APP_INSTALL_CHECK_Script::Package_Manager = manager;
}

}  // namespace

// The real program played by its autoplay bot, headless, from a fresh profile: what a player
// who plays through the first stages, loses, retries and walks the menus would leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace {

// Offline: no advertisement is offered or shown, so every run takes the same road.
const std::vector<std::string> Quiet = {"--headless", "--autoplay", "--set", "net.offline=true"};

std::vector<std::string> With(std::vector<std::string> more) {
    std::vector<std::string> args = Quiet;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Where a line holding `needle` first appears in the output, or npos.
std::size_t At(const e2e::RunResult& run, const std::string& needle) { return run.output.find(needle); }

long Frames_Run(const e2e::RunResult& run) {
    std::vector<std::string> lines = run.Lines("ran ");
    return lines.empty() ? -1 : std::stol(lines.back().substr(lines.back().find("ran ") + 4));
}

TEST(Autoplay, ClearsTheFirstTenStagesQuitsAndTheNextStartResumes) {
    constexpr int Goal = 10;
    e2e::Profile profile("campaign");
    auto run = profile.Run(With({"--seed", "5", "--seconds", "900", "--set", "autoplay.goal_stage=" + std::to_string(Goal)}));
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The tutorial comes once, in the first stage, before anything is cleared.
    ASSERT_EQ(run.Lines("on top TUTORIAL_UI_GAMEPLAY_Panel").size(), 1u) << run.output;
    EXPECT_LT(At(run, "scene Map_Scene_1 loaded"), At(run, "on top TUTORIAL_UI_GAMEPLAY_Panel"));
    EXPECT_LT(At(run, "on top TUTORIAL_UI_GAMEPLAY_Panel"), At(run, "autoplay: stage 1 cleared"));

    // Each clear pays stage x 20 + 80, in stage order.
    std::size_t previous = 0;
    for (int stage = 1; stage <= Goal; ++stage) {
        std::string cleared = "autoplay: stage " + std::to_string(stage) + " cleared, " + std::to_string(stage * 20 + 80) + " coins";
        std::size_t where = At(run, cleared);
        ASSERT_NE(where, std::string::npos) << cleared << "\n" << run.output;
        EXPECT_GT(where, previous) << cleared;
        previous = where;
    }
    // 1900 coins buy nothing yet: the cheapest weapon costs 2500.
    EXPECT_TRUE(run.Says("press Weapon_Button"));
    EXPECT_FALSE(run.Says("autoplay: bought"));

    // It left through the quit dialog, long before the time ran out.
    EXPECT_TRUE(run.Says("APP_QUIT_Script: the player leaves the game"));
    long frames = Frames_Run(run);
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 900 * 60);

    // What was saved: stages cleared up to the goal, the next one open, the rest locked; the
    // coins of the clears; the first weapon still in hand.
    for (int stage = 1; stage <= Goal; ++stage) EXPECT_EQ(profile.Stored("Stage_Unlock_" + std::to_string(stage)), "2") << stage;
    EXPECT_EQ(profile.Stored("Stage_Unlock_" + std::to_string(Goal + 1)), "1");
    EXPECT_EQ(profile.Stored("Stage_Unlock_" + std::to_string(Goal + 2)), std::nullopt);
    EXPECT_EQ(profile.Stored("User_Coin"), "1900");
    EXPECT_EQ(profile.Stored("User_Gold"), "0");
    EXPECT_EQ(profile.Stored("Now_Weapon_Index"), "10000");
    EXPECT_EQ(profile.Stored("Weapon_Unlock_State_10001"), "-1");  // not owned
    EXPECT_EQ(profile.Stored("Tutorial_Check_1"), "True");

    // A second start takes up from there: no tutorial, the first open stage is the next one.
    auto again = profile.Run(With({"--seed", "5", "--frames", "1200"}));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_TRUE(again.Says("autoplay: playing stage " + std::to_string(Goal + 1))) << again.output;
    EXPECT_TRUE(again.Says("scene Map_Scene_"));
    EXPECT_FALSE(again.Says("on top TUTORIAL_UI_GAMEPLAY_Panel"));
    EXPECT_EQ(profile.Stored("User_Coin"), "1900");
}

TEST(Autoplay, FightsAndClearsTheFirstStageInARealWindow) {
    // A window starts the device in use at keys and mouse, which hides the buttons the bot's
    // fingers press: it stood still and lost. Mesa's driver leftovers at exit cannot be named, so
    // the windowed game is not checked for leaks here.
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string saved = asan ? asan : "";
    ::setenv("ASAN_OPTIONS", (saved + ":detect_leaks=0").c_str(), 1);
    e2e::Profile profile("window");
    auto run = profile.Run({"--autoplay", "--seed", "5", "--seconds", "300", "--set", "net.offline=true", "--set", "autoplay.goal_stage=1"});
    ::setenv("ASAN_OPTIONS", saved.c_str(), 1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Says("autoplay: stage 1 cleared")) << run.output;
    EXPECT_TRUE(run.Says("autoplay: goal reached")) << run.output;
}

TEST(Autoplay, WatchesARewardedAdvertisementThatWaitsForItsCloseButtonAndClosesIt) {
    // As in a window: the advertisement stays on screen until its close button is pressed.
    e2e::Profile profile("advertisement");
    auto run = profile.Run({"--headless", "--autoplay", "--seed", "5", "--seconds", "300", "--set", "autoplay.goal_stage=1", "--set",
                            "ads.autoclose=false", "--set", "ads.fill_rate=1", "--set", "ads.fill_delay_ms=0", "--set", "ads.rewarded_seconds=2"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.Says("press AD_View_Button")) << run.output;
    EXPECT_EQ(run.Lines("[info] autoplay: closes the rewarded advertisement").size(), 1u) << run.output;
    EXPECT_LT(At(run, "press AD_View_Button"), At(run, "autoplay: closes the rewarded advertisement"));
    EXPECT_TRUE(run.Says("autoplay: goal reached")) << "the run went on after the advertisement";
    EXPECT_LT(Frames_Run(run), 300 * 60);
    EXPECT_EQ(profile.Stored("User_Coin"), "1600") << "the clear's 100 coins and the video's 15 times as many";
}

TEST(Autoplay, BuysTheWeaponItCanAffordAndTakesItIntoTheNextStage) {
    e2e::Profile profile("shop");
    ASSERT_EQ(profile.Run({"--headless", "--frames", "60"}).exitCode, 0);
    ASSERT_TRUE(profile.Store("User_Coin", 2600));  // enough for the 2500-coin weapon only
    auto run = profile.Run(With({"--seed", "2", "--frames", "1500"}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.Lines("[info] autoplay: bought").size(), 1u) << run.output;
    EXPECT_TRUE(run.Lines("[info] autoplay: bought").front().ends_with("for 2500 coins"));
    EXPECT_LT(At(run, "autoplay: bought"), At(run, "scene Map_Scene_1 loaded"));
    EXPECT_EQ(profile.Stored("User_Coin"), "100");
    EXPECT_EQ(profile.Stored("Now_Weapon_Index"), "10001");
    EXPECT_EQ(profile.Stored("Weapon_Unlock_State_10001"), "1");
    EXPECT_EQ(profile.Stored("Weapon_Unlock_State_10000"), "1");  // the first weapon stays owned
}

TEST(Autoplay, SpinsTheLuckyDrawWithGoldAndSpendsTheWinningsInTheShop) {
    e2e::Profile profile("lucky");
    ASSERT_EQ(profile.Run({"--headless", "--frames", "30"}).exitCode, 0);
    ASSERT_TRUE(profile.Store("User_Gold", 7));  // one spin's worth (5 gold) and a little over
    auto run = profile.Run(With({"--seed", "4", "--frames", "900"}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.Lines("press Gold_Draw_Button").size(), 1u) << run.output;
    std::vector<std::string> paid = run.Lines("[info] autoplay: lucky draw paid x");
    ASSERT_EQ(paid.size(), 1u) << run.output;
    // This seed's spin pays coins; the shop then takes the prices it showed, and no more.
    std::string prize_text = paid.front().substr(paid.front().find(" x") + 2);  // "15,000": grouped as on the wheel
    prize_text.erase(std::remove(prize_text.begin(), prize_text.end(), ','), prize_text.end());
    int prize = std::stoi(prize_text);
    int spent = 0;
    for (const std::string& line : run.Lines("[info] autoplay: bought ")) {
        std::string price = line.substr(line.rfind(" for ") + 5);
        spent += std::stoi(price.substr(0, price.find(' ')));
    }
    EXPECT_GT(spent, 0) << run.output;
    EXPECT_EQ(profile.Stored("User_Gold"), "2");
    EXPECT_EQ(profile.Stored("User_Coin"), std::to_string(prize - spent));
}

TEST(Autoplay, AGameOverIsRetriedAndThenLeftForTheMenuWithNothingWon) {
    e2e::Profile profile("gameover");
    auto run = profile.Run(With({"--scene", "Map_Scene_1", "--stage", "1", "--seed", "3", "--frames", "5000", "--set",
                                 "autoplay.fight=false", "--set", "autoplay.retry_limit=1"}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> loaded = run.Lines("scene ");
    auto first_menu = std::find_if(loaded.begin(), loaded.end(), [](const std::string& l) { return l.find("1_MainMenu_Scene loaded") != std::string::npos; });
    ASSERT_NE(first_menu, loaded.end()) << run.output;
    // Lost, retried in the same map, lost again, then home.
    EXPECT_EQ(std::count_if(loaded.begin(), first_menu, [](const std::string& l) { return l.find("Map_Scene_1 loaded") != std::string::npos; }), 2);
    std::size_t first_loss = At(run, "autoplay: stage 1 lost");
    std::size_t retry = At(run, "press GO_Retry_Button");
    std::size_t home = At(run, "press GO_MainMenu_Button");
    ASSERT_NE(first_loss, std::string::npos);
    ASSERT_NE(retry, std::string::npos);
    ASSERT_NE(home, std::string::npos);
    EXPECT_LT(first_loss, retry);
    EXPECT_LT(retry, home);
    EXPECT_GE(run.Lines("GAMEPLAY_Script: stage 1 lost").size(), 2u);
    // The tutorial came with the first attempt only; a loss pays and unlocks nothing.
    EXPECT_EQ(run.Lines("on top TUTORIAL_UI_GAMEPLAY_Panel").size(), 1u);
    EXPECT_EQ(profile.Stored("Tutorial_Check_1"), "True");
    EXPECT_EQ(profile.Stored("Stage_Unlock_1"), "1");
    EXPECT_EQ(profile.Stored("Stage_Unlock_2"), std::nullopt);
    EXPECT_EQ(profile.Stored("User_Coin"), "0");
}

TEST(Autoplay, PlaysTheSameWayForTheSameSeed) {
    // Two players past the tutorial, so that the zombies come at once, on the same seed.
    auto play = [](const char* name) {
        e2e::Profile profile(name);
        EXPECT_EQ(profile.Run({"--headless", "--frames", "30"}).exitCode, 0);
        EXPECT_TRUE(profile.Store("Tutorial_Check_1", "True"));
        auto run = profile.Run(With({"--seed", "11", "--frames", "1100"}));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run.Lines("[info] autoplay: press ");
    };
    std::vector<std::string> first = play("seed-a");
    ASSERT_TRUE(std::any_of(first.begin(), first.end(), [](const std::string& l) { return l.find("Reload_Button") != std::string::npos; }));
    EXPECT_EQ(play("seed-b"), first);  // every press, at the same frame
}

TEST(Autoplay, TheBackKeyWalksOutOfEveryMenuPanel) {
    // Touches at the buttons' places on a 1280 x 720 screen, the back key between them; the
    // bot only watches and tells which panel is on top.
    struct Step {
        int frame;
        const char* action;  // "back" or a touch "x y"
        const char* on_top;  // the panel on top afterwards
    };
    const std::vector<Step> walk = {
        {200, "back", "APP_QUIT_UI_Panel"},           // the bare home panel asks to quit
        {250, "back", "MAINMENU_UI_Panel"},           // and the quit dialog closes
        {300, "970 210", "LUCKY_DRAW_UI_Panel"},
        {360, "back", "MAINMENU_UI_Panel"},           // the lucky draw closes
        {420, "1156 676", "OPTION_UI_Panel"},
        {480, "back", "MAINMENU_UI_Panel"},           // the options close
        {540, "640 210", "WEAPON_SHOP_UI_Panel"},
        {600, "back", "APP_QUIT_UI_Panel"},           // the shop asks to quit
        {660, "back", "WEAPON_SHOP_UI_Panel"},
        {720, "640 50", "STAGE_SELECT_UI_Panel"},
        {780, "back", "APP_QUIT_UI_Panel"},           // so does the stage select
        {840, "770 246", ""},                         // yes: the game ends
    };
    std::string script;
    for (const Step& step : walk) {
        std::string frame = std::to_string(step.frame), next = std::to_string(step.frame + 1);
        if (std::string(step.action) == "back") script += frame + " key Escape down\n" + next + " key Escape up\n";
        else script += frame + " touch 1 began " + step.action + "\n" + next + " touch 1 ended " + step.action + "\n";
    }
    e2e::Profile profile("backkey");
    auto run = profile.Run(With({"--set", "autoplay.hands_off=true", "--frames", "1500", "--input", profile.Write("walk.txt", script)}));
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<std::string> on_top = run.Lines("autoplay: on top ");
    auto home = std::find_if(on_top.begin(), on_top.end(), [](const std::string& l) { return l.find("MAINMENU_UI_Panel") != std::string::npos; });
    ASSERT_NE(home, on_top.end()) << run.output;
    std::vector<std::string> seen;
    for (auto line = home + 1; line != on_top.end(); ++line) {
        std::string rest = line->substr(line->find("on top ") + 7);
        seen.push_back(rest.substr(0, rest.find(' ')));
    }
    std::vector<std::string> expected;
    for (const Step& step : walk)
        if (*step.on_top) expected.push_back(step.on_top);
    EXPECT_EQ(seen, expected) << run.output;
    EXPECT_TRUE(run.Says("APP_QUIT_Script: the player leaves the game"));
    EXPECT_LT(Frames_Run(run), 1500);
}

TEST(Autoplay, TheBackKeyDoesNothingWhileGettingReadyThenPausesAndResumesPlay) {
    e2e::Profile profile("backkey-stage");
    ASSERT_EQ(profile.Run({"--headless", "--frames", "30"}).exitCode, 0);
    ASSERT_TRUE(profile.Store("Tutorial_Check_1", "True"));
    // Frame 30 falls in the one-second ready phase; by frame 150 the stage is in play.
    std::string script = "30 key Escape down\n31 key Escape up\n150 key Escape down\n151 key Escape up\n"
                         "210 key Escape down\n211 key Escape up\n";
    auto run = profile.Run(With({"--scene", "Map_Scene_1", "--stage", "1", "--set", "autoplay.hands_off=true", "--frames", "300",
                                 "--input", profile.Write("walk.txt", script)}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> on_top = run.Lines("[info] autoplay: on top ");
    ASSERT_EQ(on_top.size(), 3u) << run.output;
    EXPECT_NE(on_top[0].find("GamePlay_UI"), std::string::npos);
    EXPECT_NE(on_top[1].find("OPTION_UI_Panel at frame 15"), std::string::npos) << on_top[1];  // opened by the second press
    EXPECT_NE(on_top[2].find("GamePlay_UI at frame 21"), std::string::npos) << on_top[2];      // closed by the third
}

}  // namespace

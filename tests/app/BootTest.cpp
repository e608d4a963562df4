/*
 * Runs the game from its first scene to the main menu and checks the gauge, the start order and
 * what survives the switch. A watcher object kept across scenes collects the gauge text frame by
 * frame, and the boot test replays those texts and compares the positions of log lines. The other
 * tests cover the gauge arithmetic, the fade between scenes and the build settings. The fade test
 * boots through to the menu first, because its scene moves go through the hub that the boot leaves
 * running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/CHEAT_Script.h"
#include "app/FIRST_Script.h"
#include "app/Link_Script.h"
#include "app/SCENE_FADE_Script.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {

// Reads the gauge after every update of a frame, before the frame ends and a scene may switch.
class Gauge_Watcher : public vq::Component {
public:
    void LateUpdate() override {
        // Frames without the boot screen or its gauge text add nothing, so the list ends with the
        // last frame in which the gauge existed.
        if (FIRST_Script* first = vq::World::Main().FindObjectOfType<FIRST_Script>())
            if (first->Loading_Gauge_Text) texts.push_back(first->Loading_Gauge_Text->text());
    }
    std::vector<std::string> texts;
};

class Boot : public AppFixture {
protected:
    /// Runs frames until the scene changes (or the limit); the gauge text of every frame till then.
    std::vector<std::string> Gauge_Until(const std::string& scene, int limit) {
        vq::GameObject* object = vq::World::Main().CreateObject("Gauge_Watcher");
        // Without this the watcher would go with the boot scene, and its texts could not be read
        // after the switch.
        vq::World::Main().KeepAcrossScenes(object);
        Gauge_Watcher* watcher = object->AddComponent<Gauge_Watcher>();
        for (int n = 0; n < limit && vq::SceneManager::activeSceneName() != scene; ++n) Frames(1);
        // Copied out because the next line destroys the watcher together with its object.
        std::vector<std::string> texts = watcher->texts;
        vq::World::Main().DestroyImmediate(object);
        return texts;
    }
};

bool Whole_Percent(const std::string& text) {
    // A lone percent sign is refused too, since at least one digit must stand before it.
    if (text.size() < 2 || text.back() != '%') return false;
    // The cast is needed because isdigit is undefined for a negative char.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

TEST(Gauge, ShowsWholePercentsAndEasesTowardTheProgress) {
    EXPECT_EQ(FIRST_Script::Gauge_Text(0), "0%");
    // The fraction is cut off, not rounded: 99.9 shows as 99%, so 100% cannot appear early.
    EXPECT_EQ(FIRST_Script::Gauge_Text(0.999f), "99%");
    EXPECT_EQ(FIRST_Script::Gauge_Text(0.5f), "50%");
    EXPECT_EQ(FIRST_Script::Gauge_Text(1), "100%");
    // The third argument is the share of the remaining way to cover: from 0 toward 0.5, half the
    // way is 0.25.
    EXPECT_FLOAT_EQ(FIRST_Script::Gauge_Step(0, 0.5f, 0.5f), 0.25f);
    // With the goal raised to 1, half of the remaining 0.8 is added to 0.2, which gives 0.6.
    EXPECT_FLOAT_EQ(FIRST_Script::Gauge_Step(0.2f, 0.9f, 0.5f), 0.6f) << "held at 0.9, the gauge heads for 1";
    EXPECT_EQ(FIRST_Script::Gauge_Step(0.3f, 0.95f, 1.0f), 1.0f);
    EXPECT_EQ(FIRST_Script::Gauge_Step(0.3f, 0.95f, 7.0f), 1.0f) << "never past 1";
    // A negative share counts as 0 and leaves the gauge where it was, just as 7 above counts as 1.
    EXPECT_FLOAT_EQ(FIRST_Script::Gauge_Step(0.4f, 0.6f, -1.0f), 0.4f);
}

TEST_F(Boot, BootStartsTheHubOnceAndShowsTheMenuOnlyAfterAHundredPercent) {
    vq::SceneManager::LoadScene("0_First_Scene");
    Frames(1);
    ASSERT_EQ(vq::SceneManager::activeSceneName(), "0_First_Scene");
    FIRST_Script* first = vq::World::Main().FindObjectOfType<FIRST_Script>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->Loading_Gauge_Text, nullptr);
    ASSERT_NE(first->Loading_Gauge_Img, nullptr);
    ASSERT_NE(first->Title_UI_Panel_OJ, nullptr);

    std::vector<std::string> texts = Gauge_Until("1_MainMenu_Scene", 400);
    ASSERT_EQ(vq::SceneManager::activeSceneName(), "1_MainMenu_Scene");
    ASSERT_GE(texts.size(), 2u);
    // Starts below zero so that a first text of 0% passes the comparison.
    int previous = -1;
    for (const std::string& text : texts) {
        // Checked before stoi, which throws on text with no leading number and otherwise stops at
        // the percent sign.
        ASSERT_TRUE(Whole_Percent(text)) << text;
        int value = std::stoi(text);
        EXPECT_LE(value, 100);
        EXPECT_GE(value, previous) << "the gauge never goes back";
        previous = value;
    }
    EXPECT_EQ(texts.back(), "100%") << "the menu appears only in a frame whose gauge showed 100";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "100%"), 1) << "and at once";

    // Each step must be logged exactly once, which catches both a skipped service and one started
    // twice.
    for (const char* step : {"AdMob_Script started", "FIREBASE_SDK_Script started", "VERSION_CHECK_Script started",
                             "player data loaded", "options loaded", "sound manager started", "AD_FREE_TIME_Script started",
                             "LUCKY_DRAW_TIME_Script started", "APP_PLAY_TIME_Script started", "services started",
                             "stages and the text tables loaded", "gauge at 100%"})
        EXPECT_EQ(Log_Count(step), 1) << step;

    // The order of the start step.
    auto at = [this](const char* text) {
        for (std::size_t i = 0; i < logLines.size(); ++i)
            if (logLines[i].find(text) != std::string::npos) return static_cast<int>(i);
        // A missing line gives -1, which would pass as the earlier side of a comparison; the
        // counts above are what fail in that case.
        return -1;
    };
    EXPECT_LT(at("text tables loaded"), at("AdMob_Script started"));
    EXPECT_LT(at("AdMob_Script started"), at("FIREBASE_SDK_Script started"));
    EXPECT_LT(at("FIREBASE_SDK_Script started"), at("VERSION_CHECK_Script started"));
    EXPECT_LT(at("VERSION_CHECK_Script started"), at("player data loaded"));
    EXPECT_LT(at("player data loaded"), at("options loaded"));
    EXPECT_LT(at("options loaded"), at("sound manager started"));
    EXPECT_LT(at("sound manager started"), at("AD_FREE_TIME_Script started"));
    EXPECT_LT(at("AD_FREE_TIME_Script started"), at("LUCKY_DRAW_TIME_Script started"));
    EXPECT_LT(at("LUCKY_DRAW_TIME_Script started"), at("APP_PLAY_TIME_Script started"));
    EXPECT_LT(at("APP_PLAY_TIME_Script started"), at("services started"));

    EXPECT_NE(vq::World::Main().Find("Link_Script"), nullptr) << "the hub survives the boot scene";
    EXPECT_EQ(vq::World::Main().FindObjectOfType<FIRST_Script>(), nullptr);
}

TEST_F(Boot, SceneMovesFadeThroughBlackAndLoadWhileCovered) {
    vq::SceneManager::LoadScene("0_First_Scene");
    Frames(1);
    ASSERT_EQ(vq::SceneManager::activeSceneName(), "0_First_Scene");
    Gauge_Until("1_MainMenu_Scene", 400);
    ASSERT_EQ(vq::SceneManager::activeSceneName(), "1_MainMenu_Scene");

    Link_Script::i().Scene_Move("0_First_Scene", true);
    // Asked for before any frame has run, so the first move is still under way and this one must
    // be dropped.
    Link_Script::i().Scene_Move("1_MainMenu_Scene", true);
    SCENE_FADE_Script& fade = SCENE_FADE_Script::i();
    // Stays at -1 until the scene switches, which both ends the loop and makes the check below
    // fail if the switch never comes.
    float coverAtSwitch = -1;
    float highest = 0;
    for (int n = 0; n < 240 && coverAtSwitch < 0; ++n) {
        Frames(1);
        highest = std::max(highest, fade.Cover());
        if (vq::SceneManager::activeSceneName() == "0_First_Scene") coverAtSwitch = fade.Cover();
    }
    EXPECT_EQ(coverAtSwitch, 1.0f) << "the new scene comes while the screen is black";
    EXPECT_EQ(Log_Count("already changing scenes"), 1) << "a second move during the fade is ignored";
    // 70 frames are a little over a second, in which the black must clear completely.
    Frames(70);
    EXPECT_EQ(fade.Cover(), 0.0f);
    EXPECT_FALSE(fade.Fading());
}

TEST_F(Boot, DeveloperOverridesNeverApplyOnAPhone) {
    CHEAT_Script::Cheat_Data_Use = true;
    DEFINE_Script::Define_DEVICE = DEFINE_DEVICE::DEVICE;
    EXPECT_FALSE(CHEAT_Script::Cheat_Data_Use_Check());
    DEFINE_Script::Define_DEVICE = DEFINE_DEVICE::EDITOR;
    EXPECT_TRUE(CHEAT_Script::Cheat_Data_Use_Check());
    // This also puts the switch back for later tests, since the fixture's SetUp does not reset it.
    CHEAT_Script::Cheat_Data_Use = false;
    EXPECT_FALSE(CHEAT_Script::Cheat_Data_Use_Check());
}

TEST_F(Boot, BuildSettingsComeFromTheSettingsInAnyCase) {
    vq::settings::Set("Define_OS", "ios");
    vq::settings::Set("Define_DEVICE", "Editor");
    DEFINE_Script::Define_Init();
    EXPECT_EQ(DEFINE_Script::Define_OS, DEFINE_OS::IOS);
    EXPECT_EQ(DEFINE_Script::Define_DEVICE, DEFINE_DEVICE::EDITOR);
    // The system is still IOS from the first half, so getting ANDROID shows that Define_Init goes
    // back to the shipped value and does not just leave the current one.
    vq::settings::Set("Define_OS", "windows");
    DEFINE_Script::Define_Init();
    EXPECT_EQ(DEFINE_Script::Define_OS, DEFINE_OS::ANDROID) << "an unknown word keeps the shipped value";
    EXPECT_EQ(Log_Count("Define_OS: unknown value \"windows\""), 1);
}

}  // namespace

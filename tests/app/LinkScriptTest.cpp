/*
 * Checks the hub object behind number and text formatting, language tables, the loading spinner,
 * panel loading, vibration, the drag threshold, the country check and store addresses. The tests
 * fetch the hub through one accessor, change the inputs it reads (saved options, settings, the
 * platform define, a plugin class defined in the test) and compare what it returns or builds.
 * Those inputs are global state, so a test writes the values it depends on before asking. Tests
 * that show a panel or the spinner first make a canvas, because both are seated on it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/Link_Script.h"
#include "data/ALLDATA.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "platform/core/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace {

class Hub : public AppFixture {
protected:
    static Link_Script& Link() { return Link_Script::i(); }
    // Must run before the hub is asked for a panel or spinner, since the tests look for the result
    // among this canvas's children.
    static vq::GameObject* Make_Canvas() {
        vq::GameObject* canvas = vq::World::Main().CreateObject("Canvas");
        canvas->AddComponent<vq::Canvas>();
        return canvas;
    }
};

// `integer` picks the overload: true casts `value` to a 64-bit integer, false passes the double.
// Both kinds meet both families of format, so the integer 5 must still give "5.0" in FLOAT_1 and
// the double 7.4 gives "007" in INTEGER_ZERO_2.
struct NumberCase {
    STRING_FORMAT format;
    double value;
    bool integer;
    const char* expected;
};

// The zero formats set a least width, so 5 becomes "05" while 123 is not cut. FLOAT_3 pads the
// whole part to two digits and keeps the sign in front: -3.14159 gives "-03.14". 0.25 is exact in
// binary, so expecting "0.3" fixes that ties round away from zero; rounding ties to even would
// give "0.2". A format outside the enumeration, such as 6 or -1, gives an empty string.
TEST_F(Hub, NumberFormats) {
    const std::vector<NumberCase> cases = {
        {STRING_FORMAT::INTEGER_COMMA, 1234567, true, "1,234,567"},
        {STRING_FORMAT::INTEGER_COMMA, 999, true, "999"},
        {STRING_FORMAT::INTEGER_COMMA, -1234, true, "-1,234"},
        {STRING_FORMAT::INTEGER_COMMA, 2499.5, false, "2,500"},
        {STRING_FORMAT::INTEGER_ZERO_1, 5, true, "05"},
        {STRING_FORMAT::INTEGER_ZERO_1, 123, true, "123"},
        {STRING_FORMAT::INTEGER_ZERO_1, 0, true, "00"},
        {STRING_FORMAT::INTEGER_ZERO_2, 5, true, "005"},
        {STRING_FORMAT::INTEGER_ZERO_2, 7.4, false, "007"},
        {STRING_FORMAT::FLOAT_1, 3.14159, false, "3.1"},
        {STRING_FORMAT::FLOAT_1, 0.25, false, "0.3"},
        {STRING_FORMAT::FLOAT_1, 5, true, "5.0"},
        {STRING_FORMAT::FLOAT_2, 3.14159, false, "3.14"},
        {STRING_FORMAT::FLOAT_2, 0.5, false, "0.50"},
        {STRING_FORMAT::FLOAT_3, 3.14159, false, "03.14"},
        {STRING_FORMAT::FLOAT_3, 12.345, false, "12.35"},
        {STRING_FORMAT::FLOAT_3, -3.14159, false, "-03.14"},
        {static_cast<STRING_FORMAT>(6), 12, true, ""},
        {static_cast<STRING_FORMAT>(-1), 1.5, false, ""},
    };
    for (const NumberCase& c : cases) {
        std::string got = c.integer ? Link().String_Format(c.format, static_cast<std::int64_t>(c.value)) : Link().String_Format(c.format, c.value);
        EXPECT_EQ(got, c.expected) << "format " << static_cast<int>(c.format) << " of " << c.value;
    }
}

TEST_F(Hub, CompositeTextsFillTheirPlaceholders) {
    EXPECT_EQ(Link().String_Format("Stage {0}", 12), "Stage 12");
    // Arguments are chosen by number, not by position in the text: "gold" is argument 0 and the
    // already formatted "5,000" is argument 1, so the second comes out first.
    EXPECT_EQ(Link().String_Format("{1} of {0}", "gold", Link().String_Format(STRING_FORMAT::INTEGER_COMMA, 5000)), "5,000 of gold");
    EXPECT_EQ(Link().String_Format("{0}{0}", 1.5), "1.51.5");
    // Doubled braces stand for literal ones, so the 0 between them is not taken as a placeholder.
    EXPECT_EQ(Link().String_Format("{{0}} is {0}", "x"), "{0} is x");
    // A placeholder without an argument stays as written instead of failing.
    EXPECT_EQ(Link().String_Format("{0} and {1}", "a"), "a and {1}");
    EXPECT_EQ(Link().String_Format("broken {0", "a"), "broken {0");
}

// For Chinese the region decides: CN and SG give 3, TW and HK give 4, and a bare "zh" falls back
// to 0. German shows the region ignored, as de_AT still gives 9. A language without a table, such
// as uk_UA, and the "C" locale also land on 0.
TEST_F(Hub, SystemLanguagesMapToTheirTables) {
    struct Case {
        const char* locale;
        int index;
    };
    for (const Case& c : std::vector<Case>{{"en_US", 0}, {"uk_UA", 0}, {"zh", 0}, {"zh_CN", 3}, {"zh_SG", 3}, {"zh_TW", 4},
                                            {"zh_HK", 4}, {"ko_KR", 1}, {"ja_JP", 2}, {"pt_BR", 5}, {"es_MX", 6}, {"id_ID", 7},
                                            {"fr_FR", 8}, {"de_AT", 9}, {"it_IT", 10}, {"ru_RU", 11}, {"th_TH", 12},
                                            {"tr_TR", 13}, {"vi_VN", 14}, {"C", 0}})
        EXPECT_EQ(Link().Get_Language_Index(System_Language_Of(vq::os::ParseLocale(c.locale))), c.index) << c.locale;
}

TEST_F(Hub, TextsComeFromTheCurrentLanguageAndMissingOnesSaySo) {
    // Fetched before the option is written, so anything the hub's first use does happens ahead of
    // the value the test sets.
    Link();
    USER_SAVE_DATA_Script::i().Option_Language_Index = 0;
    EXPECT_EQ(Link().Text_Data(20000), "OK");
    // No reload follows the write: the language index is read at the time of the call, so the next
    // Text_Data already answers in the other language.
    USER_SAVE_DATA_Script::i().Option_Language_Index = 1;
    EXPECT_NE(Link().Text_Data(20000), "OK");
    EXPECT_NE(Link().Text_Data(20000), Link_Script::Missing_Text);
    EXPECT_EQ(Link().Text_Data(987654), "텍스트 없다!");
    // An index past the tables gives the missing text rather than falling back to language 0, even
    // though 20000 exists there.
    USER_SAVE_DATA_Script::i().Option_Language_Index = 99;
    EXPECT_EQ(Link().Text_Data(20000), "텍스트 없다!");
}

TEST_F(Hub, OneSpinnerAtATimeAndItGoesWithItsScene) {
    vq::GameObject* canvas = Make_Canvas();
    // Switching off a spinner that was never shown must be harmless.
    Link().Loading_Rotate(false);
    EXPECT_FALSE(Link().Loading_Rotate_Check());

    Link().Loading_Rotate(true);
    Link().Loading_Rotate(true);
    ASSERT_TRUE(Link().Loading_Rotate_Check());
    int spinners = 0;
    // The comparison yields 0 or 1, so the sum counts panels with that name; the second
    // Loading_Rotate(true) must not have added another.
    for (vq::Transform* child : canvas->transform().children()) spinners += child->gameObject().name() == "Loading_Rotate_Panel";
    EXPECT_EQ(spinners, 1);

    Frames(1);
    EXPECT_EQ(canvas->transform().children().back()->gameObject().name(), "Loading_Rotate_Panel") << "the spinner is drawn on top";
    Link().Loading_Rotate(false);
    // The check turns false at once, while the object leaves the canvas later; hence the frame run
    // before the children are counted.
    EXPECT_FALSE(Link().Loading_Rotate_Check());
    Frames(1);
    EXPECT_EQ(canvas->transform().childCount(), 0);

    Link().Loading_Rotate(true);
    // The scene is emptied without telling the hub, so the check must notice by itself that its
    // spinner is gone.
    vq::World::Main().ClearScene();
    EXPECT_FALSE(Link().Loading_Rotate_Check()) << "a scene change takes the spinner with it";
}

TEST_F(Hub, PanelsAreSeatedOnTheCanvasAtTheOrigin) {
    vq::GameObject* canvas = Make_Canvas();
    vq::GameObject* panel = Link().Template_Load(Link_Script::Common_Prefab, "Loading_Rotate_Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().parent(), &canvas->transform());
    EXPECT_EQ(panel->transform().localPosition(), (vq::Vec3{0, 0, 0}));
    EXPECT_EQ(panel->transform().localScale(), (vq::Vec3{1, 1, 1}));
    // An unknown name gives null, so callers have to test the result before using the panel.
    EXPECT_EQ(Link().Template_Load(Link_Script::Common_Prefab, "No_Such_Panel"), nullptr);
}

TEST_F(Hub, VibrationAsksThePluginOnlyWhenAllowed) {
    std::vector<std::int64_t> asked;
    // Replaces the plugin's method with one that records the milliseconds asked for. The hub is
    // given seconds, so 0.3 arrives as 300 and 0.15 as 150.
    vq::java::DefineClass("com.example.vkl_plugin.VKL_Plugin_Class")
        .DefineStaticVoid("vibrator_Start", [&asked](std::int64_t ms) { asked.push_back(ms); });
    Link();
    USER_SAVE_DATA_Script::i().Option_Vibration = true;
    Link().Vibration_Start(0.3f);
    Link().Vibration_Start(0.15f);
    USER_SAVE_DATA_Script::i().Option_Vibration = false;
    Link().Vibration_Start(0.2f);
    USER_SAVE_DATA_Script::i().Option_Vibration = true;
    // The option is on again here, so the platform alone must stop this call; the one before it
    // was stopped by the option.
    DEFINE_Script::Define_OS = DEFINE_OS::IOS;
    Link().Vibration_Start(0.2f);
    EXPECT_EQ(asked, (std::vector<std::int64_t>{300, 150}));
    // The recording lambda holds a reference to the local `asked`, so it is replaced with an empty
    // one before that vector goes out of scope.
    vq::java::DefineClass("com.example.vkl_plugin.VKL_Plugin_Class").DefineStaticVoid("vibrator_Start", [](std::int64_t) {});
}

TEST_F(Hub, DragThresholdIsHalfACentimetreOfScreen) {
    // Half a centimetre is dpi / 2.54 * 0.5, cut to a whole pixel: 320 gives 62.99 and so 62, 96
    // gives 18.9 and so 18.
    EXPECT_EQ(Link_Script::Drag_Threshold_For(320), 62);
    EXPECT_EQ(Link_Script::Drag_Threshold_For(96), 18);
    vq::GameObject* events = vq::World::Main().CreateObject("EventSystem");
    vq::EventSystem* system = events->AddComponent<vq::EventSystem>();
    vq::Screen::Set(1280, 720, 320);
    Link().EventSystem_DPI_Init();
    EXPECT_EQ(system->pixelDragThreshold(), 62);
    // The screen is global, so its density is put back to 96 after the 320 used here.
    vq::Screen::Set(1280, 720, 96);
}

TEST_F(Hub, ChinaIsNeverAssumedOnAndroid) {
    Plugin_Answers_Country("CN");
    vq::settings::Set("os.language", "zh_CN");
    // Both the plugin's country and the system language point to China, yet the answer on Android
    // stays false.
    EXPECT_FALSE(Link().Country_China_Check());
    DEFINE_Script::Define_OS = DEFINE_OS::IOS;
    EXPECT_TRUE(Link().Country_China_Check());
    vq::settings::Set("os.language", "en_US");
    EXPECT_TRUE(Link().Country_China_Check()) << "the plugin's country decides";
    Plugin_Answers_Country("us");
    EXPECT_FALSE(Link().Country_China_Check());
}

TEST_F(Hub, StoreAddressesAndVersionComeFromTheSettings) {
    vq::settings::Set("store.package_id", "com.example.game");
    vq::settings::Set("store.web_host", "store.example");
    vq::settings::Set("app.version", "2.3.4");
    // The settings are written before the hub is fetched, because the addresses are read as
    // members and not asked for by a call that could look them up again.
    Link_Script& hub = Link();
    EXPECT_EQ(hub.Google_Review_URL, "market://details?id=com.example.game");
    EXPECT_EQ(hub.Google_VersionCheck_URL, "https://store.example/store/apps/details?id=com.example.game");
    EXPECT_EQ(hub.Application_Version(), "2.3.4");
}

TEST_F(Hub, UnknownSpritesAreReportedAndGiveNone) {
    EXPECT_FALSE(Link().UI_Sprite_Load(SPRITE_FILE::WEAPON, "gun").has_value());
    // The log line is matched as written, its spelling included, so rewording the message means
    // changing this text too.
    EXPECT_EQ(Log_Count("UI_Sprite_Load() 없는 이미지 요청, Sprit_File = WEAPON, Img_Name = gun"), 1);
}

}  // namespace

/*
 * Starts the game's services in a fixed order and serves the shared helpers that other scripts
 * reach through i(). Awake prepares the build settings, store addresses and data tables; Start
 * then runs Services_Start, at once or from a routine that waits for the saved data.
 * Service_Start_Check goes up last, and FIRST_Script and LANGUAGE_Script poll it. Panels are built
 * by Template_Load under the scene's Canvas, sprites are remembered in two maps keyed by name, and
 * String_Format rests on the free functions at the top.
 */
#include "app/Link_Script.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "app/CHEAT_Script.h"
#include "app/DEFINE_Script.h"
#include "app/IPHONE_X_Script.h"
#include "app/LOADING_Script.h"
#include "app/MENU_NAVIGATION_Script.h"
#include "app/SCENE_FADE_Script.h"
#include "app/SoundManager.h"
#include "data/ALLDATA.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "menus/AD_FREE_TIME_Script.h"
#include "menus/LUCKY_DRAW_TIME_Script.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/net/Reachability.h"
#include "platform/os/AppInfo.h"
#include "platform/os/UrlOpener.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SingleComponent.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiRect.h"
#include "services/ads/AdMob_Script.h"
#include "services/analytics/APP_PLAY_TIME_Script.h"
#include "services/analytics/FIREBASE_SDK_Script.h"
#include "services/analytics/VERSION_CHECK_Script.h"
#include "services/platform/VKL_PLUGIN_Script.h"

#include "menus/OPTION_UI_Script.h"
#include "menus/REVIEW_UI_Script.h"
#include "menus/TUTORIAL_UI_Script.h"
#include "services/analytics/UPDATE_REWORD_UI_Script.h"
#include "services/analytics/UPDATE_UI_Script.h"

namespace {

constexpr int kTargetFrameRate = 60;

std::string Shortest(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// Floats need their own overload: widened to double first, 0.1f would print as
// 0.10000000149011612.
std::string Shortest(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// Halves go away from zero, as the game's number formats round.
double Round_To(double value, int decimals) {
    // With two decimals, 0.125 becomes 12.5, rounds to 13 and returns as 0.13; -0.125 gives -0.13.
    double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

std::string Group_Thousands(std::int64_t value) {
    bool negative = value < 0;
    std::string digits = std::to_string(value);
    // The sign is cut from the text instead of negating the number, because the lowest 64-bit
    // value has no positive counterpart.
    if (negative) digits.erase(0, 1);
    std::string out;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        // Digits are taken from the right, and a comma goes in before each digit that follows a
        // full group of three: 1234567 becomes "1,234,567", while 123 gets none.
        if (count > 0 && count % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
        ++count;
    }
    return negative ? "-" + out : out;
}

std::string Zero_Padded(std::int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // The width counts digits and leaves out the sign, so -5 at width 2 gives "-05". A number
    // already wider is not cut.
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

std::string Fixed(double value, int decimals, int integerDigits) {
    // Rounding happens before printing so that halves follow Round_To and not the rule printf uses
    // for ties.
    double rounded = Round_To(value, decimals);
    bool negative = rounded < 0;
    char buffer[64];
    // The total width is the integer digits, the point and the decimals: 3.14159 with two decimals
    // and two integer digits has width 5 and prints "03.14".
    std::snprintf(buffer, sizeof buffer, "%0*.*f", integerDigits + 1 + decimals, decimals, negative ? -rounded : rounded);
    return negative ? std::string("-") + buffer : std::string(buffer);
}

// The integer formats round to a whole number first. For 7 they give "7", "07" and "007" in the
// order of the cases. FLOAT_2 and FLOAT_3 both keep two decimals and differ in the integer part:
// 7.5 gives "7.50" and "07.50".
std::string Format_Number(STRING_FORMAT format, double value) {
    switch (format) {
        case STRING_FORMAT::INTEGER_COMMA: return Group_Thousands(static_cast<std::int64_t>(std::round(value)));
        case STRING_FORMAT::INTEGER_ZERO_1: return Zero_Padded(static_cast<std::int64_t>(std::round(value)), 2);
        case STRING_FORMAT::INTEGER_ZERO_2: return Zero_Padded(static_cast<std::int64_t>(std::round(value)), 3);
        case STRING_FORMAT::FLOAT_1: return Fixed(value, 1, 1);
        case STRING_FORMAT::FLOAT_2: return Fixed(value, 2, 1);
        case STRING_FORMAT::FLOAT_3: return Fixed(value, 2, 2);
    }
    return {};
}

// Fills "{0}" and "{1}"; "{{" and "}}" are plain braces. A placeholder without an argument stays.
std::string Composite(std::string_view text, std::initializer_list<const String_Format_Arg*> args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        char c = text[at];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and no
        // argument is used.
        if ((c == '{' || c == '}') && at + 1 < text.size() && text[at + 1] == c) {
            out += c;
            ++at;
            continue;
        }
        if (c == '{') {
            std::size_t close = text.find('}', at);
            std::string_view inside = close == std::string_view::npos ? std::string_view() : text.substr(at + 1, close - at - 1);
            std::size_t index = 0;
            auto [end, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
            // The text between the braces must be a number from end to end and within the
            // arguments. "{0:N0}" fails because parsing stops at the colon, so it is logged and
            // copied as it stands.
            if (!inside.empty() && ec == std::errc() && end == inside.data() + inside.size() && index < args.size()) {
                // The argument goes straight to the output and is not scanned again, so braces
                // inside it stay as they are.
                out += (*(args.begin() + index))->Text;
                at = close;
                continue;
            }
            vq::log::Warning("String_Format: no argument for a placeholder in \"" + std::string(text) + "\"");
        }
        out += c;
    }
    return out;
}

}  // namespace

String_Format_Arg::String_Format_Arg(double value) : Text(Shortest(value)) {}
String_Format_Arg::String_Format_Arg(float value) : Text(Shortest(value)) {}

Link_Script& Link_Script::i() { return vq::SingleComponent<Link_Script>("Link_Script"); }

// Runs the setup that needs no saved data. The build settings are fixed here, before Start begins
// the services and before Template_Load, Vibration_Start and Country_China_Check read them.
void Link_Script::Awake() {
    // The frame loop already holds 60 frames per second, and the window keeps the screen awake.
    vq::log::Info("Link_Script: " + std::to_string(kTargetFrameRate) + " frames per second, the screen never sleeps");
    EventSystem_DPI_Init();
    DEFINE_Script::Define_Init();
    // Both lists are indexed by the enum values, so their order must follow DEFINE_OS and
    // DEFINE_DEVICE.
    static constexpr const char* os_names[] = {"ANDROID", "IOS", "OTHER"};
    static constexpr const char* device_names[] = {"EDITOR", "DEVICE"};
    vq::log::Info(std::string("Link_Script: build settings ") + os_names[static_cast<int>(DEFINE_Script::Define_OS)] + ", " +
                  device_names[static_cast<int>(DEFINE_Script::Define_DEVICE)]);
    std::string package = vq::settings::Get("store.package_id");
    Google_Review_URL = "market://details?id=" + package;
    // The web page address is derived from the store address, so the line above has to run first.
    Google_VersionCheck_URL = vq::os::StoreWebPage(Google_Review_URL);
    ALLDATA::Stage_Data_Init();
    ALLDATA::Make_Text_Data_Init();
    vq::log::Info("Link_Script: " + std::to_string(ALLDATA::STAGE_DATA.size()) + " stages and the text tables loaded");
}

// The services load player data and options, so they wait until the store holds the saved data.
void Link_Script::Start() {
    if (vq::prefs::Store().Loaded()) Services_Start();
    else StartRoutine(Services_Start_When_Saved_Data_Read());
}

// Looks once a frame and gives the frame back in between, so the game keeps running while it
// waits.
vq::Routine Link_Script::Services_Start_When_Saved_Data_Read() {
    vq::log::Warning("Link_Script: the saved data is held by another program; waiting for it");
    while (!vq::prefs::Store().Loaded()) co_await vq::NextFrame();
    Services_Start();
}

void Link_Script::Services_Start() {
    // The services start in this order, each step logged once so that a run shows it.
    auto step = [](const char* what, auto&& run) {
        run();
        vq::log::Info(std::string("Link_Script: ") + what);
    };
    step("AdMob_Script started", [this] { AdMob_Script::i().AdMob_Init(Debug_Check, AD_Test_Use); });
    step("FIREBASE_SDK_Script started", [this] { FIREBASE_SDK_Script::i().Firebase_Init(Debug_Check); });
    step("VERSION_CHECK_Script started", [this] { VERSION_CHECK_Script::i().Version_Check_Start(Debug_Check); });
    // Player data and options are loaded before the sound, free time, lucky draw, play time and
    // navigation steps; keep that order when adding a step.
    step("player data loaded", [] { USER_SAVE_DATA_Script::i().Player_Data_Load(); });
    step("options loaded", [] { USER_SAVE_DATA_Script::i().Option_Data_Load(); });
    step("sound manager started", [] { SoundManager::i().SoundManager_Start(); });
    step("AD_FREE_TIME_Script started", [] { AD_FREE_TIME_Script::i().AD_Free_Time_Script_Start(); });
    step("LUCKY_DRAW_TIME_Script started", [] { LUCKY_DRAW_TIME_Script::i().Lucky_Draw_Script_Start(); });
    step("APP_PLAY_TIME_Script started", [] { APP_PLAY_TIME_Script::i().App_Play_Time_Init(); });
    step("MENU_NAVIGATION_Script started", [] { MENU_NAVIGATION_Script::i().Menu_Navigation_Start(); });
    step("services started", [] { CHEAT_Script::Cheat_Init(); });
    // Must stay last: the boot scene starts loading the menu on this flag, and labels shown early
    // fill themselves again, which needs the language option already read.
    Service_Start_Check = true;
}

// Creates a panel from a template and centres it at normal scale under the scene's Canvas. Path
// and name are joined with nothing between them, so the path must bring its own separator. Returns
// null if the template cannot be created; with no Canvas in the scene it logs a warning and still
// returns the panel, without a new parent.
vq::GameObject* Link_Script::Template_Load(std::string_view path, std::string_view Template_Name) {
    std::string resource = std::string(path) + std::string(Template_Name);
    vq::GameObject* panel = vq::Templates::Instantiate(resource);
    if (!panel) return nullptr;
    vq::UiRect* rect = panel->GetComponent<vq::UiRect>();
    // The size is noted before the panel changes parent and written back after position and scale
    // are set, so the panel keeps the size its template gave it.
    vq::Vec2 size = rect ? rect->sizeDelta() : vq::Vec2();
    if (vq::GameObject* canvas = vq::World::Main().Find("Canvas")) panel->transform().SetParent(&canvas->transform(), false);
    else vq::log::Warning("Template_Load: no \"Canvas\" in the scene for " + resource);
    panel->transform().SetLocalPosition(vq::Vec3{0, 0, 0});
    panel->transform().SetLocalScale(vq::Vec3{1, 1, 1});
    if (rect) rect->SetSizeDelta(size);
    if (DEFINE_Script::Define_OS == DEFINE_OS::IOS)
        if (IPHONE_X_Script* notch = panel->GetComponent<IPHONE_X_Script>()) notch->IPhoneX_Screen_Check();
    return panel;
}

void Link_Script::Scene_Move(const std::string& Scene_Name, bool Fade_Effect_Check) {
    if (Fade_Effect_Check) Scene_Move_Fade(Scene_Name);
    else vq::SceneManager::LoadScene(Scene_Name);
}

void Link_Script::Scene_Move_Fade(const std::string& Scene_Name) {
    SCENE_FADE_Script::i().Fade_Load(Scene_Name, Scene_Fade_Seconds, vq::Color::Black());
}

// Shows or removes the waiting spinner and keeps at most one. Calls are not counted: two calls
// with true still need a single call with false, and false without a spinner does nothing.
void Link_Script::Loading_Rotate(bool View_Check) {
    if (View_Check) {
        if (Loading_Rotate_Check()) return;
        vq::GameObject* panel = Template_Load(Common_Prefab, "Loading_Rotate_Panel");
        if (!panel) return;
        LOADING_Script* spinner = panel->GetComponent<LOADING_Script>();
        if (!spinner) {
            vq::log::Error("Loading_Rotate: Loading_Rotate_Panel has no LOADING_Script");
            // Without its script the panel could not be tracked in Loading_Script, and a later
            // call with false would have no way to remove it.
            vq::World::Main().Destroy(panel);
            return;
        }
        Loading_Script = vq::Ref<LOADING_Script>(spinner);
        return;
    }
    if (LOADING_Script* spinner = Loading_Script.Get()) spinner->Panel_Destroy();
    // Cleared even if no spinner was found, so the next call with true starts from an empty
    // reference.
    Loading_Script = nullptr;
}

bool Link_Script::Loading_Rotate_Check() const {
    const LOADING_Script* spinner = Loading_Script.Get();
    // An object already marked as destroyed counts as no spinner, so a new one can be shown right
    // after the old one was dismissed.
    return spinner && !spinner->gameObject().destroyed();
}

vq::GameObject* Link_Script::Network_Error_Panel() { return Template_Load(Common_Prefab, "NETWORK_ERROR_UI_Panel"); }

vq::GameObject* Link_Script::APP_QUIT_Panel() { return Template_Load(Common_Prefab, "APP_QUIT_UI_Panel"); }

// Opened with no callback, so the caller learns nothing from the hub when the panel closes. The
// panel is returned even if it carries no REVIEW_UI_Script.
vq::GameObject* Link_Script::REVIEW_Panel() {
    vq::GameObject* panel = Template_Load(MainMenu_Prefab, "REVIEW_UI_Panel");
    if (panel)
        if (auto* script = panel->GetComponent<REVIEW_UI_Script>()) script->UI_Init(nullptr);
    return panel;
}

// The callback is moved into the panel's script. If the template fails to load or has no
// OPTION_UI_Script, the callback is dropped and not called from here.
vq::GameObject* Link_Script::Option_UI_Panel(OPTION_TYPE Option_Type, Delegate_Object Del_Object) {
    vq::GameObject* panel = Template_Load(MainMenu_Prefab, "OPTION_UI_Panel");
    if (panel)
        if (auto* script = panel->GetComponent<OPTION_UI_Script>()) script->UI_Init(Option_Type, std::move(Del_Object));
    return panel;
}

vq::GameObject* Link_Script::Update_UI_Panel() {
    vq::GameObject* panel = Template_Load(MainMenu_Prefab, "UPDATE_UI_Panel");
    if (panel)
        if (auto* script = panel->GetComponent<UPDATE_UI_Script>()) script->UI_Init(nullptr);
    return panel;
}

vq::GameObject* Link_Script::Update_Reword_UI_Panel(Delegate_Void Del_Void) {
    vq::GameObject* panel = Template_Load(MainMenu_Prefab, "UPDATE_REWORD_UI_Panel");
    if (panel)
        if (auto* script = panel->GetComponent<UPDATE_REWORD_UI_Script>()) script->UI_Init(std::move(Del_Void));
    return panel;
}

// Returns the panel's script, not the panel. Null means another tutorial kind than GAME_PLAY, a
// template that failed to load, or a panel without the script; UI_Exit_Del is then not called, so
// a caller that waits for it must check the result.
TUTORIAL_UI_Script* Link_Script::Tutorial_Panel(TUTORIAL_KIND Tutorial_Kind, Delegate_Void UI_Exit_Del) {
    if (Tutorial_Kind != TUTORIAL_KIND::GAME_PLAY) {
        vq::log::Warning("Tutorial_Panel: no panel for tutorial kind " + std::to_string(static_cast<int>(Tutorial_Kind)));
        return nullptr;
    }
    vq::GameObject* panel = Template_Load(Tutorial_Prefab, "TUTORIAL_UI_GAMEPLAY_Panel");
    if (panel)
        if (auto* script = panel->GetComponent<TUTORIAL_UI_Script>()) {
            script->UI_Init(std::move(UI_Exit_Del));
            return script;
        }
    return nullptr;
}

// Finds a sprite by name, first in the map for its file and then in the atlas. Only THUMBNAIL and
// UI have a map and an atlas path; other values go straight to the error log and return nothing.
std::optional<UI_SPRITE> Link_Script::UI_Sprite_Load(SPRITE_FILE Sprit_File, const std::string& Img_Name) {
    static constexpr const char* names[] = {"THUMBNAIL", "UI", "WEAPON", "AREA"};
    std::map<std::string, UI_SPRITE>* cache = nullptr;
    const char* atlasPath = nullptr;
    if (Sprit_File == SPRITE_FILE::THUMBNAIL) cache = &Thumbnail_Img, atlasPath = "100_Image/Thumbnail";
    if (Sprit_File == SPRITE_FILE::UI) cache = &Sprite_UI_Img, atlasPath = "100_Image/UI";
    if (cache) {
        if (auto hit = cache->find(Img_Name); hit != cache->end()) return hit->second;
        if (auto atlas = vq::SpriteAtlas::Load(atlasPath))
            if (auto sprite = atlas->Find(Img_Name)) {
                UI_SPRITE found{atlasPath, Img_Name, sprite->size};
                (*cache)[Img_Name] = found;
                return found;
            }
    }
    int kind = static_cast<int>(Sprit_File);
    // The range check keeps a value outside the enum from reading past the names; it is logged as
    // a number instead.
    std::string kindName = kind >= 0 && kind < 4 ? names[kind] : std::to_string(kind);
    vq::log::Error("UI_Sprite_Load() 없는 이미지 요청, Sprit_File = " + kindName + ", Img_Name = " + Img_Name);
    return std::nullopt;
}

// Shares the UI map with the overload above, so a sprite found by either is ready for both. A miss
// returns nothing and is not logged, which suits callers that only want to know whether a name
// exists.
std::optional<UI_SPRITE> Link_Script::UI_Sprite_Load(const std::string& Img_Name) {
    if (auto hit = Sprite_UI_Img.find(Img_Name); hit != Sprite_UI_Img.end()) return hit->second;
    if (auto atlas = vq::SpriteAtlas::Load("100_Image/UI"))
        if (auto sprite = atlas->Find(Img_Name)) {
            UI_SPRITE found{"100_Image/UI", Img_Name, sprite->size};
            Sprite_UI_Img[Img_Name] = found;
            return found;
        }
    return std::nullopt;
}

std::string Link_Script::String_Format(STRING_FORMAT String_Format, double Num) const { return Format_Number(String_Format, Num); }

// Whole numbers skip the double on the integer formats, because a double is exact only up to 2^53:
// 9007199254740993 would turn into 9007199254740992. The decimal formats still convert.
std::string Link_Script::String_Format(STRING_FORMAT String_Format, std::int64_t Num) const {
    switch (String_Format) {
        case STRING_FORMAT::INTEGER_COMMA: return Group_Thousands(Num);
        case STRING_FORMAT::INTEGER_ZERO_1: return Zero_Padded(Num, 2);
        case STRING_FORMAT::INTEGER_ZERO_2: return Zero_Padded(Num, 3);
        default: return Format_Number(String_Format, static_cast<double>(Num));
    }
}

std::string Link_Script::String_Format(std::string_view String_Text, const String_Format_Arg& Object_1) const {
    return Composite(String_Text, {&Object_1});
}

std::string Link_Script::String_Format(std::string_view String_Text, const String_Format_Arg& Object_1, const String_Format_Arg& Object_2) const {
    // Composite gets pointers and not copies; the arguments live until this call returns, which is
    // long enough.
    return Composite(String_Text, {&Object_1, &Object_2});
}

// Falls back to Missing_Text in three cases: the saved language index lies outside the tables,
// that language has no table, or the table has no such index. Callers always get a string and need
// no check of their own.
std::string Link_Script::Text_Data(int Index) const {
    int language = USER_SAVE_DATA_Script::i().Option_Language_Index;
    if (language >= 0 && language < static_cast<int>(ALLDATA::TEXT_DATA.size()))
        if (const auto& table = ALLDATA::TEXT_DATA[static_cast<std::size_t>(language)])
            if (auto found = table->find(Index); found != table->end()) return found->second.Text_Data;
    return Missing_Text;
}

// A language without a case of its own gets English.
int Link_Script::Get_Language_Index(SYSTEM_LANGUAGE Language_Kind) const {
    switch (Language_Kind) {
        case SYSTEM_LANGUAGE::KOREAN: return static_cast<int>(LANGUAGE_KIND::kr);
        case SYSTEM_LANGUAGE::JAPANESE: return static_cast<int>(LANGUAGE_KIND::jp);
        case SYSTEM_LANGUAGE::CHINESE_SIMPLIFIED: return static_cast<int>(LANGUAGE_KIND::zhhans);
        case SYSTEM_LANGUAGE::CHINESE_TRADITIONAL: return static_cast<int>(LANGUAGE_KIND::zhhant);
        case SYSTEM_LANGUAGE::PORTUGUESE: return static_cast<int>(LANGUAGE_KIND::pt);
        case SYSTEM_LANGUAGE::SPANISH: return static_cast<int>(LANGUAGE_KIND::es);
        case SYSTEM_LANGUAGE::INDONESIAN: return static_cast<int>(LANGUAGE_KIND::id);
        case SYSTEM_LANGUAGE::FRENCH: return static_cast<int>(LANGUAGE_KIND::fr);
        case SYSTEM_LANGUAGE::GERMAN: return static_cast<int>(LANGUAGE_KIND::de);
        case SYSTEM_LANGUAGE::ITALIAN: return static_cast<int>(LANGUAGE_KIND::it);
        case SYSTEM_LANGUAGE::RUSSIAN: return static_cast<int>(LANGUAGE_KIND::ru);
        case SYSTEM_LANGUAGE::THAI: return static_cast<int>(LANGUAGE_KIND::th);
        case SYSTEM_LANGUAGE::TURKISH: return static_cast<int>(LANGUAGE_KIND::tr);
        case SYSTEM_LANGUAGE::VIETNAMESE: return static_cast<int>(LANGUAGE_KIND::vi);
        default: return static_cast<int>(LANGUAGE_KIND::en);
    }
}

bool Link_Script::Country_China_Check() {
    // An Android build answers no before the language or the country is looked at.
    if (DEFINE_Script::Define_OS == DEFINE_OS::ANDROID) return false;
    SYSTEM_LANGUAGE language = System_Language();
    if (language == SYSTEM_LANGUAGE::CHINESE || language == SYSTEM_LANGUAGE::CHINESE_SIMPLIFIED ||
        language == SYSTEM_LANGUAGE::CHINESE_TRADITIONAL)
        return true;
    // Asked only when the system language has not already settled the answer.
    return VKL_PLUGIN_Script::i().Get_Country() == "cn";
}

bool Link_Script::Network_Connect_Check() const { return vq::net::IsReachable(); }

void Link_Script::Open_URL(const std::string& url) const { vq::os::OpenUrl(url); }

bool Link_Script::ESC_Key_Check() const { return vq::Input::backKeyDown(); }

// Does nothing when the player has switched vibration off or the build targets another system than
// Android.
void Link_Script::Vibration_Start(float Vibration_Time) {
    if (!USER_SAVE_DATA_Script::i().Option_Vibration || DEFINE_Script::Define_OS != DEFINE_OS::ANDROID) return;
    // The time comes in seconds and the plugin gets whole milliseconds: 0.5 becomes 500, and a
    // fraction of a millisecond is dropped.
    VKL_PLUGIN_Script::i().Vibration_Start(static_cast<std::int64_t>(Vibration_Time * 1000.0));
}

std::string Link_Script::Application_Version() const {
    std::string version = vq::os::ApplicationVersion();
    return version.empty() ? "1.0.0" : version;
}

vq::Quat Link_Script::SmoothLooAk(const vq::Transform& Rotation_Transform, const vq::Transform& Target_Transform, float Speed) const {
    return SmoothLooAk(Rotation_Transform, Target_Transform.position(), Speed);
}

// Returns the rotation for this frame and leaves applying it to the caller, since both transforms
// are only read.
vq::Quat Link_Script::SmoothLooAk(const vq::Transform& Rotation_Transform, vq::Vec3 Target_Position, float Speed) const {
    vq::Vec3 direction = Target_Position - Rotation_Transform.position();
    vq::Quat current = Rotation_Transform.rotation();
    // With both points in the same place there is no direction to look in, so the present rotation
    // is kept.
    if (direction.Length() <= 0) return current;
    // The turn covers a share of the remaining angle each frame: at 60 frames per second and Speed
    // 6 that is about a tenth, so it slows down as it nears the target.
    return vq::Quat::Slerp(current, vq::Quat::LookRotation(direction), vq::Time::deltaTime() * Speed);
}

// Half a centimetre in pixels, with 2.54 centimetres to the inch: at 320 dpi this is 160 / 2.54 =
// 62.99, cut to 62. A finger may drift that far and still count as a tap on dense and coarse
// screens alike.
int Link_Script::Drag_Threshold_For(float dpi) { return static_cast<int>(dpi * 0.5f / 2.54f); }

// Awake calls this once, so it sets the EventSystem of the scene open at that moment; if there is
// none, nothing changes.
void Link_Script::EventSystem_DPI_Init() {
    vq::GameObject* object = vq::World::Main().Find("EventSystem");
    vq::EventSystem* events = object ? object->GetComponent<vq::EventSystem>() : nullptr;
    if (events) events->SetPixelDragThreshold(Drag_Threshold_For(vq::Screen::dpi()));
}

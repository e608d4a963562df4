#pragma once
// The application hub: the one object that lives from the first scene to the end of the run.
// It starts the services, remembers the stage being played, places panels, moves between
// scenes, shows the loading spinner, formats numbers, looks up texts and opens shared dialogs.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/Delegates.h"
#include "app/SYSTEM_LANGUAGE.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace vq {
class GameObject;
class Transform;
}  // namespace vq

class LOADING_Script;
class TUTORIAL_UI_Script;

enum class STRING_FORMAT : int {
    INTEGER_COMMA = 0,   // 1,234,567
    INTEGER_ZERO_1 = 1,  // at least 2 digits: 05
    INTEGER_ZERO_2 = 2,  // at least 3 digits: 005
    FLOAT_1 = 3,         // 3.1
    FLOAT_2 = 4,         // 3.14
    FLOAT_3 = 5,         // 03.14
};

enum class SPRITE_FILE : int { THUMBNAIL = 0, UI = 1, WEAPON = 2, AREA = 3 };

enum class LANGUAGE_KIND : int {
    en = 0, kr = 1, jp = 2, zhhans = 3, zhhant = 4, pt = 5, es = 6, id = 7,
    fr = 8, de = 9, it = 10, ru = 11, th = 12, tr = 13, vi = 14,
};

enum class OPTION_TYPE : int { MAIN_MENU = 0, GAME_PLAY = 1 };
enum class TUTORIAL_KIND : int { MAIN_MENU = 0, STAGE_SELECT = 1, WEAPON_SHOP = 2, GEAR_SHOP = 3, GAME_PLAY = 4 };

/// A sprite as images show it: a sprite of an atlas, by the atlas's resource path.
class UI_SPRITE {
public:
    std::string Atlas;
    std::string Name;
    vq::Vec2 Size;
};

/// One argument of a composite format: texts as they are, numbers as their shortest exact form.
class String_Format_Arg {
public:
    String_Format_Arg(const char* text) : Text(text) {}
    String_Format_Arg(std::string text) : Text(std::move(text)) {}
    String_Format_Arg(int value) : Text(std::to_string(value)) {}
    String_Format_Arg(std::int64_t value) : Text(std::to_string(value)) {}
    String_Format_Arg(double value);
    String_Format_Arg(float value);
    std::string Text;
};

class Link_Script : public vq::Component {
public:
    static constexpr const char* Missing_Text = "텍스트 없다!";
    static constexpr const char* Common_Prefab = "90_Common_Prefab/";
    static constexpr const char* MainMenu_Prefab = "0_MainMenu_Prefab/";
    static constexpr const char* Tutorial_Prefab = "8_Tutorial_Prefab/";
    static constexpr float Scene_Fade_Seconds = 1.0f;

    static Link_Script& i();
    /// Makes sure the hub exists.
    void Link_Script_Start() {}

    void Awake() override;
    /// Starts the services, once the saved data has been read (another program may hold it).
    void Start() override;
    /// True once the services have started on the saved data; screens wait for it.
    bool Service_Start_Check = false;

    // Panels and scenes.
    /// Places a copy of the template under "Canvas" at the origin, unscaled, keeping its size.
    vq::GameObject* Template_Load(std::string_view path, std::string_view Template_Name);
    void Scene_Move(const std::string& Scene_Name, bool Fade_Effect_Check);
    void Scene_Move_Fade(const std::string& Scene_Name);
    void Loading_Rotate(bool View_Check);
    bool Loading_Rotate_Check() const;

    // Shared dialogs.
    vq::GameObject* Network_Error_Panel();
    vq::GameObject* APP_QUIT_Panel();
    vq::GameObject* REVIEW_Panel();
    vq::GameObject* Option_UI_Panel(OPTION_TYPE Option_Type, Delegate_Object Del_Object);
    vq::GameObject* Update_UI_Panel();
    vq::GameObject* Update_Reword_UI_Panel(Delegate_Void Del_Void);
    TUTORIAL_UI_Script* Tutorial_Panel(TUTORIAL_KIND Tutorial_Kind, Delegate_Void UI_Exit_Del);

    // Sprites.
    std::optional<UI_SPRITE> UI_Sprite_Load(SPRITE_FILE Sprit_File, const std::string& Img_Name);
    std::optional<UI_SPRITE> UI_Sprite_Load(const std::string& Img_Name);

    // Texts and numbers.
    std::string String_Format(STRING_FORMAT String_Format, double Num) const;
    std::string String_Format(STRING_FORMAT String_Format, std::int64_t Num) const;
    std::string String_Format(STRING_FORMAT String_Format, int Num) const { return this->String_Format(String_Format, static_cast<std::int64_t>(Num)); }
    std::string String_Format(std::string_view String_Text, const String_Format_Arg& Object_1) const;
    std::string String_Format(std::string_view String_Text, const String_Format_Arg& Object_1, const String_Format_Arg& Object_2) const;
    /// The text in the current language, or Missing_Text.
    std::string Text_Data(int Index) const;
    int Get_Language_Index(SYSTEM_LANGUAGE Language_Kind) const;
    bool Country_China_Check();

    // Device and platform.
    bool Network_Connect_Check() const;
    void Open_URL(const std::string& url) const;
    bool ESC_Key_Check() const;
    void Vibration_Start(float Vibration_Time);
    std::string Application_Version() const;
    vq::Quat SmoothLooAk(const vq::Transform& Rotation_Transform, const vq::Transform& Target_Transform, float Speed) const;
    vq::Quat SmoothLooAk(const vq::Transform& Rotation_Transform, vq::Vec3 Target_Position, float Speed) const;
    float ColorResult(float _Color) const { return _Color / 255.0f; }
    /// Half a centimetre of screen as the drag threshold of the scene's "EventSystem".
    void EventSystem_DPI_Init();
    static int Drag_Threshold_For(float dpi);

    std::string Google_Review_URL;
    std::string Google_VersionCheck_URL;
    std::map<std::string, UI_SPRITE> Thumbnail_Img;
    std::map<std::string, UI_SPRITE> Sprite_UI_Img;
    int Now_Stage_Index = 1;

private:
    void Services_Start();
    vq::Routine Services_Start_When_Saved_Data_Read();

    bool Debug_Check = false;
    bool AD_Test_Use = false;
    vq::Ref<LOADING_Script> Loading_Script;
};

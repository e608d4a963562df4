#pragma once
// The combat HUD: crosshair with its spread, ammunition and item counters, the empty-ammunition
// warning, the damage feedback (a red vignette at the screen's edges and a marker around the
// crosshair that points where the blow came from, the middle of the view left clear), and the
// buttons that it turns into calls on the player. It makes no combat decisions; it runs its frame
// also while the player's logic is stopped. While keyboard, mouse or pad are in use the
// on-screen thumbs (`Thumbs_OJ`) hide and key caps (`Key_Hints_OJ`) name the keys of the actions
// and carry the item counts; a touch brings the thumbs back.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Listed.h"
#include "platform/scene/Ref.h"
#include "platform/ui/ScreenRect.h"
#include "player/AIM_COLOR_STATE.h"
#include "weapons/WEAPON_TYPE.h"

namespace vq {
class GameObject;
class Transform;
class UiImage;
class UiText;
}  // namespace vq
class PLAYER_Script;

class PLAYER_CONTROL_Script : public vq::Component, public vq::Listed<PLAYER_CONTROL_Script> {
public:
    static constexpr float Damage_Flash_Seconds = 0.3f;
    static constexpr float Damage_Shake_Scale = 1.5f;
    /// The marker of a blow's direction: how long it fades and how far from the crosshair it sits.
    static constexpr float Damage_Direction_Seconds = 0.9f;
    static constexpr float Damage_Direction_Radius = 150.0f;
    static constexpr float Damage_Direction_Alpha = 0.9f;

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Update() override;

    void Player_Control_UI_Init();
    void Shot_Button_View_Init();
    void Bullet_Warning_UI_View(bool View_Check);
    void Zoom_In_Out_Button_View(bool View_Check);
    /// The weapon button shows the class of the weapon held.
    void Weapon_Button_View(WEAPON_TYPE Weapon_Type);
    static constexpr const char* Weapon_Picture_Atlas = "100_Image/GamePlay";
    void Damage_Effect_View();
    /// Turns the marker towards `From` (a world position) as the player faces now, and shows it.
    void Damage_Direction_View(vq::Vec3 From);
    /// Where an off-screen arrow of `Size` (canvas units) sits for a zombie `Yaw` degrees round
    /// from straight ahead: on a ring just inside the screen's edge, moved in towards the centre
    /// as far as it takes to clear every button and box the HUD and the stage's screens show.
    /// The offset is from the screen's centre, in canvas units.
    vq::Vec2 Arrow_Ring_Point(float Yaw, vq::Vec2 Size) const;
    static constexpr float Arrow_Edge_Margin = 24.0f;
    void Aim_Move_Init(float _Move_Distance);
    void Aim_Move_Distance_Target_Init(float value) { Aim_Move_Distance_Target = value; }
    void Aim_Move_Distance_Now_Plus(float x) { Aim_Move_Distance_Now += x; }
    void Aim_OJ_Active(bool _Check);
    void Aim_Color_Change(AIM_COLOR_STATE Aim_Color_State);
    static float ColorResult(float _Color) { return _Color / 255.0f; }
    void Auto_Shot_Button_Event();
    void Button_Down_Event(const std::string& Button_OJ_Name);
    void Button_Up_Event(const std::string& Button_OJ_Name);

    vq::Transform* Aim_Spot = nullptr;
    vq::Transform* Aim_UP = nullptr;
    vq::Transform* Aim_DOWN = nullptr;
    vq::Transform* Aim_LEFT = nullptr;
    vq::Transform* Aim_RIGHT = nullptr;
    vq::UiImage* Aim_Spot_Color = nullptr;
    vq::UiImage* Aim_UP_Color = nullptr;
    vq::UiImage* Aim_DOWN_Color = nullptr;
    vq::UiImage* Aim_LEFT_Color = nullptr;
    vq::UiImage* Aim_RIGHT_Color = nullptr;
    vq::GameObject* Bullet_Warning_Img_OJ = nullptr;
    vq::UiText* Bullet_Text = nullptr;
    vq::UiText* HP_Item_Count_Text = nullptr;
    vq::UiText* Grenade_Item_Count_Text = nullptr;
    vq::GameObject* Shot_Button_OJ = nullptr;
    vq::GameObject* Zoom_In_Out_Button_OJ = nullptr;
    vq::GameObject* Jump_Button_OJ = nullptr;
    vq::GameObject* Damage_Effect_OJ = nullptr;
    vq::GameObject* Auto_Shot_Check_Img_OJ = nullptr;
    vq::UiImage* Damage_Direction_Img = nullptr;
    vq::GameObject* Thumbs_OJ = nullptr;
    vq::GameObject* Key_Hints_OJ = nullptr;
    vq::Ref<PLAYER_Script> Player_Script;
    float Aim_Move_Distance_Now = 20;
    float Aim_Move_Distance_Target = 20;
    /// Time left of the marker's fade.
    float Damage_Direction_Time = 0;

private:
    vq::Routine Damage_Effect_Routine();
    void Damage_Direction_Operation();
    void Key_Hints_Operation();
    /// The screen rectangles an arrow keeps clear of, gathered once a frame.
    const std::vector<vq::ScreenRect>& Arrow_Obstacles() const;
    mutable std::vector<vq::ScreenRect> Obstacles;
    mutable long Obstacles_Frame = -1;
    void Key_Cap_Text(const char* Cap_Path, const std::string& Text);
};

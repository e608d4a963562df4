#pragma once
// Authored move, scale and rotate animations of one interface element. Each enabled channel is
// reset to its start value when the element is created or hidden, and plays toward its end
// value when the element shows (unless only code plays it). A channel that plays once names
// its easing curve in its ease field; a looping one names its loop kind there.
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

enum class Tween_Control : int { COMPONENT = 0, CODE = 1 };
enum class Tween_PlayType : int { ONCE = 0, LOOP = 1 };

class Tween_Effect_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Cancels running tweens and puts every enabled channel at its start value.
    void Start_Init();
    void Tween_Start();
    void Tween_Stop();
    /// Plays every enabled channel from where it is now.
    void Tween_Play();
    bool is_Tween() const;

    Tween_Control Control_Kind = Tween_Control::COMPONENT;

    bool Move_On = false;
    vq::Vec2 Move_Start_Pos{0, 0};
    vq::Vec2 Move_End_Pos{0, 0};
    float Move_Time = 1;
    Tween_PlayType Move_Play_Type = Tween_PlayType::ONCE;
    std::string Move_EaseType;

    bool Scale_On = false;
    vq::Vec2 Scale_Start_Size{1, 1};
    vq::Vec2 Scale_End_Size{1, 1};
    float Scale_Time = 1;
    Tween_PlayType Scale_Play_Type = Tween_PlayType::ONCE;
    std::string Scale_EaseType;

    bool Rotate_On = false;
    vq::Vec3 Rotate_Start_Angle{0, 0, 0};
    vq::Vec3 Rotate_End_Angle{0, 0, 0};
    float Rotate_Time = 1;
    Tween_PlayType Rotate_Play_Type = Tween_PlayType::ONCE;
    std::string Rotate_EaseType;
};

/*
 * Drives the position, scale and rotation of one object through the shared TweenSystem, using the
 * fields read in Load. Start_Init is the common reset, run on Awake, on hiding and on stopping.
 * Tween_Play sets no start value itself, so it relies on that reset having come first. Showing the
 * object plays the channels unless code has control; Tween_Start does reset and play together.
 */
#include "app/Tween_Effect_Script.h"

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "platform/tween/TweenSystem.h"

VQ_REGISTER_COMPONENT(Tween_Effect_Script);

namespace {

vq::Vec3 Flat(vq::Vec2 v) { return vq::Vec3{v.x, v.y, 0}; }

// The type may be written as a name or a number. A missing key, a name other than "LOOP" or a
// number other than 1 plays once.
Tween_PlayType Play_Type_Of(const vq::Json& fields, std::string_view key) {
    const vq::Json* value = fields.Find(key);
    if (!value) return Tween_PlayType::ONCE;
    if (value->IsString()) return value->AsString() == "LOOP" ? Tween_PlayType::LOOP : Tween_PlayType::ONCE;
    return value->AsInt() == 1 ? Tween_PlayType::LOOP : Tween_PlayType::ONCE;
}

// The same text is a loop kind or an easing curve depending on the type, so a looping channel
// keeps the default easing and a channel that plays once keeps the default loop setting.
vq::TweenOptions Options_Of(Tween_PlayType type, const std::string& easeOrLoop) {
    vq::TweenOptions options;
    if (easeOrLoop.empty()) {
        if (type == Tween_PlayType::LOOP) options.loop = vq::TweenLoop::Restart;
        return options;
    }
    if (type == Tween_PlayType::LOOP) {
        auto loop = vq::TweenLoopFromName(easeOrLoop);
        if (!loop) vq::log::Warning("Tween_Effect_Script: unknown loop kind " + easeOrLoop + ", restarting instead");
        // The name of the None kind would make a looping channel run only once, so it becomes
        // Restart as an unknown name does, but without the warning.
        options.loop = loop && *loop != vq::TweenLoop::None ? *loop : vq::TweenLoop::Restart;
    } else if (auto ease = vq::EaseFromName(easeOrLoop)) {
        options.ease = *ease;
    } else {
        vq::log::Warning("Tween_Effect_Script: unknown easing curve " + easeOrLoop);
    }
    return options;
}

}  // namespace

void Tween_Effect_Script::Load(const vq::Json& fields, const vq::LoadContext&) {
    const vq::Json* control = fields.Find("Control_Kind");
    // Without the key the control kind stays as it was.
    if (control) Control_Kind = (control->IsString() ? control->AsString() == "CODE" : control->AsInt() == 1) ? Tween_Control::CODE : Tween_Control::COMPONENT;

    Move_On = fields.Get("Move_On", Move_On);
    Move_Start_Pos = vq::LoadContext::ReadVec2(fields["Move_Start_Pos"], Move_Start_Pos);
    Move_End_Pos = vq::LoadContext::ReadVec2(fields["Move_End_Pos"], Move_End_Pos);
    Move_Time = static_cast<float>(fields.Get("Move_Time", static_cast<double>(Move_Time)));
    Move_Play_Type = Play_Type_Of(fields, "Move_Play_Type");
    // A missing ease text falls back to empty, not to the present value as the times and end
    // points do; Options_Of takes empty as the defaults.
    Move_EaseType = fields.Get("Move_EaseType", "");

    Scale_On = fields.Get("Scale_On", Scale_On);
    Scale_Start_Size = vq::LoadContext::ReadVec2(fields["Scale_Start_Size"], Scale_Start_Size);
    Scale_End_Size = vq::LoadContext::ReadVec2(fields["Scale_End_Size"], Scale_End_Size);
    Scale_Time = static_cast<float>(fields.Get("Scale_Time", static_cast<double>(Scale_Time)));
    Scale_Play_Type = Play_Type_Of(fields, "Scale_Play_Type");
    Scale_EaseType = fields.Get("Scale_EaseType", "");

    Rotate_On = fields.Get("Rotate_On", Rotate_On);
    Rotate_Start_Angle = vq::LoadContext::ReadVec3(fields["Rotate_Start_Angle"], Rotate_Start_Angle);
    Rotate_End_Angle = vq::LoadContext::ReadVec3(fields["Rotate_End_Angle"], Rotate_End_Angle);
    Rotate_Time = static_cast<float>(fields.Get("Rotate_Time", static_cast<double>(Rotate_Time)));
    Rotate_Play_Type = Play_Type_Of(fields, "Rotate_Play_Type");
    Rotate_EaseType = fields.Get("Rotate_EaseType", "");
}

void Tween_Effect_Script::Awake() { Start_Init(); }

void Tween_Effect_Script::OnEnable() {
    if (Control_Kind != Tween_Control::CODE) Tween_Play();
}

// Resetting while hidden lets the next OnEnable play from the start value instead of from where
// the last run broke off.
void Tween_Effect_Script::OnDisable() { Start_Init(); }

void Tween_Effect_Script::Start_Init() {
    vq::GameObject& object = gameObject();
    // Cancelling comes before the writes, or a tween still running could overwrite the start
    // values. It takes the whole object, not single channels.
    vq::TweenSystem::Instance().CancelAll(object);
    if (Move_On) vq::TweenSystem::Write(object, vq::TweenProperty::Position, Flat(Move_Start_Pos));
    if (Scale_On) vq::TweenSystem::Write(object, vq::TweenProperty::Scale, Flat(Scale_Start_Size));
    if (Rotate_On) vq::TweenSystem::Write(object, vq::TweenProperty::Rotation, Rotate_Start_Angle);
}

void Tween_Effect_Script::Tween_Start() {
    // Without the reset, a replay in mid-run would begin from the present value.
    Start_Init();
    Tween_Play();
}

void Tween_Effect_Script::Tween_Stop() { Start_Init(); }

void Tween_Effect_Script::Tween_Play() {
    vq::GameObject& object = gameObject();
    vq::TweenSystem& tweens = vq::TweenSystem::Instance();
    if (Move_On) tweens.To(object, vq::TweenProperty::Position, Flat(Move_End_Pos), Move_Time, Options_Of(Move_Play_Type, Move_EaseType));
    if (Scale_On) tweens.To(object, vq::TweenProperty::Scale, Flat(Scale_End_Size), Scale_Time, Options_Of(Scale_Play_Type, Scale_EaseType));
    if (Rotate_On) tweens.To(object, vq::TweenProperty::Rotation, Rotate_End_Angle, Rotate_Time, Options_Of(Rotate_Play_Type, Rotate_EaseType));
}

bool Tween_Effect_Script::is_Tween() const { return vq::TweenSystem::Instance().IsRunning(gameObject()); }

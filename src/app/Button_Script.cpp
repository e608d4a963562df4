/*
 * Turns pointer presses and releases into messages to a panel object, with an optional click sound
 * and shrink effect. Load reads the settings and Awake takes the object's name, which goes along
 * with each message so that one panel can tell its buttons apart. The pointer handlers set the
 * pressed flag, and Update reads it to ease the scale, so the animation runs apart from the
 * messages.
 */
#include "app/Button_Script.h"

#include <algorithm>

#include "app/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"

VQ_REGISTER_COMPONENT(Button_Script);

namespace {

// A missing value or an unknown name falls back to UP_EVENT, while numbers are clamped to the
// enum's range: 7 becomes NO_SOUND and -1 becomes UP_EVENT.
SOUND_BUTTON_TYPE Sound_Type_Of(const vq::Json* value) {
    if (!value) return SOUND_BUTTON_TYPE::UP_EVENT;
    if (value->IsString()) {
        const std::string& name = value->AsString();
        if (name == "DOWN_EVENT") return SOUND_BUTTON_TYPE::DOWN_EVENT;
        if (name == "NO_SOUND") return SOUND_BUTTON_TYPE::NO_SOUND;
        return SOUND_BUTTON_TYPE::UP_EVENT;
    }
    return static_cast<SOUND_BUTTON_TYPE>(std::clamp<std::int64_t>(value->AsInt(), 0, 2));
}

}  // namespace

void Button_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Panel_Transform = context.Object(fields, "Panel_Transform");
    Sound_Button_Type = Sound_Type_Of(fields.Find("Sound_Button_Type"));
    Sound_Index = fields.Get("Sound_Index", Sound_Index);
    Button_Down_Ani_Use = fields.Get("Button_Down_Ani_Use", Button_Down_Ani_Use);
}

void Button_Script::Awake() { Transform_Name = gameObject().name(); }

void Button_Script::Update() {
    if (!Button_Down_Ani_Use) return;
    float target = Pointer_Down_Check ? Pressed_Scale : 1.0f;
    // At 60 frames per second t is 0.25, so a press moves the scale from 1 to 0.925 in the first
    // frame. The cap at 1 stops a long frame from overshooting the target.
    float t = std::min(1.0f, Scale_Speed * vq::Time::deltaTime());
    transform().SetLocalScale(vq::Lerp(transform().localScale(), vq::Vec3{target, target, target}, t));
}

void Button_Script::OnPointerDown(const vq::PointerEvent&) {
    Pointer_Down_Check = true;
    Tell_Panel("Button_Down_Event");
    if (Sound_Button_Type == SOUND_BUTTON_TYPE::DOWN_EVENT) Click_Sound();
}

void Button_Script::OnPointerUp(const vq::PointerEvent& e) {
    // Cleared before the drag check, so the button grows back after either kind of release.
    Pointer_Down_Check = false;
    if (e.dragging) {
        // A drag is no tap, but a button held down (fire, knife) must still learn it was let go.
        Tell_Panel("Button_Cancel_Event");
        return;
    }
    Tell_Panel("Button_Up_Event");
    if (Sound_Button_Type == SOUND_BUTTON_TYPE::UP_EVENT) Click_Sound();
}

void Button_Script::Tell_Panel(const char* event) const {
    if (!Panel_Transform) {
        vq::log::Warning("Button_Script: " + Transform_Name + " has no panel to tell of " + event);
        return;
    }
    Panel_Transform->SendMessage(event, vq::Json(Transform_Name));
}

void Button_Script::Click_Sound() const {
    SoundManager& sound = SoundManager::i();
    sound.Sound_One_Play(sound.Audio_Source_Effect, Sound_Index);
}

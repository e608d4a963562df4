#include "services/ads/TEST_AD_Button_Script.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"

VQ_REGISTER_COMPONENT(TEST_AD_Button_Script);

void TEST_AD_Button_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Panel_Transform = context.Object(fields, "Panel_Transform");
    Button_Down_Ani_Use = fields.Get("Button_Down_Ani_Use", Button_Down_Ani_Use);
}

void TEST_AD_Button_Script::Awake() { Transform_Name = gameObject().name(); }

void TEST_AD_Button_Script::Update() {
    if (!Button_Down_Ani_Use) return;
    const float target = Pointer_Down_Check ? Pressed_Scale : 1.0f;
    const float t = std::min(1.0f, Scale_Speed * vq::Time::deltaTime());
    transform().SetLocalScale(vq::Lerp(transform().localScale(), vq::Vec3{target, target, target}, t));
}

void TEST_AD_Button_Script::OnPointerDown(const vq::PointerEvent&) {
    Pointer_Down_Check = true;
    Tell_Panel("Button_Down_Event");
}

void TEST_AD_Button_Script::OnPointerUp(const vq::PointerEvent& e) {
    Pointer_Down_Check = false;
    if (!e.dragging) Tell_Panel("Button_Up_Event");
}

void TEST_AD_Button_Script::Tell_Panel(const char* event) const {
    if (!Panel_Transform) {
        vq::log::Warning("TEST_AD_Button_Script: " + Transform_Name + " has no panel to tell of " + event);
        return;
    }
    Panel_Transform->SendMessage(event, vq::Json(Transform_Name));
}

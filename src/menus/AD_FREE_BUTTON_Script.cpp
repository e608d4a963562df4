/*
 * Sends messages to a panel object from pointer events: Load finds the panel, Awake takes the
 * object's name, and the two pointer handlers pass that name along.
 */
#include "menus/AD_FREE_BUTTON_Script.h"

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"

VQ_REGISTER_COMPONENT(AD_FREE_BUTTON_Script);

void AD_FREE_BUTTON_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Panel_Transform = context.Object(fields, "Panel_Transform");
}

// Copied once: renaming the object later has no effect here.
void AD_FREE_BUTTON_Script::Awake() { Transform_Name = gameObject().name(); }

void AD_FREE_BUTTON_Script::OnPointerDown(const vq::PointerEvent&) {
    if (Panel_Transform) Panel_Transform->SendMessage("Button_Down_Event", vq::Json(Transform_Name));
    else vq::log::Warning("AD_FREE_BUTTON_Script: " + Transform_Name + " has no panel to tell");
}

void AD_FREE_BUTTON_Script::OnPointerUp(const vq::PointerEvent& e) {
    // A missing panel was already logged on the press.
    if (e.dragging || !Panel_Transform) return;
    Panel_Transform->SendMessage("Button_Up_Event", vq::Json(Transform_Name));
}

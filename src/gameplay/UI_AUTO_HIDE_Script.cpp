/*
 * Enabling the component starts a routine that waits and then switches off its own object.
 */
#include "gameplay/UI_AUTO_HIDE_Script.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

VQ_REGISTER_COMPONENT(UI_AUTO_HIDE_Script);

// Without the field, the default of one second stays.
void UI_AUTO_HIDE_Script::Load(const vq::Json& fields, const vq::LoadContext&) { Hide_Seconds = fields.Get("Hide_Seconds", Hide_Seconds); }

void UI_AUTO_HIDE_Script::OnEnable() { StartRoutine(Hide_Routine()); }

vq::Routine UI_AUTO_HIDE_Script::Hide_Routine() {
    co_await vq::WaitSeconds(Hide_Seconds);
    gameObject().SetActive(false);
}

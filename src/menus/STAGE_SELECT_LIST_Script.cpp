/*
 * Holds the references of one list entry and has no display logic; the stage select uses them to
 * set number, marks and pulse.
 */
#include "menus/STAGE_SELECT_LIST_Script.h"

#include "app/Tween_Effect_Script.h"
#include "menus/MENU_UI.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiText.h"

VQ_REGISTER_COMPONENT(STAGE_SELECT_LIST_Script);

void STAGE_SELECT_LIST_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Star_Img_OJ = context.Object(fields, "Star_Img_OJ");
    Unlock_Img = context.Object(fields, "Unlock_Img");
    Lock_Img = context.Object(fields, "Lock_Img");
    Stage_Num_Text = context.Component<vq::UiText>(fields, "Stage_Num_Text");
}

// The tween comes from the entry's own object, not from an authored field, and may be null, which
// the stage select checks before use.
void STAGE_SELECT_LIST_Script::Awake() { New_Stage_Tween = gameObject().GetComponent<Tween_Effect_Script>(); }

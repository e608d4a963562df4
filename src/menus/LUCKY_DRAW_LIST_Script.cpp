/*
 * Binds one roulette slot to its highlight object, which the lucky-draw panel shows and hides.
 */
#include "menus/LUCKY_DRAW_LIST_Script.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/LoadContext.h"

VQ_REGISTER_COMPONENT(LUCKY_DRAW_LIST_Script);

void LUCKY_DRAW_LIST_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Select_Img = context.Object(fields, "Select_Img");
}

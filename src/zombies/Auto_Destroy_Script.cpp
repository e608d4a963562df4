/*
 * Schedules the removal of its own object in Start, using the delay from the fields or 5 seconds
 * when none is given.
 */
#include "zombies/Auto_Destroy_Script.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

VQ_REGISTER_COMPONENT(Auto_Destroy_Script);

void Auto_Destroy_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Component::Load(fields, context);
    Auto_Destroy_Time = fields.Get("Auto_Destroy_Time", Auto_Destroy_Time);
}

void Auto_Destroy_Script::Start() { gameObject().world().Destroy(&gameObject(), Auto_Destroy_Time); }

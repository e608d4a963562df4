/*
 * Finds the image to spin, keeps it turning each frame, and removes the whole panel when asked.
 * The hub's Loading_Rotate creates the panel and calls Panel_Destroy.
 */
#include "app/LOADING_Script.h"

#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/World.h"

VQ_REGISTER_COMPONENT(LOADING_Script);

void LOADING_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Loading_Img = context.Object(fields, "Loading_Img");
}

// The last sibling is drawn after the others, so the spinner covers them.
void LOADING_Script::Start() { transform().SetAsLastSibling(); }

void LOADING_Script::Update() {
    // Real time: a paused game still shows that it waits.
    if (Loading_Img) Loading_Img->transform().Rotate(vq::Vec3{0, 0, Turn_Degrees_Per_Second * vq::Time::unscaledDeltaTime()});
}

void LOADING_Script::Panel_Destroy() { vq::World::Main().Destroy(&gameObject()); }

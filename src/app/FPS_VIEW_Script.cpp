/*
 * Counts its own updates and sums their real time; once the sum reaches a second it writes the
 * count and starts over.
 */
#include "app/FPS_VIEW_Script.h"

#include <cstdio>
#include <string>

#include "platform/components/RenderSystem.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "platform/ui/UiText.h"

VQ_REGISTER_COMPONENT(FPS_VIEW_Script);

void FPS_VIEW_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    vq::GameObject* text = context.Object(fields, "Fps_Text");
    Fps_Text = text ? text->GetComponent<vq::UiText>() : nullptr;
}

void FPS_VIEW_Script::Update() {
    ++Fps_Count;
    // Unscaled time keeps the figure right when the game is slowed or paused.
    Fps_Time += vq::Time::unscaledDeltaTime();
    if (Fps_Time < 1.0f) return;
    std::string text = "Fps : " + std::to_string(Fps_Count);
    // Drawn in a window, the read-out also tells the memory the textures hold.
    if (vq::RenderSystem& render = vq::RenderSystem::Instance(); !render.headless()) {
        char memory[32];
        // Dividing by 1 << 20 turns bytes into units of 1,048,576, so 3,145,728 bytes show as 3.0.
        std::snprintf(memory, sizeof memory, "  Tex %.1f MB", double(render.renderer().Stats().textureBytes) / (1 << 20));
        text += memory;
    }
    if (Fps_Text) Fps_Text->SetText(text);
    // The part beyond one second is dropped, not carried into the next count.
    Fps_Time = 0;
    Fps_Count = 0;
}

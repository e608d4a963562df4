#include "app/FPS_VIEW_Script.h"

#include <string>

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
    Fps_Time += vq::Time::unscaledDeltaTime();
    if (Fps_Time < 1.0f) return;
    if (Fps_Text) Fps_Text->SetText("Fps : " + std::to_string(Fps_Count));
    Fps_Time = 0;
    Fps_Count = 0;
}

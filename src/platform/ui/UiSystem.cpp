#include "platform/ui/UiSystem.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace vq {

// Registered here rather than beside each type: the engine is a static library, and only the
// object files something refers to are linked; every program with an interface refers to this one.
VQ_REGISTER_COMPONENT(Canvas);
VQ_REGISTER_COMPONENT(EventSystem);
VQ_REGISTER_COMPONENT(UiRect);
VQ_REGISTER_COMPONENT(UiImage);
VQ_REGISTER_COMPONENT(UiText);
VQ_REGISTER_COMPONENT(UiButton);
VQ_REGISTER_COMPONENT(UiSlider);

UiSystem& UiSystem::Instance() {
    static UiSystem system;
    return system;
}

const std::vector<UiNode>& UiSystem::LayOut() {
    UiLayout::Collect(World::Main(), nodes_);
    return nodes_;
}

void UiSystem::BeginFrame(float) { pointers_.Process(LayOut(), static_cast<float>(dragThreshold())); }

void UiSystem::AfterLateUpdate(float) { drawList_.Build(LayOut()); }

void UiSystem::SetSpriteResolver(UiSpriteResolver* resolver) {
    resolver_ = resolver;
    ++resolverGeneration_;
}

int UiSystem::dragThreshold() const {
    if (!eventSystem_ || !eventSystem_->isActiveAndEnabled()) eventSystem_ = World::Main().FindObjectOfType<EventSystem>();
    const EventSystem* events = eventSystem_.Get();
    return events && events->isActiveAndEnabled() ? events->pixelDragThreshold() : EventSystem::kDefaultDragThreshold;
}

}  // namespace vq

#pragma once
// The user interface's part of every frame. The frame loop must add it (Engine::AddSystem):
//   BeginFrame       lays the interface out and hands this frame's touches to its elements
//                    (after Input::BeginFrame, before any component's update);
//   AfterLateUpdate  builds the frame's draw list, after every update, tween and late update;
//                    the renderer reads drawList() in its Render.
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiPointerInput.h"

namespace vq {

class EventSystem;
class UiSpriteResolver;

class UiSystem : public EngineSystem {
public:
    static UiSystem& Instance();

    void BeginFrame(float dt) override;
    void AfterLateUpdate(float dt) override;
    void Shutdown() override { pointers_.Clear(); }

    const ui::DrawList& drawList() const { return drawList_; }

    /// The renderer hands itself in here; null goes back to no pictures.
    void SetSpriteResolver(UiSpriteResolver* resolver);
    UiSpriteResolver* spriteResolver() const { return resolver_; }
    /// Grows with every SetSpriteResolver, so that images resolve their sprites again.
    unsigned spriteResolverGeneration() const { return resolverGeneration_; }

    /// The active scene's drag threshold in pixels (its EventSystem's, else the default).
    int dragThreshold() const;

    /// Lays the world's interface out now and returns it, back to front.
    const std::vector<UiNode>& LayOut();
    UiPointerInput& pointers() { return pointers_; }

private:
    UiSystem() = default;
    std::vector<UiNode> nodes_;
    ui::DrawList drawList_;
    UiPointerInput pointers_;
    mutable Ref<EventSystem> eventSystem_;  // the scene's, found again when it goes
    UiSpriteResolver* resolver_ = nullptr;
    unsigned resolverGeneration_ = 1;
};

}  // namespace vq

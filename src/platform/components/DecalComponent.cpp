/*
 * Reads a decal's look in Load, then at Start adds the object's pose and layer and the random
 * size, turn and frame, and hands the finished stamp to the renderer's decal set.
 */
#include "platform/components/DecalComponent.h"

#include "platform/components/RenderSystem.h"
#include "platform/components/SpriteSheetField.h"
#include "platform/core/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"

namespace vq {

static const bool kRegistered = ComponentRegistry::Register("Decal", [] { return std::make_unique<DecalComponent>(); });

void DecalComponent::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    stamp_.sheet = LoadSpriteSheet(f);
    const Json& size = f["size"];
    if (size.IsArray() && size.AsArray().size() == 2) {
        sizeLow_ = size.AsArray()[0].AsFloat(sizeLow_);
        // An unreadable second number falls back to the first, so the range collapses to one size.
        sizeHigh_ = size.AsArray()[1].AsFloat(sizeLow_);
    } else {
        sizeLow_ = sizeHigh_ = f.Get("size", sizeLow_);
    }
    stamp_.color = LoadContext::ReadColor(f["color"], stamp_.color);
    stamp_.lifetime = f.Get("lifetime", stamp_.lifetime);
    stamp_.fadeSeconds = f.Get("fade", stamp_.fadeSeconds);
}

void DecalComponent::Start() {
    Random& random = Random::Shared();
    stamp_.point = transform().position();
    stamp_.normal = transform().up();
    // Ordering the bounds lets the scene give them either way round: [0.11, 0.08] still draws
    // between 0.08 and 0.11.
    stamp_.size = random.Range(std::min(sizeLow_, sizeHigh_), std::max(sizeLow_, sizeHigh_));
    stamp_.turnDegrees = random.Range(0.0f, 360.0f);
    stamp_.frame = random.Range(0, stamp_.sheet.count);
    stamp_.layer = gameObject().layer();
    RenderSystem::Instance().renderer().Decals().Stamp(stamp_);
}

}  // namespace vq

#pragma once
// Which of the 32 layers touch which: symmetric, every pair on by default.
#include <array>

#include "platform/physics/PhysicsTypes.h"

namespace vq {

class LayerMatrix {
public:
    LayerMatrix() { rows_.fill(kAllLayers); }

    /// Layers outside 0..31 never collide.
    bool Collides(int a, int b) const { return Valid(a) && Valid(b) && (rows_[a] & LayerBit(b)) != 0; }
    void Set(int a, int b, bool collide) {
        if (!Valid(a) || !Valid(b)) return;
        if (collide) {
            rows_[a] |= LayerBit(b);
            rows_[b] |= LayerBit(a);
        } else {
            rows_[a] &= ~LayerBit(b);
            rows_[b] &= ~LayerBit(a);
        }
    }
    /// The layers that `layer` touches.
    LayerMask Row(int layer) const { return Valid(layer) ? rows_[layer] : 0; }
    static constexpr bool Valid(int layer) { return layer >= 0 && layer < kLayerCount; }

    bool operator==(const LayerMatrix&) const = default;

private:
    std::array<LayerMask, kLayerCount> rows_{};
};

}  // namespace vq

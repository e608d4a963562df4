#pragma once
// How a surface looks: a colour, an optional texture, lit or glowing, opaque or blended.
#include <cstdint>

#include "platform/core/Math.h"

namespace vq {

/// A texture the renderer holds; 0 is none.
struct TextureHandle {
    std::uint32_t id = 0;
    constexpr explicit operator bool() const { return id != 0; }
    constexpr bool operator==(const TextureHandle&) const = default;
};

enum class BlendMode : std::uint8_t {
    Opaque,
    Alpha,     // colour.a mixes with what is behind (smoke, glass)
    Additive,  // adds light (muzzle flash, sparks)
};

struct Material {
    Color color = Color::White();
    TextureHandle texture;
    bool unlit = false;  // emissive: the colour as it is, no light and no shade
    BlendMode blend = BlendMode::Opaque;
    constexpr bool operator==(const Material&) const = default;

    static constexpr Material Lit(Color color) { return {color, {}, false, BlendMode::Opaque}; }
    static constexpr Material Unlit(Color color) { return {color, {}, true, BlendMode::Opaque}; }
    static constexpr Material Blended(Color color, BlendMode blend) { return {color, {}, true, blend}; }
};

}  // namespace vq

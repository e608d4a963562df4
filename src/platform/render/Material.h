#pragma once
// How a surface looks: a colour and an optional albedo texture, lit or glowing, opaque or blended;
// a glow of its own (emissive colour and texture) and light baked into a lightmap (read through
// the mesh's second uv set). Colours are as people pick them (sRGB); textures too.
#include <cstdint>

#include "platform/core/Math.h"

namespace vq {

/// A texture the renderer holds; 0 is none.
struct TextureHandle {
    std::uint32_t id = 0;
    constexpr explicit operator bool() const { return id != 0; }
    constexpr bool operator==(const TextureHandle&) const = default;
};

/// What a picture is for: interface art is drawn pixel for pixel as it is; a surface's colours
/// (albedo, glow) and baked light (lightmaps) are sRGB, mipmapped, repeated and filtered along
/// slants, and only surfaces follow the renderer's texture detail; effect sheets (particles,
/// decals) are mipmapped and blended in the screen's units, as they are.
enum class TextureUse : std::uint8_t { Interface, Surface, Lightmap, Effect };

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
    Color emissive = Color::Black();  // light of its own, added to the lit colour
    TextureHandle emissiveTexture;    // multiplies `emissive`
    TextureHandle lightmap;           // the light reaching it, baked: replaces ambient and key light
    constexpr bool operator==(const Material&) const = default;

    static constexpr Material Lit(Color color) { return Make(color, false, BlendMode::Opaque); }
    static constexpr Material Unlit(Color color) { return Make(color, true, BlendMode::Opaque); }
    static constexpr Material Blended(Color color, BlendMode blend) { return Make(color, true, blend); }

private:
    static constexpr Material Make(Color color, bool unlit, BlendMode blend) {
        Material m;
        m.color = color;
        m.unlit = unlit;
        m.blend = blend;
        return m;
    }
};

}  // namespace vq

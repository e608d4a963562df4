#pragma once
// How the user interface finds pictures: the renderer, which loads the atlases, answers it.
// Without one (headless runs) every sprite is unknown and images draw as plain tinted rectangles.
#include <string_view>

#include "platform/core/Math.h"

namespace vq {

class UiSpriteResolver {
public:
    virtual ~UiSpriteResolver() = default;
    /// An id for sprite `spriteName` of the atlas at resource path `atlasPath` ("100_Image/UI"),
    /// or -1 when there is no such sprite.
    virtual int Resolve(std::string_view atlasPath, std::string_view spriteName) = 0;
    /// A resolved sprite's size in pixels.
    virtual Vec2 Size(int spriteId) const = 0;
};

}  // namespace vq

#pragma once
// A picture cut into a grid of equal frames (columns x rows, counted left to right, top to
// bottom), of which an effect uses a run: `count` frames from `first`. Particles pick one at
// random or play them over their life; decals pick one at random.
#include "platform/render/Camera.h"
#include "platform/render/Material.h"

namespace vq {

struct SpriteSheet {
    TextureHandle texture;  // none: a soft round dot
    int columns = 1, rows = 1;
    int first = 0, count = 1;

    /// The run kept within the grid (at least one frame).
    SpriteSheet Checked() const;
    /// The frame `index` of the run (wrapped into it) as a texture rectangle, v from the top.
    Rect FrameRect(int index) const;
    /// The frame shown at `lifeFraction` (0 to 1) of a life that plays the run once.
    int FrameAtLife(float lifeFraction) const;
};

}  // namespace vq

/*
 * Works out which cell of a picture grid to draw: FrameRect and FrameAtLife both start from
 * Checked, so a zero or oversized setting still gives a frame.
 */
#include "platform/render/SpriteSheet.h"

#include <algorithm>

namespace vq {

SpriteSheet SpriteSheet::Checked() const {
    SpriteSheet s = *this;
    s.columns = std::max(1, columns);
    s.rows = std::max(1, rows);
    const int cells = s.columns * s.rows;
    s.first = std::clamp(first, 0, cells - 1);
    s.count = std::clamp(count, 1, cells - s.first);
    return s;
}

Rect SpriteSheet::FrameRect(int index) const {
    const SpriteSheet s = Checked();
    // Adding count before the second remainder brings negatives in: index -1 of 3 gives frame 2.
    const int cell = s.first + ((index % s.count) + s.count) % s.count;
    const float w = 1.0f / float(s.columns), h = 1.0f / float(s.rows);
    return {float(cell % s.columns) * w, float(cell / s.columns) * h, w, h};
}

int SpriteSheet::FrameAtLife(float lifeFraction) const {
    const SpriteSheet s = Checked();
    return std::min(s.count - 1, static_cast<int>(Clamp01(lifeFraction) * float(s.count)));
}

}  // namespace vq

#pragma once
// Places rectangles on shelves, tallest first, with a transparent gap around each so that
// filtering never mixes neighbouring sprites.
#include <vector>

namespace ui_atlas {

struct PackedRect {
    int x = 0, y = 0;
};

struct Packing {
    int width = 0, height = 0;
    std::vector<PackedRect> places;  // in the order of the sizes given
};

struct Size {
    int width = 0, height = 0;
};

Packing PackRects(const std::vector<Size>& sizes, int gap);

}  // namespace ui_atlas

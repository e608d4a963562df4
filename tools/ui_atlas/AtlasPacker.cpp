/*
 * Picks a sheet width from the padded area of all sprites, then fills rows from the left and lets
 * the height follow from the rows used. Sizes are visited through a sorted index list, so each
 * place is stored at its input's own index.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ui_atlas {

Packing PackRects(const std::vector<Size>& sizes, int gap) {
    Packing packing;
    packing.places.resize(sizes.size());
    if (sizes.empty()) return packing;

    double area = 0;
    int widest = 0;
    for (const Size& s : sizes) {
        area += static_cast<double>(s.width + gap) * (s.height + gap);
        widest = std::max(widest, s.width + 2 * gap);
    }
    // A roughly square sheet, a power of two wide, never narrower than the widest sprite.
    int width = 64;
    while (width < widest || static_cast<double>(width) * width < area * 1.3) width *= 2;

    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].height > sizes[b].height;
    });

    int x = gap, y = gap, shelfHeight = 0;
    for (std::size_t i : order) {
        const Size& s = sizes[i];
        // A sprite that starts a new row fits, because the width is at least its own width plus
        // two gaps.
        if (x + s.width + gap > width) {
            x = gap;
            y += shelfHeight + gap;
            shelfHeight = 0;
        }
        packing.places[i] = {x, y};
        x += s.width + gap;
        shelfHeight = std::max(shelfHeight, s.height);
    }
    packing.width = width;
    packing.height = y + shelfHeight + gap;
    return packing;
}

}  // namespace ui_atlas

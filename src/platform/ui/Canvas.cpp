/*
 * Keeps a list of the enabled canvases and works out how screen pixels relate to reference units.
 * Enabling appends a canvas to the list; disabling or destroying it takes it out. The size in
 * reference units is the screen's size divided by the scale factor.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"
#include "platform/scene/LoadContext.h"

namespace vq {

// Never destroyed: the world frees its canvases at exit, possibly after the other statics.
std::vector<Canvas*>& Canvas::Registry() {
    static auto* canvases = new std::vector<Canvas*>;
    return *canvases;
}

const std::vector<Canvas*>& Canvas::Enabled() { return Registry(); }

void Canvas::OnEnable() {
    // Removing first avoids a duplicate entry and moves a re-enabled canvas to the end.
    Unlist();
    Registry().push_back(this);
}

void Canvas::OnDisable() { Unlist(); }

Canvas::~Canvas() { Unlist(); }

void Canvas::Unlist() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

float Canvas::scaleFactor() const {
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || Screen::width() <= 0 || Screen::height() <= 0)
        return 1.0f;
    float byWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution_.x);
    float byHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution_.y);
    // For 1280x720 on a 2400x1080 screen the ratios are 1.875 and 1.5; blending their logarithms
    // at 0.5 gives about 1.68, their geometric mean.
    return std::exp2(Lerp(byWidth, byHeight, match_));
}

Vec2 Canvas::size() const {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

void Canvas::Load(const Json& fields, const LoadContext& context) {
    Component::Load(fields, context);
    referenceResolution_ = LoadContext::ReadVec2(fields["referenceResolution"], referenceResolution_);
    // Goes through the setter, which clamps to 0..1.
    SetMatchWidthOrHeight(fields.Get("matchWidthOrHeight", match_));
    sortOrder_ = fields.Get("sortOrder", sortOrder_);
}

}  // namespace vq

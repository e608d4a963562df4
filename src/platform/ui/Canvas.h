#pragma once
// The root of a user interface: it covers the whole screen and scales its elements from a
// reference resolution, matching the screen's width, its height, or a blend of the two, so that
// panels authored at 1280x720 keep their look at 2400x1080. Canvases with a higher sort order
// are drawn over (and take touches before) lower ones; of equal ones, the one enabled last.
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace vq {

class Canvas : public Component {
public:
    ~Canvas() override;
    /// Every enabled canvas on an active object, in the order they were enabled.
    static const std::vector<Canvas*>& Enabled();

    Vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 resolution) { referenceResolution_ = resolution; }
    /// 0 scales by the width, 1 by the height, between them a logarithmic blend.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = Clamp01(match); }
    int sortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }

    /// Pixels per reference unit on the current screen.
    float scaleFactor() const;
    /// The screen's size in reference units.
    Vec2 size() const;

    void Load(const Json& fields, const LoadContext& context) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Canvas*>& Registry();
    void Unlist();

    Vec2 referenceResolution_{1280, 720};
    // Landscape phones differ in width far more than in height: keep the height.
    float match_ = 1.0f;
    int sortOrder_ = 0;
};

}  // namespace vq

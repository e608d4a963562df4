#pragma once
// The scene's touch settings: how far, in pixels, a pointer must move after going down before
// its press counts as a drag. Each scene has an object named "EventSystem" carrying one; without
// any, the threshold is kDefaultDragThreshold.
#include "platform/scene/Component.h"

namespace vq {

class EventSystem : public Component {
public:
    static constexpr int kDefaultDragThreshold = 10;

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }

    void Load(const Json& fields, const LoadContext& context) override;

private:
    int pixelDragThreshold_ = kDefaultDragThreshold;
};

}  // namespace vq

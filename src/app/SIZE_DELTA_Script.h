#pragma once
// Re-seats its object on the screen canvas, as the hub places panels: under "Canvas", at the
// origin, unscaled, with its own size.
#include "platform/scene/Component.h"

class SIZE_DELTA_Script : public vq::Component {
public:
    void Start() override;
};

#pragma once
// The sound of a bullet striking the open map's walls, played once from where it struck by
// the object's own source (a bullet mark's).
//   {"type": "IMPACT_SOUND_Script"}
#include "platform/scene/Component.h"

class IMPACT_SOUND_Script : public vq::Component {
public:
    void Start() override;
};

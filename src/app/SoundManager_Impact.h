#pragma once
// The sound of a bullet striking, played once from where it struck by the object's own source
// (a bullet hole's): of the thing's own material when it says ("metal", "wood"), else of the
// open map's walls.
//   {"type": "IMPACT_SOUND_Script", "Surface": "metal"}
#include <string>

#include "platform/scene/Component.h"

class IMPACT_SOUND_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Start() override;
    std::string Surface;  // empty: the map's walls
};

#pragma once
// Plays one of a list of particle systems when an animation event asks for it by number
// (clip event handler "Particle_Play" with an integer argument).
//   {"type": "Particle_Event", "Parent_Particle_OJ": ["Spit_Fx", "Drool_Fx"]}
#include <vector>

#include "platform/scene/Component.h"

namespace vq {
class ParticleEmitter;
}

class Particle_Event : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;

    void Particle_Play(int Particle_Index);

    std::vector<vq::ParticleEmitter*> Parent_Particle_OJ;
};

#pragma once
// Particle bursts from a scene object ("ParticleSystem" in scene files): blood, sparks, smoke.
// Simulated every frame, with or without a window; Play() also plays the emitters below it.
//   {"type": "ParticleSystem", "count": 20, "lifetime": 0.6, "speed": 4, "spread": 30,
//    "startSize": 0.12, "endSize": 0.04, "startColor": [..], "endColor": [..], "gravity": 9.81,
//    "blend": "alpha" | "additive", "playOnAwake": true}
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace vq {

class ParticleEmitter : public Component {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Emits one burst along the object's forward direction, here and in every child emitter.
    void Play(bool withChildren = true);
    void Emit(int count);
    void Stop() { system_.Clear(); }
    bool IsAlive() const { return system_.AliveCount() > 0; }
    const ParticleSystem& system() const { return system_; }
    ParticleBurst burst;

private:
    friend class RenderSystem;
    ParticleSystem system_{256};
    bool playOnAwake_ = false;
};

}  // namespace vq

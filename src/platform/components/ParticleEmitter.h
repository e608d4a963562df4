#pragma once
// Particle bursts from a scene object ("ParticleSystem" in scene files): blood, sparks, smoke,
// fire, muzzle flashes. Simulated every frame, with or without a window; Play() also plays the
// emitters below it.
//   {"type": "ParticleSystem", "count": 20, "lifetime": 0.6, "speed": 4, "spread": 30,
//    "startSize": 0.12, "endSize": 0.04, "startColor": [..], "endColor": [..], "gravity": 9.81,
//    "spin": 0, "blend": "alpha" | "additive", "playOnAwake": true, "playOnEnable": false,
//    "space": "world" | "local",
//    "texture": "6_Effect_Prefab/Textures/smoke", "frames": [columns, rows],
//    "firstFrame": 0, "frameCount": 16, "frameMode": "random" | "life", "stretch": 0}
// Without "texture" particles are soft dots. "frameMode" "random" gives each particle one frame
// of the run (and a random turn), "life" plays the run over each particle's life. "stretch" > 0
// draws them along their flight (sparks), as long as the way flown in that many seconds.
// "space": "local" particles move with the object (a muzzle flash on a moving gun).
// "playOnEnable" bursts each time the object is shown.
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
    /// Where the particles' positions are measured from: the world, or the object.
    Mat4 SpaceToWorld() const;
    ParticleBurst burst;

private:
    friend class RenderSystem;
    ParticleSystem system_{256};
    bool playOnAwake_ = false;
    bool playOnEnable_ = false;
    bool local_ = false;
};

}  // namespace vq

#pragma once
// Particle bursts simulated on the CPU (blood, sparks, smoke); the renderer draws them as
// camera-facing quads. Runs the same with or without a window.
#include <cstddef>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"

namespace vq {

struct ParticleBurst {
    int count = 20;
    float lifetime = 0.6f;        // seconds; each particle lives 75..100 % of it
    float speed = 4.0f;           // units per second; each particle 50..100 % of it
    float spreadDegrees = 30.0f;  // half-angle of the cone around the burst direction; 180 is all round
    float startSize = 0.12f, endSize = 0.04f;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float gravity = 9.81f;        // downward acceleration
};

struct Particle {
    Vec3 position, velocity;
    float age = 0, lifetime = 1;
    float startSize = 0, endSize = 0;
    float gravity = 0;
    Color startColor, endColor;

    float LifeFraction() const { return lifetime > 0 ? Clamp01(age / lifetime) : 1.0f; }
    float Size() const { return Lerp(startSize, endSize, LifeFraction()); }
    Color CurrentColor() const;
};

class ParticleSystem {
public:
    /// At most `capacity` particles live at once; a burst beyond that is cut short.
    explicit ParticleSystem(std::size_t capacity = 1024, BlendMode blend = BlendMode::Alpha);

    void Emit(const ParticleBurst& burst, Vec3 origin, Vec3 direction, Random& random);
    /// Moves every particle and removes those whose life is over.
    void Update(float deltaSeconds);
    void Clear() { particles_.clear(); }

    const std::vector<Particle>& Particles() const { return particles_; }
    std::size_t AliveCount() const { return particles_.size(); }
    BlendMode Blend() const { return blend_; }

private:
    std::vector<Particle> particles_;
    std::size_t capacity_;
    BlendMode blend_;
};

}  // namespace vq

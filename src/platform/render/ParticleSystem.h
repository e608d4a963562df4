#pragma once
// Particle bursts simulated on the CPU (blood, sparks, smoke, fire, muzzle flashes); the renderer
// draws them as camera-facing quads, textured by a sprite sheet's frames or as soft dots, turned
// by their spin or stretched along their flight. Runs the same with or without a window.
#include <cstddef>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteSheet.h"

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
    float spinDegrees = 0;        // each particle turns at up to this many degrees a second, either way
};

/// How a system's particles look: their sheet, how frames are picked, and streaks.
struct ParticleLook {
    enum class Frames : std::uint8_t {
        Random,  // each particle keeps one frame of the run, picked when it is emitted
        OverLife,  // each particle plays the run once over its life
    };
    SpriteSheet sheet;
    Frames frames = Frames::Random;
    float stretch = 0;  // > 0: drawn along the flight, as long as the way flown in this many seconds
    BlendMode blend = BlendMode::Alpha;
};

struct Particle {
    Vec3 position, velocity;
    float age = 0, lifetime = 1;
    float startSize = 0, endSize = 0;
    float gravity = 0;
    Color startColor, endColor;
    float rotation = 0, spin = 0;  // radians, radians a second
    int frame = 0;                 // in the sheet's run, for randomly picked frames

    float LifeFraction() const { return lifetime > 0 ? Clamp01(age / lifetime) : 1.0f; }
    float Size() const { return Lerp(startSize, endSize, LifeFraction()); }
    Color CurrentColor() const;
};

class ParticleSystem {
public:
    /// At most `capacity` particles live at once; a burst beyond that is cut short.
    explicit ParticleSystem(std::size_t capacity = 1024, ParticleLook look = {});

    void Emit(const ParticleBurst& burst, Vec3 origin, Vec3 direction, Random& random);
    /// Moves every particle and removes those whose life is over.
    void Update(float deltaSeconds);
    void Clear() { particles_.clear(); }

    const std::vector<Particle>& Particles() const { return particles_; }
    std::size_t AliveCount() const { return particles_.size(); }
    const ParticleLook& Look() const { return look_; }
    BlendMode Blend() const { return look_.blend; }
    /// The sheet's frame a particle shows now, as a texture rectangle.
    Rect FrameOf(const Particle& particle) const;

private:
    std::vector<Particle> particles_;
    std::size_t capacity_;
    ParticleLook look_;
};

}  // namespace vq

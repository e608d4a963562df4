/*
 * Keeps a bounded list of live particles: a burst appends to it, and each update ages, moves and
 * compacts it. Size, colour and over-life frames are worked out from age over lifetime when asked
 * for, so after emission only age, velocity, position and rotation change.
 */
#include "platform/render/ParticleSystem.h"

namespace vq {

Color Particle::CurrentColor() const {
    float t = LifeFraction();
    return {Lerp(startColor.r, endColor.r, t), Lerp(startColor.g, endColor.g, t), Lerp(startColor.b, endColor.b, t),
            Lerp(startColor.a, endColor.a, t)};
}

ParticleSystem::ParticleSystem(std::size_t capacity, ParticleLook look) : capacity_(capacity), look_(look) {
    look_.sheet = look.sheet.Checked();
    particles_.reserve(capacity);
}

Rect ParticleSystem::FrameOf(const Particle& p) const {
    const bool overLife = look_.frames == ParticleLook::Frames::OverLife;
    return look_.sheet.FrameRect(overLife ? look_.sheet.FrameAtLife(p.LifeFraction()) : p.frame);
}

void ParticleSystem::Emit(const ParticleBurst& burst, Vec3 origin, Vec3 direction, Random& random) {
    Quat toDirection = Quat::FromToRotation(Vec3::Forward(), direction.SqrLength() > 0 ? direction : Vec3::Up());
    // A spread of 30 degrees draws z from 0.866 to 1, and 180 degrees from -1 to 1, the whole
    // sphere.
    float cosSpread = std::cos(Clamp(burst.spreadDegrees, 0.0f, 180.0f) * kDeg2Rad);
    for (int i = 0; i < burst.count && particles_.size() < capacity_; ++i) {
        // Uniform over the spherical cap around forward, then turned to the burst direction.
        float z = random.Range(cosSpread, 1.0f);
        float angle = random.Range(0.0f, 2 * kPi);
        // Rounding could leave a tiny negative under the root, which would give NaN.
        float ring = std::sqrt(std::max(0.0f, 1 - z * z));
        Vec3 local{ring * std::cos(angle), ring * std::sin(angle), z};
        Particle p;
        p.position = origin;
        p.velocity = toDirection * local * (burst.speed * random.Range(0.5f, 1.0f));
        p.lifetime = burst.lifetime * random.Range(0.75f, 1.0f);
        p.startSize = burst.startSize;
        p.endSize = burst.endSize;
        p.gravity = burst.gravity;
        p.startColor = burst.startColor;
        p.endColor = burst.endColor;
        // Round dots look the same at any turn and frame: only sprites draw them.
        if (look_.sheet.texture) {
            p.rotation = random.Range(0.0f, 2 * kPi);
            p.frame = random.Range(0, look_.sheet.count);
        }
        if (burst.spinDegrees > 0) p.spin = random.Range(-1.0f, 1.0f) * burst.spinDegrees * kDeg2Rad;
        particles_.push_back(p);
    }
}

void ParticleSystem::Update(float dt) {
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is still aged in
            // this pass. Removal costs no shifting, but the list's order is not kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes before position, so gravity already counts in a particle's first step.
        p.velocity.y -= p.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        ++i;
    }
}

}  // namespace vq

/*
 * Turns the scene fields of an emitter into a burst description and a particle system, and decides
 * when bursts are fired. Bursts come from Start, from OnEnable or from a call to Play or Emit, and
 * all of them end in Emit, which picks the space the particles live in. The emitter is in
 * RenderSystem's list only while it is enabled.
 */
#include "platform/components/ParticleEmitter.h"

#include "platform/components/RenderSystem.h"
#include "platform/components/SpriteSheetField.h"
#include "platform/core/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"

namespace vq {

// Registered by hand because the name in scene files differs from the class name.
static const bool kRegistered = ComponentRegistry::Register("ParticleSystem", [] { return std::make_unique<ParticleEmitter>(); });

void ParticleEmitter::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    burst.count = f.Get("count", burst.count);
    burst.lifetime = f.Get("lifetime", burst.lifetime);
    burst.speed = f.Get("speed", burst.speed);
    burst.spreadDegrees = f.Get("spread", burst.spreadDegrees);
    burst.startSize = f.Get("startSize", burst.startSize);
    burst.endSize = f.Get("endSize", burst.endSize);
    burst.startColor = LoadContext::ReadColor(f["startColor"], burst.startColor);
    burst.endColor = LoadContext::ReadColor(f["endColor"], burst.endColor);
    burst.gravity = f.Get("gravity", burst.gravity);
    burst.spinDegrees = f.Get("spin", burst.spinDegrees);
    ParticleLook look;
    look.blend = f.Get("blend", "alpha") == std::string("additive") ? BlendMode::Additive : BlendMode::Alpha;
    look.frames = f.Get("frameMode", "random") == std::string("life") ? ParticleLook::Frames::OverLife : ParticleLook::Frames::Random;
    look.stretch = f.Get("stretch", 0.0f);
    look.sheet = LoadSpriteSheet(f);
    // The look must be complete by now, as the system is built from it. This replaces the old
    // system, along with any particles in it.
    system_ = ParticleSystem(static_cast<std::size_t>(f.Get("capacity", 256)), look);
    playOnAwake_ = f.Get("playOnAwake", playOnAwake_);
    playOnEnable_ = f.Get("playOnEnable", playOnEnable_);
    local_ = f.Get("space", "world") == std::string("local");
}

void ParticleEmitter::Start() {
    // With playOnEnable set, OnEnable has already fired, and a second burst here would double it.
    // Children are left out because each has its own Start.
    if (playOnAwake_ && !playOnEnable_) Play(false);
}

void ParticleEmitter::OnEnable() {
    RenderSystem::Instance().Add(RenderSystem::Instance().emitters, this);
    if (playOnEnable_) Emit(burst.count);
}

Mat4 ParticleEmitter::SpaceToWorld() const {
    // The scale is fixed at one, so the object's scale does not stretch local particles.
    return local_ ? Mat4::TRS(transform().position(), transform().rotation(), Vec3::One()) : Mat4::Identity();
}
void ParticleEmitter::OnDisable() {
    RenderSystem::Instance().Remove(RenderSystem::Instance().emitters, this);
    // Particles do not outlast the disabling, so the next OnEnable starts from an empty system.
    system_.Clear();
}

void ParticleEmitter::Emit(int count) {
    // Works on a copy, so a count given for one call does not change the configured burst.
    ParticleBurst b = burst;
    b.count = count;
    // Local particles start at the origin facing forward; SpaceToWorld adds the object's pose
    // later, so they follow it.
    if (local_) system_.Emit(b, {}, Vec3::Forward(), Random::Shared());
    else system_.Emit(b, transform().position(), transform().forward(), Random::Shared());
}

void ParticleEmitter::Play(bool withChildren) {
    Emit(burst.count);
    if (!withChildren) return;
    // Calls Emit, not Play: the search already reaches deeper levels, and with Play a grandchild
    // would burst once for itself and again through its parent.
    for (Transform* child : transform().children())
        for (ParticleEmitter* e : child->gameObject().GetComponentsInChildren<ParticleEmitter>()) e->Emit(e->burst.count);
}

}  // namespace vq

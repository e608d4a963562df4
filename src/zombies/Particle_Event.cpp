/*
 * Resolves the listed objects to their particle systems at load, then plays one when a message
 * brings its index.
 */
#include "zombies/Particle_Event.h"

#include "platform/components/ParticleEmitter.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"

VQ_REGISTER_COMPONENT(Particle_Event);

void Particle_Event::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Component::Load(fields, context);
    Parent_Particle_OJ.clear();
    // A null object or one without an emitter keeps an empty slot, so later entries hold their
    // numbers: if the second of three has no emitter, index 2 is still the third.
    for (vq::GameObject* object : context.Objects(fields, "Parent_Particle_OJ"))
        Parent_Particle_OJ.push_back(object ? object->GetComponent<vq::ParticleEmitter>() : nullptr);
}

void Particle_Event::Awake() {
    // Without a usable number the index becomes -1, which Particle_Play rejects.
    OnMessage("Particle_Play", [this](const vq::Json& argument) { Particle_Play(static_cast<int>(argument.AsInt(-1))); });
}

void Particle_Event::Particle_Play(int Particle_Index) {
    if (Particle_Index < 0 || Particle_Index >= static_cast<int>(Parent_Particle_OJ.size()) || !Parent_Particle_OJ[Particle_Index]) {
        vq::log::Error("[" + gameObject().name() + "] Particle_Play: no particle system at index " + std::to_string(Particle_Index));
        return;
    }
    Parent_Particle_OJ[Particle_Index]->Play(true);
}

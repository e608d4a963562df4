/*
 * Loads a table of effects and turns each usable row into a timed event on an animation clip. Load
 * reads the rows, then Awake finds the components beside the script, registers the message handler
 * and writes the events. An event carries only its row's index; when the clip reaches it,
 * Event_Function looks the row up again and plays its particle system or sound. Rows must
 * therefore keep their positions once Awake has run, or the indices stored in the clips would
 * point at other rows.
 */
#include "zombies/ANIMATOR_EVENT_Script.h"

#include "app/SoundManager.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/components/AudioSourceComponent.h"
#include "platform/components/ParticleEmitter.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"

VQ_REGISTER_COMPONENT(ANIMATOR_EVENT_Script);

namespace {
// Used both in the events written to the clips and in the OnMessage registration; the two must
// match or a fired event finds no handler.
constexpr const char* Event_Handler = "Event_Function";
}

void ANIMATOR_EVENT_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Component::Load(fields, context);
    Ani_Play_Event.clear();
    const vq::Json* table = fields.Find("Ani_Play_Event");
    if (!table) return;
    if (!table->IsArray()) {
        vq::log::Error("ANIMATOR_EVENT_Script: Ani_Play_Event is not a list; no events");
        return;
    }
    for (const vq::Json& row : table->AsArray()) {
        ANI_PLAY_EVENT entry;
        int kind = row.Get("Event_Eff_Kind", 0);
        // The number 1 selects SOUND and anything else becomes PARTICLE, so the field cannot hold
        // a value outside the enum.
        entry.Event_Eff_Kind = kind == static_cast<int>(EVENT_EFFECT_KIND::SOUND) ? EVENT_EFFECT_KIND::SOUND : EVENT_EFFECT_KIND::PARTICLE;
        entry.Animation_Name = row.Get("Animation_Name", "");
        entry.Event_Time = row.Get("Event_Time", 0.0f);
        entry.Particle_OJ = context.Object(row, "Particle_OJ");
        entry.Sound_Index = row.Get("Sound_Index", 0);
        Ani_Play_Event.push_back(std::move(entry));
    }
}

void ANIMATOR_EVENT_Script::Awake() {
    Animator_OJ = gameObject().GetComponent<vq::Animator>();
    Animation_OJ = gameObject().GetComponent<vq::Animation>();
    Audio_Source = gameObject().GetComponent<vq::AudioSourceComponent>();
    // The fallback -1 lies outside the table, so an event without a usable number ends in
    // Event_Function's error message instead of playing row 0.
    OnMessage(Event_Handler, [this](const vq::Json& argument) { Event_Function(static_cast<int>(argument.AsInt(-1))); });
    Register_Events();
}

// An enabled Animator is preferred to an enabled Animation. With neither, the kind stays NONE, the
// lookup returns -1 and each row is logged and skipped. It reads the components found in Awake, so
// it has to run after them.
void ANIMATOR_EVENT_Script::Register_Events() {
    Event_Ani_Kind = EVENT_ANI_KIND::NONE;
    if (Animator_OJ && Animator_OJ->enabled()) {
        Event_Ani_Kind = EVENT_ANI_KIND::ANIMATOR;
        for (const auto& clip : Animator_OJ->clips()) clip->RemoveAllEvents();
    } else if (Animation_OJ && Animation_OJ->enabled()) {
        Event_Ani_Kind = EVENT_ANI_KIND::ANIMATION;
        for (const auto& state : Animation_OJ->states())
            if (state.clip()) state.clip()->RemoveAllEvents();
    }
    for (std::size_t i = 0; i < Ani_Play_Event.size(); ++i) {
        const ANI_PLAY_EVENT& entry = Ani_Play_Event[i];
        const int clip_index = Animator_Clip_Index_Return(entry.Animation_Name);
        if (clip_index == -1) {
            Log_Error("no clip \"" + entry.Animation_Name + "\" for event " + std::to_string(i) + " (audio source: " +
                      (Audio_Source ? Audio_Source->gameObject().name() : std::string("none")) + "); skipped");
            continue;
        }
        vq::AnimationEvent event{entry.Event_Time, Event_Handler, vq::Json(static_cast<int>(i))};
        // For an Animation the index is only a "found" mark of 0, so the clip is fetched again by
        // name; for an Animator it is the real position in the clip list.
        if (Event_Ani_Kind == EVENT_ANI_KIND::ANIMATION) Animation_OJ->GetState(entry.Animation_Name)->clip()->AddEvent(std::move(event));
        else Animator_OJ->clips()[clip_index]->AddEvent(std::move(event));
    }
}

int ANIMATOR_EVENT_Script::Animator_Clip_Index_Return(const std::string& Animation_Name) const {
    switch (Event_Ani_Kind) {
        case EVENT_ANI_KIND::ANIMATOR: {
            const auto& clips = Animator_OJ->clips();
            // When two clips share a name, the first one gets the event.
            for (std::size_t i = 0; i < clips.size(); ++i)
                if (clips[i]->name() == Animation_Name) return static_cast<int>(i);
            return -1;
        }
        case EVENT_ANI_KIND::ANIMATION: {
            vq::AnimationState* state = Animation_OJ->GetState(Animation_Name);
            return state && state->clip() ? 0 : -1;
        }
        case EVENT_ANI_KIND::NONE:
            break;
    }
    return -1;
}

void ANIMATOR_EVENT_Script::Event_Function(int Ani_Play_Event_Index) {
    // With three rows, 0 to 2 pass, while -1 or 3 is logged and nothing plays.
    if (Ani_Play_Event_Index < 0 || Ani_Play_Event_Index >= static_cast<int>(Ani_Play_Event.size())) {
        Log_Error("event index " + std::to_string(Ani_Play_Event_Index) + " is missing from the table");
        return;
    }
    const ANI_PLAY_EVENT& entry = Ani_Play_Event[Ani_Play_Event_Index];
    if (entry.Event_Eff_Kind == EVENT_EFFECT_KIND::PARTICLE) {
        vq::ParticleEmitter* particles = entry.Particle_OJ ? entry.Particle_OJ->GetComponent<vq::ParticleEmitter>() : nullptr;
        if (particles) particles->Play(true);
        else Log_Error("particle event " + std::to_string(Ani_Play_Event_Index) + " has no particle system");
        return;
    }
    if (Audio_Source) SoundManager::i().Sound_One_Play(Audio_Source, entry.Sound_Index);
    else Log_Error("sound event " + std::to_string(Ani_Play_Event_Index) + " on an object without an audio source");
}

void ANIMATOR_EVENT_Script::Log_Error(const std::string& what) const { vq::log::Error("[" + gameObject().name() + "] " + what); }

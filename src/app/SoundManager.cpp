/*
 * Plays sounds by their number in a clip list, through audio sources the callers pass in. i()
 * brings up one manager from a template, and Load fills the list, the volumes and the two shared
 * sources. Clip_Of resolves the number for both one-shots and loops. The volume setters store a
 * level and pass it on to the shared sources and to the map pair last given to Map_Sound_Play.
 * Sound_Event forwards animation messages to the same manager with its own object's source.
 */
#include "app/SoundManager.h"

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundClass.h"
#include "platform/components/AudioSourceComponent.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"

VQ_REGISTER_COMPONENT(SoundManager);
VQ_REGISTER_COMPONENT(Sound_Event);

namespace {

// Gives null when the object or its audio source is missing; the volume setters check for that.
vq::AudioSourceComponent* Source_Field(const vq::Json& fields, const vq::LoadContext& context, std::string_view key) {
    vq::GameObject* object = context.Object(fields, key);
    return object ? object->GetComponent<vq::AudioSourceComponent>() : nullptr;
}

}  // namespace

SoundManager& SoundManager::i() {
    static vq::Ref<SoundManager> instance;
    // Once the Ref no longer yields a manager, the next call builds a new one.
    if (SoundManager* live = instance.Get()) return *live;
    vq::World& world = vq::World::Main();
    vq::GameObject* object = vq::Templates::Instantiate(Template_Path);
    SoundManager* manager = object ? object->GetComponent<SoundManager>() : nullptr;
    if (!manager) {
        // Without its template the game goes on in silence.
        vq::log::Error(std::string("SoundManager: template ") + Template_Path + " has no SoundManager, sounds are off");
        // The unusable object is removed first, so it does not linger beside its bare replacement.
        if (object) world.Destroy(object);
        object = world.CreateObject("SoundManager");
        manager = object->AddComponent<SoundManager>();
    }
    world.KeepAcrossScenes(object);
    instance = vq::Ref<SoundManager>(manager);
    return *manager;
}

void SoundManager::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Audio_Source_Effect = Source_Field(fields, context, "Audio_Source_Effect");
    Audio_Source_Loop = Source_Field(fields, context, "Audio_Source_Loop");
    // Cleared so that loading again does not append and shift the sound numbers.
    Audio_Clip.clear();
    // An entry that is not a string still takes a slot as null, so later sounds keep their
    // numbers: in a list of path, number, path, the last stays sound 2.
    if (const vq::Json* list = fields.Find("Audio_Clip"); list && list->IsArray())
        for (const vq::Json& path : list->AsArray())
            Audio_Clip.push_back(path.IsString() ? vq::AudioClip::Load(path.AsString()) : nullptr);
    // The class each sound is mixed in (its level, how many at once, whether it ducks music).
    if (const vq::Json* classes = fields.Find("Audio_Class"); classes && classes->IsArray())
        for (std::size_t n = 0; n < classes->Size() && n < Audio_Clip.size(); ++n) {
            const std::string name = (*classes)[n].IsString() ? (*classes)[n].AsString() : "";
            // Classes pair with clips by position. Clips can be null here, and SetClass must not
            // be reached through one.
            if (name.empty() || !Audio_Clip[n]) continue;
            if (auto soundClass = vq::SoundClassNamed(name)) Audio_Clip[n]->SetClass(*soundClass);
            else vq::log::Warning("SoundManager: sound " + std::to_string(n) + " has no class " + name);
        }
    Sound_EFF_Volume = static_cast<float>(fields.Get("Sound_EFF_Volume", 1.0));
    Sound_BGM_Volume = static_cast<float>(fields.Get("Sound_BGM_Volume", 1.0));
}

std::shared_ptr<vq::AudioClip> SoundManager::Clip_Of(int Sound_Index) const {
    // Zero means no sound and gives no warning, so the list's first slot is never played. With
    // five entries, 1 to 4 can play, while 5 or -1 is logged and yields null.
    if (Sound_Index == 0) return nullptr;
    if (Sound_Index < 0 || Sound_Index >= static_cast<int>(Audio_Clip.size())) {
        vq::log::Warning("SoundManager: no sound number " + std::to_string(Sound_Index) + " in the list");
        return nullptr;
    }
    return Audio_Clip[static_cast<std::size_t>(Sound_Index)];
}

void SoundManager::Sound_One_Play(vq::AudioSourceComponent* Audio_Source, int Sound_Index, float Volume_Scale) {
    auto clip = Clip_Of(Sound_Index);
    if (!Audio_Source || !clip) return;
    // The same source may have looped before.
    Audio_Source->SetLoop(false);
    Audio_Source->SetVolume(Sound_EFF_Volume);
    Audio_Source->PlayOneShot(clip, Volume_Scale);
}

void SoundManager::Sound_Loop_Play(vq::AudioSourceComponent* Audio_Source, int Sound_Index) {
    auto clip = Clip_Of(Sound_Index);
    // Returning before the source is touched means that number 0 or a bad number leaves the
    // current loop running; Sound_Stop_Play is what ends it.
    if (!Audio_Source || !clip) return;
    Audio_Source->SetLoop(true);
    Audio_Source->SetVolume(Sound_BGM_Volume);
    Audio_Source->SetClip(clip);
    Audio_Source->Play();
}

void SoundManager::Sound_Stop_Play(vq::AudioSourceComponent* Audio_Source) {
    if (Audio_Source) Audio_Source->Stop();
}

void SoundManager::Sound_EFF_Volume_Init(float _Sound_EFF_Volume) {
    Sound_EFF_Volume = _Sound_EFF_Volume;
    if (Audio_Source_Effect) Audio_Source_Effect->SetVolume(Sound_EFF_Volume);
    // The map ambience loops but follows the effect level, not the music level.
    if (vq::AudioSourceComponent* ambience = Map_Ambience_Source.Get()) ambience->SetVolume(Sound_EFF_Volume);
}

void SoundManager::Sound_BGM_Volume_Init(float _Sound_BGM_Volume) {
    Sound_BGM_Volume = _Sound_BGM_Volume;
    if (Audio_Source_Loop) Audio_Source_Loop->SetVolume(Sound_BGM_Volume);
    // Uses the same product as Map_Sound_Play; if the two differed, the bed's loudness would jump
    // when the volume is set.
    if (vq::AudioSourceComponent* bed = Map_Bed_Source.Get()) bed->SetVolume(Sound_BGM_Volume * Bed_Share);
}

void SoundManager::Map_Sound_Play(vq::AudioSourceComponent* Ambience_Source, int Ambience_Sound,
                                  vq::AudioSourceComponent* Bed_Source, int Bed_Sound) {
    Sound_Loop_Play(Ambience_Source, Ambience_Sound);
    // Must follow Sound_Loop_Play, which sets the music level. With music at 0.4 and effects at
    // 0.8, the ambience would otherwise stay at 0.4.
    if (Ambience_Source) Ambience_Source->SetVolume(Sound_EFF_Volume);
    Sound_Loop_Play(Bed_Source, Bed_Sound);
    if (Bed_Source) Bed_Source->SetVolume(Sound_BGM_Volume * Bed_Share);
    // Held as Refs because the manager is kept across scenes and may outlive these sources.
    Map_Ambience_Source = vq::Ref<vq::AudioSourceComponent>(Ambience_Source);
    Map_Bed_Source = vq::Ref<vq::AudioSourceComponent>(Bed_Source);
}

void Sound_Event::Awake() {
    // May be null; the manager's play methods then do nothing.
    Audio_Source = gameObject().GetComponent<vq::AudioSourceComponent>();
    // Animation events call these by name with the sound number.
    OnMessage("Sound_One_Play", [this](const vq::Json& number) { Sound_One_Play(static_cast<int>(number.AsInt())); });
    OnMessage("Sound_Loop_Play", [this](const vq::Json& number) { Sound_Loop_Play(static_cast<int>(number.AsInt())); });
}

void Sound_Event::Sound_One_Play(int Sound_Index) { SoundManager::i().Sound_One_Play(Audio_Source, Sound_Index); }

void Sound_Event::Sound_Loop_Play(int Sound_Index) { SoundManager::i().Sound_Loop_Play(Audio_Source, Sound_Index); }

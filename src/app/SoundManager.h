#pragma once
// The game's sound list and its two volumes. Effects play once on a source handed in (the
// manager's own effect source for clicks, a zombie's own source for its cues), music loops on
// one. Sound number 0 is silence and never played; 44 is the main-menu music. The template's
// "Audio_Class" names the mix class of each number (SoundClass.h).
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace vq {
class AudioClip;
class AudioSourceComponent;
}  // namespace vq

class SoundManager : public vq::Component {
public:
    static constexpr const char* Template_Path = "90_Common_Prefab/SoundManager";
    static constexpr float Bed_Share = 0.25f;

    /// Placed from its template on first use and kept across scene loads.
    static SoundManager& i();

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;

    /// Once over whatever the source plays, at the effect volume (times `Volume_Scale`); looping
    /// is switched off.
    void Sound_One_Play(vq::AudioSourceComponent* Audio_Source, int Sound_Index, float Volume_Scale = 1.0f);
    /// Makes the source loop the sound from its start, at the music volume.
    void Sound_Loop_Play(vq::AudioSourceComponent* Audio_Source, int Sound_Index);
    void Sound_Stop_Play(vq::AudioSourceComponent* Audio_Source);
    void Sound_EFF_Volume_Init(float _Sound_EFF_Volume);
    void Sound_BGM_Volume_Init(float _Sound_BGM_Volume);
    void SoundManager_Start() {}
    /// A map's own sound: its ambience loops at the effect volume, its music bed at a share of
    /// the music volume (under the fight), and both follow the volumes until the map goes.
    void Map_Sound_Play(vq::AudioSourceComponent* Ambience_Source, int Ambience_Sound, vq::AudioSourceComponent* Bed_Source,
                        int Bed_Sound);

    vq::AudioSourceComponent* Audio_Source_Effect = nullptr;
    vq::AudioSourceComponent* Audio_Source_Loop = nullptr;
    std::vector<std::shared_ptr<vq::AudioClip>> Audio_Clip;
    float Sound_EFF_Volume = 1;
    float Sound_BGM_Volume = 1;

private:
    vq::Ref<vq::AudioSourceComponent> Map_Ambience_Source;
    vq::Ref<vq::AudioSourceComponent> Map_Bed_Source;

    /// The listed clip, or null (with a warning for a number off the list) for silence.
    std::shared_ptr<vq::AudioClip> Clip_Of(int Sound_Index) const;
};

/// Lets animation events on an object play listed sounds on that object's own source.
class Sound_Event : public vq::Component {
public:
    void Awake() override;
    void Sound_One_Play(int Sound_Index);
    void Sound_Loop_Play(int Sound_Index);

private:
    vq::AudioSourceComponent* Audio_Source = nullptr;
};

#pragma once
// Turns a table authored on an object (clip name, time, effect) into timed events on its
// animation clips at creation, and plays the entry's particle system or sound when the event
// fires. Clips are shared, so their events are cleared first: a clip carries one event per
// entry however many copies of the template exist.
//   {"type": "ANIMATOR_EVENT_Script", "Ani_Play_Event": [
//      {"Event_Eff_Kind": 1, "Animation_Name": "zombie_attack1", "Event_Time": 0.4, "Sound_Index": 46},
//      {"Event_Eff_Kind": 0, "Animation_Name": "zombie_attack3", "Event_Time": 0.5, "Particle_OJ": "Spit_Fx"}]}
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace vq {
class Animator;
class Animation;
class AudioSourceComponent;
class GameObject;
}  // namespace vq

enum class EVENT_EFFECT_KIND : int { PARTICLE = 0, SOUND = 1 };
enum class EVENT_ANI_KIND : int { NONE = 0, ANIMATOR = 1, ANIMATION = 2 };

class ANIMATOR_EVENT_Script : public vq::Component {
public:
    struct ANI_PLAY_EVENT {
        EVENT_EFFECT_KIND Event_Eff_Kind = EVENT_EFFECT_KIND::PARTICLE;
        std::string Animation_Name;
        float Event_Time = 0;
        vq::GameObject* Particle_OJ = nullptr;
        int Sound_Index = 0;
    };

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;

    /// Target of every registered event, with the entry's index.
    void Event_Function(int Ani_Play_Event_Index);
    /// ANIMATOR: position of the named clip in the controller's list; ANIMATION: 0 when the
    /// player has that clip; -1 otherwise.
    int Animator_Clip_Index_Return(const std::string& Animation_Name) const;

    std::vector<ANI_PLAY_EVENT> Ani_Play_Event;
    vq::Animator* Animator_OJ = nullptr;
    vq::Animation* Animation_OJ = nullptr;
    vq::AudioSourceComponent* Audio_Source = nullptr;
    EVENT_ANI_KIND Event_Ani_Kind = EVENT_ANI_KIND::NONE;

private:
    void Register_Events();
    void Log_Error(const std::string& what) const;
};

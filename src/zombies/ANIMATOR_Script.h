#pragma once
// Relay on one state of a zombie's animation controller: tells the zombie every animation frame
// how long its state has run, in game seconds whatever the state's playback speed.
//   {"type": "ANIMATOR_Script", "State_Machine": 2}
#include "platform/animation/StateBehaviour.h"
#include "platform/scene/Ref.h"
#include "zombies/STATE_MACHINE.h"

class ZOMBIE_Script;

class ANIMATOR_Script : public vq::StateBehaviour {
public:
    void Load(const vq::Json& fields) override;
    void OnStateEnter(vq::Animator& animator, const vq::AnimatorStateInfo& state) override;
    void OnStateUpdate(vq::Animator& animator, const vq::AnimatorStateInfo& state) override;

    STATE_MACHINE State_Machine = STATE_MACHINE::IDLE_STATE;
    vq::Ref<ZOMBIE_Script> Zombie_Script;
    float Ani_Playing_Time = 0;
};

/*
 * Adds up frame time while its animation state runs and reports the total to the zombie, once the
 * zombie has entered itself in Zombie_Script.
 */
#include "zombies/ANIMATOR_Script.h"

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "zombies/ZOMBIE_Script.h"

VQ_REGISTER_STATE_BEHAVIOUR(ANIMATOR_Script);

void ANIMATOR_Script::Load(const vq::Json& fields) {
    int tag = fields.Get("State_Machine", static_cast<int>(State_Machine));
    // A tag outside 0 to 3 leaves the current value in place.
    if (tag >= 0 && tag <= static_cast<int>(STATE_MACHINE::DAMAGE_STATE)) State_Machine = static_cast<STATE_MACHINE>(tag);
}

// Starting from zero at each entry times a repeated attack from its own beginning.
void ANIMATOR_Script::OnStateEnter(vq::Animator&, const vq::AnimatorStateInfo&) { Ani_Playing_Time = 0; }

void ANIMATOR_Script::OnStateUpdate(vq::Animator&, const vq::AnimatorStateInfo& state) {
    Ani_Playing_Time += vq::Time::deltaTime();
    if (ZOMBIE_Script* zombie = Zombie_Script.Get()) zombie->Animator_OnStateUpdate(State_Machine, state, Ani_Playing_Time);
}

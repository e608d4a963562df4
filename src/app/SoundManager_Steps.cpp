/*
 * Adds up the ground distance an object covers from frame to frame and plays a step sound when the
 * sum reaches a stride. Start has to set the source and the first position before Update measures
 * from it.
 */
#include "app/SoundManager_Steps.h"

#include <cmath>

#include "app/SoundManager.h"
#include "app/SoundManager_Map.h"
#include "platform/components/AudioSourceComponent.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

VQ_REGISTER_COMPONENT(STEP_SOUND_Script);

namespace {

constexpr int Drag_Sound = 67;
constexpr int Stomp_Sound = 68;
// Farther than this in one frame is a jump to a new place, not walking.
constexpr float Teleport_Distance = 3.0f;

}  // namespace

void STEP_SOUND_Script::Load(const vq::Json& fields, const vq::LoadContext&) {
    const std::string gait = fields.Get("Gait", "walk");
    Gait = gait == "drag" ? GAIT::DRAG : gait == "stomp" ? GAIT::STOMP : GAIT::WALK;
    if (gait != "walk" && gait != "drag" && gait != "stomp") vq::log::Warning("STEP_SOUND_Script: no gait " + gait + ", walking");
    Stride = fields.Get("Stride", Stride);
}

void STEP_SOUND_Script::Start() {
    Audio_Source = gameObject().GetComponent<vq::AudioSourceComponent>();
    Last_Position = transform().position();
}

int STEP_SOUND_Script::Step_Sound() const {
    switch (Gait) {
    case GAIT::DRAG: return Drag_Sound;
    case GAIT::STOMP: return Stomp_Sound;
    case GAIT::WALK: break;
    }
    return MAP_SOUND_Script::Ground().Step_Sound;
}

void STEP_SOUND_Script::Update() {
    const vq::Vec3 now = transform().position();
    // Height is left out, so rising or falling on the spot makes no steps.
    const vq::Vec3 moved{now.x - Last_Position.x, 0.0f, now.z - Last_Position.z};
    Last_Position = now;
    const float distance = moved.Length();
    // Last_Position has already moved on, so a jump is left out whole and Walked keeps what it
    // had.
    if (distance > Teleport_Distance) return;
    Walked += distance;
    // A stride of zero or less means silence, and keeps a zero divisor out of fmod.
    if (Walked < Stride || Stride <= 0) return;
    // The remainder carries over to keep the rhythm even: with a stride of 1.4 and 1.5 walked, 0.1
    // is left.
    Walked = std::fmod(Walked, Stride);
    SoundManager::i().Sound_One_Play(Audio_Source, Step_Sound());
}

/*
 * Ties an AudioSource to a scene object. Load sets the source up from the scene file, Start plays
 * it if asked to, and each play first takes the object's position. Every component lists itself in
 * All from construction to destruction, so FollowObjects can move the playing ones each frame.
 */
#include "platform/components/AudioSourceComponent.h"

#include <algorithm>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace vq {
namespace {

const bool kRegistered = ComponentRegistry::Register("AudioSource", [] { return std::make_unique<AudioSourceComponent>(); });

// Never destroyed: the world's objects, and their sources, may outlive the other statics at exit.
std::vector<AudioSourceComponent*>& All() {
    static auto* all = new std::vector<AudioSourceComponent*>;
    return *all;
}

}  // namespace

AudioSourceComponent::AudioSourceComponent() { All().push_back(this); }

AudioSourceComponent::~AudioSourceComponent() { std::erase(All(), this); }

void AudioSourceComponent::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    // Without audio the clip stays unset, so playOnAwake finds nothing to play in Start unless
    // code has set a clip by then.
    if (std::string clip = f.Get("clip", ""); !clip.empty() && Audio::IsInitialized()) source_.SetClip(AudioClip::Load(clip));
    source_.SetLoop(f.Get("loop", false));
    source_.SetVolume(f.Get("volume", 1.0f));
    source_.SetMute(f.Get("mute", false));
    source_.SetSpatial(f.Get("spatial", true));
    if (std::string name = f.Get("class", ""); !name.empty()) {
        if (auto soundClass = SoundClassNamed(name)) source_.SetSoundClass(*soundClass);
        else log::Warning("AudioSource: no sound class " + name);
    }
    playOnAwake_ = f.Get("playOnAwake", false);
}

void AudioSourceComponent::Start() {
    if (playOnAwake_ && source_.Clip()) Play();
}

void AudioSourceComponent::Follow() {
    if (source_.Spatial()) source_.SetPosition(transform().position());
}

void AudioSourceComponent::Play() {
    // FollowObjects moves only what is already playing, so without this a sound would start at the
    // place last set.
    Follow();
    source_.Play();
}

void AudioSourceComponent::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    Follow();
    source_.PlayOneShot(std::move(clip), volumeScale);
}

void AudioSourceComponent::FollowObjects() {
    if (Audio::IsSilent()) return;
    // Sources that are not spatial or not playing are passed over; a later play sets their
    // position anew.
    for (AudioSourceComponent* component : All())
        if (component->source_.Spatial() && component->source_.IsPlaying()) component->Follow();
}

}  // namespace vq

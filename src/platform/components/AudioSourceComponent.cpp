#include "platform/components/AudioSourceComponent.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/ComponentRegistry.h"

namespace vq {

static const bool kRegistered = ComponentRegistry::Register("AudioSource", [] { return std::make_unique<AudioSourceComponent>(); });

void AudioSourceComponent::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    if (std::string clip = f.Get("clip", ""); !clip.empty() && Audio::IsInitialized()) source_.SetClip(AudioClip::Load(clip));
    source_.SetLoop(f.Get("loop", false));
    source_.SetVolume(f.Get("volume", 1.0f));
    source_.SetMute(f.Get("mute", false));
    playOnAwake_ = f.Get("playOnAwake", false);
}

void AudioSourceComponent::Start() {
    if (playOnAwake_ && source_.Clip()) source_.Play();
}

}  // namespace vq

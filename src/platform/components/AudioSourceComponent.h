#pragma once
// A sound source on a scene object ("AudioSource" in scene files): its clip, loop, volume and
// mute, and one-shots over it, heard from the object's place unless "spatial" is false.
// Authored: {"type": "AudioSource", "clip": "sounds/44", "loop": true, "volume": 1,
// "playOnAwake": false, "mute": false, "spatial": true, "class": "effect"} ("class": how the
// clips are mixed when the sound list gives them none, SoundClass.h).
#include <memory>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace vq {

class AudioClip;

class AudioSourceComponent : public Component {
public:
    AudioSourceComponent();
    ~AudioSourceComponent() override;

    void Load(const Json& fields, const LoadContext& context) override;
    void Start() override;
    void OnDisable() override { source_.Stop(); }

    AudioSource& source() { return source_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { source_.SetClip(std::move(clip)); }
    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void Stop() { source_.Stop(); }
    bool IsPlaying() const { return source_.IsPlaying(); }
    void SetVolume(float v) { source_.SetVolume(v); }
    float Volume() const { return source_.Volume(); }
    void SetLoop(bool loop) { source_.SetLoop(loop); }
    bool Loop() const { return source_.Loop(); }
    void SetMute(bool mute) { source_.SetMute(mute); }

    /// Moves what every playing source plays to where its object is now (once a frame).
    static void FollowObjects();

private:
    void Follow();

    AudioSource source_;
    bool playOnAwake_ = false;
};

}  // namespace vq

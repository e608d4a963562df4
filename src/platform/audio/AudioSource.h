#pragma once
// Something that makes sound: one clip it plays (once or looping) and any number of
// overlapping one-shots, all at the source's volume. A spatial source is heard from its
// position (panned, fainter and duller with distance from the listener); one that is not
// (the interface, music) is heard from no place.
//
// Each source has a voice of its own: its zombie-voice sounds are pitched a little apart from
// every other source's, and it rests between them for a while that varies, so a crowd calls
// out one by one instead of droning.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioVoices.h"
#include "platform/audio/SoundClass.h"
#include "platform/core/Math.h"

namespace vq {

class AudioClip;

class AudioSource {
public:
    AudioSource();
    /// Stops everything the source plays.
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }

    /// Switching looping on counts from the next Play(); switching it off while the clip loops
    /// lets the pass under way finish.
    void SetLoop(bool loop);
    bool Loop() const { return loop_; }

    /// 0 to 1; applies at once to everything the source plays.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void SetMute(bool mute);
    bool Mute() const { return mute_; }

    /// Heard from a place (true by default) or from none.
    void SetSpatial(bool spatial) { spatial_ = spatial; }
    bool Spatial() const { return spatial_; }
    /// World position; moves what plays at once.
    void SetPosition(Vec3 position);
    /// The class its clips are mixed in when a clip carries none (effect by default).
    void SetSoundClass(SoundClass soundClass) { class_ = soundClass; }
    SoundClass GetSoundClass() const { return class_; }

    /// Plays the clip from its start, replacing the clip already playing (not the one-shots).
    void Play();
    /// Plays `clip` once at volume x volumeScale over whatever plays. It switches looping off,
    /// so a clip looping on this source ends with its current pass. A voice sound while the
    /// source's last one sounds, or rests after it, is not played.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    /// Stops the clip and every one-shot.
    void Stop();
    /// True while the clip or any one-shot is sounding.
    bool IsPlaying() const;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float scale = 1;
        double end = 0;      // when it stops when silent (infinity while looping)
        double start = 0;
        double passSeconds = 0;
        SoundClass soundClass = SoundClass::Effect;
        voices::Handle handle;
        bool Sounding() const;
    };

    Voice Start(std::shared_ptr<AudioClip> clip, float scale, bool loop);
    SoundClass ClassOf(const AudioClip& clip) const;
    float PitchFor(SoundClass soundClass);
    float Random01();
    float Loudness(const Voice& voice) const;
    void ApplyVolume();
    void EndLoopAfterThisPass();
    void Forget();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    bool spatial_ = true;
    Vec3 position_;
    SoundClass class_ = SoundClass::Effect;
    bool mainLoops_ = false;
    std::unique_ptr<Voice> main_;
    std::vector<Voice> shots_;
    std::uint32_t random_;
    float voicePitch_;
    double voiceRestUntil_ = 0;
};

}  // namespace vq

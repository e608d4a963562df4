#pragma once
// Something that makes sound: one clip it plays (once or looping) and any number of
// overlapping one-shots, all at the source's volume.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

namespace vq {

class AudioClip;

class AudioSource {
public:
    AudioSource() = default;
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

    /// Plays the clip from its start, replacing the clip already playing (not the one-shots).
    void Play();
    /// Plays `clip` once at volume x volumeScale over whatever plays. It switches looping off,
    /// so a clip looping on this source ends with its current pass.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    /// Stops the clip and every one-shot.
    void Stop();
    /// True while the clip or any one-shot is sounding.
    bool IsPlaying() const;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float scale = 1;
        double end = 0;       // when it stops when silent (infinity while looping)
        double start = 0;
        int channel = -1;     // mixer channel when not silent
        std::uint64_t id = 0;
        bool Sounding() const;
    };

    Voice Start(std::shared_ptr<AudioClip> clip, float scale, bool loop) const;
    float Loudness(const Voice& voice) const;
    void ApplyVolume();
    void EndLoopAfterThisPass();
    void Forget();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    bool mainLoops_ = false;
    std::unique_ptr<Voice> main_;
    std::vector<Voice> shots_;
};

}  // namespace vq

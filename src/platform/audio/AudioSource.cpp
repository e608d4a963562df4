/*
 * Plays one main clip and a list of one-shots for a single emitter. Play and PlayOneShot go
 * through Start, which picks the class and pitch, notes start and end times on the audio_device
 * clock and asks voices for a slot. The returned handle is used for later changes of gain,
 * position and looping. Without a slot the noted times alone decide how long the sound counts as
 * playing, so game code sees the same timing when silent.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"

namespace vq {
namespace {

// How far apart the sources' own voices lie, as a share of the pitch either way.
constexpr float kVoicePitchSpread = 0.12f;

// The lowest bit is forced on because the xorshift in Random01 would stay at zero forever if it
// were seeded with zero.
std::uint32_t NextSourceSeed() {
    static std::uint32_t seed = 0x9e3779b9u;
    seed = seed * 1664525u + 1013904223u;
    return seed | 1u;
}

}  // namespace

AudioSource::AudioSource() : random_(NextSourceSeed()) {
    // Random01 runs from 0 to just under 1, so the pitch lies between 0.88 and 1.12 and stays with
    // the source for life.
    voicePitch_ = 1.0f + kVoicePitchSpread * (2.0f * Random01() - 1.0f);
}

AudioSource::~AudioSource() { Stop(); }

float AudioSource::Random01() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, so the result never rounds up to 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

// A sound that got no slot still counts as sounding until its end time, even when a device is
// open.
bool AudioSource::Voice::Sounding() const {
    if (audio_device::IsSilent() || handle.slot < 0) return audio_device::Now() < end;
    return voices::IsPlaying(handle);
}

SoundClass AudioSource::ClassOf(const AudioClip& clip) const { return clip.Class().value_or(class_); }

float AudioSource::PitchFor(SoundClass soundClass) {
    const float spread = RuleOf(soundClass).pitchSpread;
    const float own = soundClass == SoundClass::Voice ? voicePitch_ : 1.0f;
    return spread > 0 ? own * (1.0f + spread * (2.0f * Random01() - 1.0f)) : own;
}

AudioSource::Voice AudioSource::Start(std::shared_ptr<AudioClip> clip, float scale, bool loop) {
    Voice voice;
    voice.clip = std::move(clip);
    voice.scale = scale;
    voice.soundClass = ClassOf(*voice.clip);
    const float pitch = PitchFor(voice.soundClass);
    // A higher pitch shortens the pass: a 2 s clip at pitch 1.25 lasts 1.6 s.
    voice.passSeconds = voice.clip->Length() / pitch;
    voice.start = audio_device::Now();
    voice.end = loop ? std::numeric_limits<double>::infinity() : voice.start + voice.passSeconds;
    voices::Sound sound;
    sound.clip = voice.clip.get();
    sound.soundClass = voice.soundClass;
    sound.gain = Loudness(voice);
    sound.pitch = pitch;
    sound.loop = loop;
    sound.spatial = spatial_;
    sound.position = position_;
    voice.handle = voices::Start(sound);
    return voice;
}

// Muting sets the gain to zero but lets the sound run on, so unmuting picks it up further along.
float AudioSource::Loudness(const Voice& voice) const { return mute_ ? 0.0f : volume_ * voice.scale; }

void AudioSource::ApplyVolume() {
    if (main_) voices::SetGain(main_->handle, Loudness(*main_));
    for (const Voice& shot : shots_) voices::SetGain(shot.handle, Loudness(shot));
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (!loop) EndLoopAfterThisPass();
}

void AudioSource::EndLoopAfterThisPass() {
    if (!main_ || !mainLoops_) return;
    mainLoops_ = false;
    const double length = main_->passSeconds;
    const double now = audio_device::Now();
    // Rounds up to whole passes: started at 10 s with passes of 2 s and switched off at 15 s, it
    // has done 2.5, so it ends after 3, at 16 s. The minimum of 1 covers a switch at the very
    // moment of the start.
    const double passes = length > 0 ? std::max(1.0, std::ceil((now - main_->start) / length)) : 1.0;
    main_->end = main_->start + passes * length;
    voices::SetLooping(main_->handle, false);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::SetPosition(Vec3 position) {
    position_ = position;
    if (!spatial_) return;
    if (main_) voices::SetPosition(main_->handle, position);
    for (const Voice& shot : shots_) voices::SetPosition(shot.handle, position);
}

void AudioSource::Play() {
    if (main_) voices::Halt(main_->handle);
    main_.reset();
    if (!clip_) {
        log::Warning("a sound source was told to play without a clip");
        return;
    }
    main_ = std::make_unique<Voice>(Start(clip_, 1.0f, loop_));
    mainLoops_ = loop_;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    // Comes before the check for a missing clip, so even a failed one-shot ends the loop.
    SetLoop(false);
    if (!clip) {
        log::Warning("a sound source was told to play a missing clip once");
        return;
    }
    Forget();
    // Read before the clip is moved into Start, which leaves the pointer empty.
    const SoundClass soundClass = ClassOf(*clip);
    const float rest = RuleOf(soundClass).restSeconds;
    if (rest > 0) {
        const double now = audio_device::Now();
        const bool speaking = std::any_of(shots_.begin(), shots_.end(), [soundClass](const Voice& shot) { return shot.soundClass == soundClass; });
        if (speaking || now < voiceRestUntil_) return;
        shots_.push_back(Start(std::move(clip), std::max(0.0f, volumeScale), false));
        // The rest varies from one to two times restSeconds, counted from the end of the sound: a
        // rest of 3 s gives 3 to 6 s of quiet.
        voiceRestUntil_ = shots_.back().end + rest * (1.0 + Random01());
        return;
    }
    shots_.push_back(Start(std::move(clip), std::max(0.0f, volumeScale), false));
}

void AudioSource::Stop() {
    if (main_) voices::Halt(main_->handle);
    for (const Voice& shot : shots_) voices::Halt(shot.handle);
    main_.reset();
    shots_.clear();
}

// Drops the one-shots that have ended, so a source that clicks all game stays small.
void AudioSource::Forget() {
    std::erase_if(shots_, [](const Voice& shot) { return !shot.Sounding(); });
}

bool AudioSource::IsPlaying() const {
    if (main_ && main_->Sounding()) return true;
    return std::any_of(shots_.begin(), shots_.end(), [](const Voice& shot) { return shot.Sounding(); });
}

}  // namespace vq

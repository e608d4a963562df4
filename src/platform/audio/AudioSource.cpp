#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace vq {

bool AudioSource::Voice::Sounding() const {
    if (mixer::IsSilent() || channel < 0) return mixer::Now() < end;
    return mixer::IsPlaying(channel, id);
}

AudioSource::~AudioSource() { Stop(); }

AudioSource::Voice AudioSource::Start(std::shared_ptr<AudioClip> clip, float scale, bool loop) const {
    Voice voice;
    voice.clip = std::move(clip);
    voice.scale = scale;
    voice.start = mixer::Now();
    voice.end = loop ? std::numeric_limits<double>::infinity() : voice.start + voice.clip->Length();
    voice.id = mixer::NewVoiceId();
    voice.channel = mixer::Start(voice.clip->chunk_, loop, Loudness(voice), voice.id);
    return voice;
}

float AudioSource::Loudness(const Voice& voice) const { return mute_ ? 0.0f : volume_ * voice.scale; }

void AudioSource::ApplyVolume() {
    if (main_) mixer::SetVolume(main_->channel, main_->id, Loudness(*main_));
    for (const Voice& shot : shots_) mixer::SetVolume(shot.channel, shot.id, Loudness(shot));
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (!loop) EndLoopAfterThisPass();
}

void AudioSource::EndLoopAfterThisPass() {
    if (!main_ || !mainLoops_) return;
    mainLoops_ = false;
    double length = main_->clip->Length();
    double now = mixer::Now();
    double passes = length > 0 ? std::max(1.0, std::ceil((now - main_->start) / length)) : 1.0;
    main_->end = main_->start + passes * length;
    mixer::StopAfter(main_->channel, main_->id, main_->end - now);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::Play() {
    if (main_) mixer::Halt(main_->channel, main_->id);
    main_.reset();
    if (!clip_) {
        log::Warning("a sound source was told to play without a clip");
        return;
    }
    main_ = std::make_unique<Voice>(Start(clip_, 1.0f, loop_));
    mainLoops_ = loop_;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    SetLoop(false);
    if (!clip) {
        log::Warning("a sound source was told to play a missing clip once");
        return;
    }
    Forget();
    shots_.push_back(Start(std::move(clip), std::max(0.0f, volumeScale), false));
}

void AudioSource::Stop() {
    if (main_) mixer::Halt(main_->channel, main_->id);
    for (const Voice& shot : shots_) mixer::Halt(shot.channel, shot.id);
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

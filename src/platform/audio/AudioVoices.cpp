/*
 * Lends a fixed pool of OpenAL sources to sounds and keeps them fed. Open needs a current context
 * and creates the pool; Start takes the first slot that no longer sounds, gives it a new id and
 * returns slot and id as the handle. Later calls look the handle up through Owned and do nothing
 * once the slot has gone to another sound. Short clips play from the buffer of their AudioClip,
 * long ones from a queue that Update tops up from the file. Update also lets ducked classes
 * recover, renews gains and muffling, and frees ended slots, so it has to run regularly.
 */
#include "platform/audio/AudioVoices.h"

#include <AL/al.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/WavReader.h"
#include "platform/core/Log.h"

namespace vq::voices {
namespace {

constexpr int kSources = 96;
constexpr int kStreamBuffers = 4;
// Four buffers of half a second hold at most 2 s of sound; a longer gap between updates drains the
// queue.
constexpr double kStreamBufferSeconds = 0.5;
// Full level up to this distance, then 1/distance (20 m is 16.5 dB under 3 m), no fainter past 60 m.
constexpr float kReferenceDistance = 3.0f;
constexpr float kMaxDistance = 60.0f;
// Music and ambience under an explosion: down to this share at once, back over kDuckRecovery s.
constexpr float kDuckDepth = 0.35f;
// The share climbs by (1 - 0.35) / 2.5 = 0.26 a second.
constexpr float kDuckRecovery = 2.5f;

// A long clip read from its file a few buffers ahead of the source.
struct Stream {
    std::ifstream file;
    WavFormat format;
    std::uint64_t next = 0;  // next frame to read
    std::array<ALuint, kStreamBuffers> buffers{};
    bool loop = false;
    // Buffers already queued may still be playing, so the source's state then decides whether the
    // slot sounds.
    bool finished = false;  // everything to be played is queued
};

struct Slot {
    ALuint source = 0;
    ALuint filter = 0;
    // Changes with every sound the slot takes on, which makes older handles to it stale.
    std::uint64_t id = 0;
    SoundClass soundClass = SoundClass::Effect;
    float gain = 1;
    bool spatial = false;
    bool busy = false;  // lent; checked against the source's state as it plays
    std::unique_ptr<Stream> stream;
};

struct Pool {
    std::vector<Slot> slots;
    // Starts at 1 because a slot that has not been used has id 0. Open does not reset it, so
    // handles from before a reopening match no new sound.
    std::uint64_t nextId = 1;
    float duck = 1;  // music and ambience share of their level now
};

Pool& P() {
    static Pool pool;
    return pool;
}

bool Ducked(SoundClass c) { return c == SoundClass::Music || c == SoundClass::Ambience; }

// A class left out by sound.solo gets gain 0 but still plays and takes up a slot. Otherwise the
// factors multiply: a gain of 0.5 in a class at level 1, ducked to 0.35, gives 0.175.
float MixGain(const Slot& slot) {
    if (!audio_device::ClassHeard(static_cast<int>(slot.soundClass))) return 0.0f;
    const float duck = Ducked(slot.soundClass) ? P().duck : 1.0f;
    return slot.gain * RuleOf(slot.soundClass).gain * duck;
}

// Engine space is left-handed (z forward), OpenAL's right-handed (z toward the listener).
void Place(ALuint source, Vec3 p) { alSource3f(source, AL_POSITION, p.x, p.y, -p.z); }

bool SourcePlaying(const Slot& slot) {
    ALint state = AL_STOPPED;
    alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}

// An unfinished stream counts as sounding even when its source has run dry, so Start does not take
// the slot before Refill can restart it.
bool Sounds(const Slot& slot) {
    if (!slot.busy) return false;
    if (slot.stream && !slot.stream->finished) return true;
    return SourcePlaying(slot);
}

// Null for a handle without a slot, for a slot since lent to another sound, and for one already
// halted or ended.
Slot* Owned(Handle voice) {
    Pool& p = P();
    if (voice.slot < 0 || voice.slot >= static_cast<int>(p.slots.size())) return nullptr;
    Slot& slot = p.slots[static_cast<std::size_t>(voice.slot)];
    return slot.id == voice.id && slot.busy ? &slot : nullptr;
}

// Fills one buffer with the stream's next run of frames (wrapping when it loops); false
// when there is nothing left to queue.
bool FillBuffer(Stream& stream, ALuint buffer) {
    // Counted in frames: 22050 at 44.1 kHz. If a looping file has 10000 left, the first run takes
    // those and the second takes 12050 from the start.
    const auto wanted = static_cast<std::uint64_t>(kStreamBufferSeconds * stream.format.rate);
    std::vector<std::int16_t> samples;
    while (samples.size() < wanted * static_cast<std::uint64_t>(stream.format.channels)) {
        if (stream.next >= stream.format.frames) {
            if (!stream.loop) break;
            stream.next = 0;
        }
        const std::uint64_t have = samples.size() / static_cast<std::uint64_t>(stream.format.channels);
        std::vector<std::int16_t> run = ReadWavFrames(stream.file, stream.format, stream.next, wanted - have);
        // Ends the loop when the file yields nothing, which would otherwise spin forever on a
        // looping clip.
        if (run.empty()) break;
        stream.next += run.size() / static_cast<std::uint64_t>(stream.format.channels);
        samples.insert(samples.end(), run.begin(), run.end());
    }
    if (samples.empty()) return false;
    alBufferData(buffer, stream.format.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), stream.format.rate);
    return true;
}

// The order matters: the source must be stopped before its queue can be detached, and OpenAL does
// not delete buffers that are still attached.
void EndStream(Slot& slot) {
    if (!slot.stream) return;
    alSourceStop(slot.source);
    alSourcei(slot.source, AL_BUFFER, 0);
    alDeleteBuffers(kStreamBuffers, slot.stream->buffers.data());
    slot.stream.reset();
}

void Refill(Slot& slot) {
    Stream& stream = *slot.stream;
    ALint processed = 0;
    alGetSourcei(slot.source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(slot.source, 1, &buffer);
        // A buffer with nothing more to hold stays off the queue; EndStream deletes it with the
        // others.
        if (!stream.finished && FillBuffer(stream, buffer)) alSourceQueueBuffers(slot.source, 1, &buffer);
        else stream.finished = true;
    }
    // A stall (a long frame, a scene load) may drain the queue: start it again.
    ALint queued = 0;
    alGetSourcei(slot.source, AL_BUFFERS_QUEUED, &queued);
    if (queued > 0 && !SourcePlaying(slot)) alSourcePlay(slot.source);
    // With nothing queued the stream can't go on, and marking it finished lets Update free the
    // slot.
    if (queued == 0) stream.finished = true;
}

bool StartStream(Slot& slot, AudioClip& clip, bool loop) {
    auto stream = std::make_unique<Stream>();
    stream->file.open(clip.Path(), std::ios::binary);
    stream->format = clip.Format();
    stream->loop = loop;
    if (!stream->file) {
        log::Error("cannot stream the sound " + clip.Path());
        return false;
    }
    alGenBuffers(kStreamBuffers, stream->buffers.data());
    int filled = 0;
    for (ALuint buffer : stream->buffers) {
        if (!FillBuffer(*stream, buffer)) break;
        alSourceQueueBuffers(slot.source, 1, &buffer);
        ++filled;
    }
    stream->finished = filled < kStreamBuffers && !loop;
    // Handed to the slot even when nothing was filled, so that the EndStream call in Start deletes
    // the buffers.
    slot.stream = std::move(stream);
    return filled > 0;
}

// Far sounds lose their top: full brightness to 4 m, a third of it by 20 m, a fifth from 40 m.
float Brightness(float distance) {
    // At 8 m the ratio is 0.5 and the result about 0.62; from 20 m on the ratio stays at 0.2 and
    // the result at about 0.32. The lower bound on distance avoids dividing by zero.
    const float near = std::clamp(4.0f / std::max(distance, 0.01f), 0.2f, 1.0f);
    return std::pow(near, 0.7f);
}

void Dull(Slot& slot, Vec3 position) {
    const audio_device::Efx* efx = audio_device::Filters();
    if (!efx || !slot.filter) return;
    // A sound without a place gets full brightness, which also clears what the slot's last sound
    // left in the filter.
    efx->Filterf(slot.filter, AL_LOWPASS_GAINHF, slot.spatial ? Brightness(Distance(position, audio_device::Listener())) : 1.0f);
    // A source takes the filter's values when it is attached, so each change needs attaching
    // again.
    alSourcei(slot.source, AL_DIRECT_FILTER, static_cast<ALint>(slot.filter));
}

Vec3 PositionOf(const Slot& slot) {
    ALfloat x = 0, y = 0, z = 0;
    alGetSource3f(slot.source, AL_POSITION, &x, &y, &z);
    return {x, y, -z};
}

}  // namespace

void Open() {
    Pool& p = P();
    p.slots.resize(kSources);
    const audio_device::Efx* efx = audio_device::Filters();
    for (Slot& slot : p.slots) {
        alGenSources(1, &slot.source);
        if (efx) {
            efx->GenFilters(1, &slot.filter);
            // The type comes first, since a new filter has none and would reject the low-pass
            // settings.
            efx->Filteri(slot.filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
            efx->Filterf(slot.filter, AL_LOWPASS_GAIN, 1.0f);
        }
        alSourcef(slot.source, AL_REFERENCE_DISTANCE, kReferenceDistance);
        alSourcef(slot.source, AL_MAX_DISTANCE, kMaxDistance);
        alSourcef(slot.source, AL_ROLLOFF_FACTOR, 1.0f);
    }
    if (alGetError() != AL_NO_ERROR) log::Warning("the sound device gave fewer sources than asked for");
    p.duck = 1;
}

// Needs the context still current. Detaching the buffers here lets AudioClip::ReleaseAllBuffers
// delete them afterwards.
void Close() {
    Pool& p = P();
    const audio_device::Efx* efx = audio_device::Filters();
    for (Slot& slot : p.slots) {
        alSourceStop(slot.source);
        EndStream(slot);
        alSourcei(slot.source, AL_BUFFER, 0);
        alDeleteSources(1, &slot.source);
        if (efx && slot.filter) efx->DeleteFilters(1, &slot.filter);
    }
    p.slots.clear();
}

int Sounding(SoundClass soundClass) {
    int count = 0;
    for (const Slot& slot : P().slots)
        if (slot.soundClass == soundClass && Sounds(slot)) ++count;
    return count;
}

// Returns an empty handle when no device is open, the class is at its limit, no slot is free or
// the samples can't be read.
Handle Start(const Sound& sound) {
    Pool& p = P();
    if (!audio_device::IsOpen() || !sound.clip || p.slots.empty()) return {};
    if (Sounding(sound.soundClass) >= RuleOf(sound.soundClass).mostAtOnce) return {};
    auto free = std::find_if(p.slots.begin(), p.slots.end(), [](const Slot& slot) { return !Sounds(slot); });
    if (free == p.slots.end()) {
        log::Warning("every sound source is busy; a sound of " + sound.clip->Name() + " is not played");
        return {};
    }
    Slot& slot = *free;
    // The slot's last sound may have ended with its buffer or stream still attached; both go
    // before the slot is reused.
    alSourceStop(slot.source);
    EndStream(slot);
    alSourcei(slot.source, AL_BUFFER, 0);
    slot.id = p.nextId++;
    slot.soundClass = sound.soundClass;
    slot.gain = std::max(0.0f, sound.gain);
    slot.spatial = sound.spatial;
    // A sound without a place is positioned relative to the listener, so the camera's movement
    // does not change it.
    alSourcei(slot.source, AL_SOURCE_RELATIVE, sound.spatial ? AL_FALSE : AL_TRUE);
    Place(slot.source, sound.spatial ? sound.position : Vec3{});
    alSourcef(slot.source, AL_PITCH, std::clamp(sound.pitch, 0.5f, 2.0f));
    alSourcef(slot.source, AL_GAIN, MixGain(slot));
    Dull(slot, sound.position);
    bool ready;
    if (sound.clip->Streams()) {
        // FillBuffer does the looping for streams. With AL_LOOPING on, OpenAL would never report a
        // buffer as processed and Refill would get none back.
        alSourcei(slot.source, AL_LOOPING, AL_FALSE);
        ready = StartStream(slot, *sound.clip, sound.loop);
    } else {
        const ALuint buffer = sound.clip->Buffer();
        alSourcei(slot.source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(slot.source, AL_LOOPING, sound.loop ? AL_TRUE : AL_FALSE);
        ready = buffer != 0;
    }
    if (!ready) {
        EndStream(slot);
        return {};
    }
    // Set once the sound is ready, so an explosion that can't play does not duck the music. Sounds
    // already playing drop at the next Update.
    if (sound.soundClass == SoundClass::Explosion) p.duck = kDuckDepth;
    alSourcePlay(slot.source);
    slot.busy = true;
    return {static_cast<int>(free - p.slots.begin()), slot.id};
}

bool IsPlaying(Handle voice) {
    const Slot* slot = Owned(voice);
    return slot && Sounds(*slot);
}

void Halt(Handle voice) {
    if (Slot* slot = Owned(voice)) {
        alSourceStop(slot->source);
        EndStream(*slot);
        slot->busy = false;
    }
}

void SetGain(Handle voice, float gain) {
    if (Slot* slot = Owned(voice)) {
        // Kept without the class level and duck, because Update multiplies those in again each
        // time.
        slot->gain = std::max(0.0f, gain);
        alSourcef(slot->source, AL_GAIN, MixGain(*slot));
    }
}

void SetLooping(Handle voice, bool loop) {
    Slot* slot = Owned(voice);
    if (!slot) return;
    if (slot->stream) slot->stream->loop = loop;
    else alSourcei(slot->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void SetPosition(Handle voice, Vec3 position) {
    Slot* slot = Owned(voice);
    if (!slot || !slot->spatial) return;
    // The muffling follows at the next Update, which reads the position back from the source.
    Place(slot->source, position);
}

void Release(unsigned buffer) {
    for (Slot& slot : P().slots) {
        // Streams own their buffers, so a clip's buffer is never among them.
        if (slot.stream) continue;
        ALint held = 0;
        alGetSourcei(slot.source, AL_BUFFER, &held);
        if (static_cast<unsigned>(held) != buffer) continue;
        alSourceStop(slot.source);
        alSourcei(slot.source, AL_BUFFER, 0);
        slot.busy = false;
    }
}

void Update(float dt) {
    Pool& p = P();
    p.duck = std::min(1.0f, p.duck + std::max(0.0f, dt) * (1.0f - kDuckDepth) / kDuckRecovery);
    for (Slot& slot : p.slots) {
        if (!slot.busy) continue;
        // Runs before the check below, because it may restart a drained source or find that the
        // stream has ended.
        if (slot.stream && !slot.stream->finished) Refill(slot);
        if (!Sounds(slot)) {
            slot.busy = false;
            continue;
        }
        alSourcef(slot.source, AL_GAIN, MixGain(slot));
        // Renewed even for a sound that stands still, since the listener may have moved.
        if (slot.spatial) Dull(slot, PositionOf(slot));
    }
}

}  // namespace vq::voices

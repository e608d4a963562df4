#pragma once
// Inside the audio module only: the device's sources, lent to one sound at a time. A voice
// is one sound on one source, known by a unique number, so an AudioSource never touches a
// source that has since been lent to another sound. Long clips stream from their file.
#include <cstdint>

#include "platform/audio/SoundClass.h"
#include "platform/core/Math.h"

namespace vq {
class AudioClip;
}

namespace vq::voices {

struct Handle {
    int slot = -1;
    std::uint64_t id = 0;
};

struct Sound {
    AudioClip* clip = nullptr;
    SoundClass soundClass = SoundClass::Effect;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool spatial = false;
    Vec3 position;
};

void Open();
void Close();
/// Starts the sound; no handle (slot -1) when nothing is mixed, the class already sounds its
/// most at once, or every source is busy.
Handle Start(const Sound& sound);
bool IsPlaying(Handle voice);
void Halt(Handle voice);
void SetGain(Handle voice, float gain);
/// Switching looping off lets the pass under way finish.
void SetLooping(Handle voice, bool loop);
void SetPosition(Handle voice, Vec3 position);
/// Takes a clip's buffer off every source still holding it (a sound played out keeps its
/// buffer until the source is lent again), silencing any that plays it: a buffer on a source
/// cannot be deleted.
void Release(unsigned buffer);
/// Refills streams, follows the ducking of music under explosions and dulls far sounds.
void Update(float dt);
int Sounding(SoundClass soundClass);

}  // namespace vq::voices

#pragma once
// Inside the audio module only: the mixer channels that sources play on, and the clock their
// sounds are measured by. A voice is one sound on one channel, known by a unique number, so
// a source never touches a channel that has since been given to another sound.
#include <cstdint>

struct Mix_Chunk;

namespace vq::mixer {

bool IsOpen();
bool IsSilent();
/// Seconds: game time when silent, real time when playing on a device.
double Now();
/// Bytes of decoded sound per second in the mixer's format.
double BytesPerSecond();

std::uint64_t NewVoiceId();
/// Starts `chunk` on a free channel; the channel, or -1 when silent or none is free.
int Start(Mix_Chunk* chunk, bool loop, float volume, std::uint64_t voice);
bool IsPlaying(int channel, std::uint64_t voice);
void Halt(int channel, std::uint64_t voice);
void SetVolume(int channel, std::uint64_t voice, float volume);
/// Stops the voice after `seconds` (a loop switched off finishes its pass).
void StopAfter(int channel, std::uint64_t voice, double seconds);

}  // namespace vq::mixer

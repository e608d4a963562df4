#pragma once
// 16-bit mono PCM WAV at the game's sound rate: what the audio module loads.
#include <string>

#include "Signal.h"

namespace vq::synth {

/// The whole file's bytes; samples beyond [-1, 1] are clamped.
std::string EncodeWav(const Signal& signal);
/// Writes the file; false (and nothing half-written is kept) when it cannot.
bool WriteWav(const std::string& path, const Signal& signal);

}  // namespace vq::synth

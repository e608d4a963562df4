#pragma once
// Reads PCM WAV files as they are (8 or 16 bits, mono or stereo, any rate): the header alone,
// so a clip knows its length without decoding, then any run of frames from the data.
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace vq {

struct WavFormat {
    int channels = 1;
    int rate = 22050;
    int bitsPerSample = 16;
    std::uint64_t dataOffset = 0;  // bytes from the file's start
    std::uint64_t frames = 0;      // sample frames present (a short file counts what it holds)

    int BytesPerFrame() const { return channels * bitsPerSample / 8; }
    double Seconds() const { return rate > 0 ? static_cast<double>(frames) / rate : 0.0; }
};

/// The format of a WAV file; nothing, with the reason in `error`, when it is not one we play.
std::optional<WavFormat> ReadWavHeader(const std::string& path, std::string* error);

/// Reads frames [first, first + count) of the data as 16-bit samples (8-bit ones widened).
/// Fewer at the end of the data; empty when the file cannot be read.
std::vector<std::int16_t> ReadWavFrames(std::ifstream& file, const WavFormat& format, std::uint64_t first,
                                        std::uint64_t count);

}  // namespace vq

/*
 * Turns a signal into a complete WAV file in memory, then puts it on disk through a temporary file
 * and a rename. The 44 header bytes come first, with sizes worked out from the sample count, so
 * nothing has to be patched afterwards.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>

namespace vq::synth {
namespace {

// Lowest byte first: 0x1234 in two bytes is 34 12. Bits above the requested bytes are dropped.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Scaling by 32767 on both sides keeps the range symmetric: 1 gives 32767, -1 gives -32767, and
// 0.5 rounds to 16384.
std::int16_t ToPcm(float sample) {
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

}  // namespace

std::string EncodeWav(const Signal& signal) {
    constexpr int kChannels = 1;
    constexpr int kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(signal.size() * kBytesPerSample);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own eight leading bytes, hence 36 and not 44.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);  // format chunk size
    PutLittleEndian(out, 1, 2);   // PCM
    PutLittleEndian(out, kChannels, 2);
    PutLittleEndian(out, kSampleRate, 4);
    PutLittleEndian(out, kSampleRate * kChannels * kBytesPerSample, 4);
    PutLittleEndian(out, kChannels * kBytesPerSample, 2);
    PutLittleEndian(out, 8 * kBytesPerSample, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (float sample : signal) PutLittleEndian(out, static_cast<std::uint16_t>(ToPcm(sample)), 2);
    return out;
}

bool WriteWav(const std::string& path, const Signal& signal) {
    const std::string bytes = EncodeWav(signal);
    const std::string partial = path + ".part";
    {
        // The inner scope closes the stream before the rename. A write that fails here leaves any
        // earlier file at `path` untouched.
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            std::remove(partial.c_str());
            return false;
        }
    }
    return std::rename(partial.c_str(), path.c_str()) == 0;
}

}  // namespace vq::synth

#pragma once
// Measures captured sound (interleaved left/right 16-bit samples): level per channel in dB
// of full scale, brightness, samples at full scale; and writes test tones as WAV files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace vq::test {

struct ChannelLevels {
    double leftDb = -200, rightDb = -200;
};

inline double ToDb(double rms) { return rms > 0 ? 20.0 * std::log10(rms / 32768.0) : -200.0; }

/// RMS of each channel over frames [from, to) (to = 0: the end).
inline ChannelLevels Levels(const std::vector<std::int16_t>& stereo, std::size_t from = 0, std::size_t to = 0) {
    const std::size_t frames = stereo.size() / 2;
    to = to == 0 ? frames : std::min(to, frames);
    double l = 0, r = 0;
    for (std::size_t i = from; i < to; ++i) {
        l += static_cast<double>(stereo[2 * i]) * stereo[2 * i];
        r += static_cast<double>(stereo[2 * i + 1]) * stereo[2 * i + 1];
    }
    const double n = to > from ? static_cast<double>(to - from) : 1.0;
    return {ToDb(std::sqrt(l / n)), ToDb(std::sqrt(r / n))};
}

inline double MixDb(const std::vector<std::int16_t>& stereo, std::size_t from = 0, std::size_t to = 0) {
    const ChannelLevels c = Levels(stereo, from, to);
    return 10.0 * std::log10((std::pow(10.0, c.leftDb / 10) + std::pow(10.0, c.rightDb / 10)) / 2);
}

/// Share of the signal's energy in its sample-to-sample steps: higher for brighter sound.
inline double Brightness(const std::vector<std::int16_t>& stereo) {
    double steps = 0, all = 0;
    for (std::size_t i = 2; i < stereo.size(); i += 2) {
        const double d = static_cast<double>(stereo[i]) - stereo[i - 2];
        steps += d * d;
        all += static_cast<double>(stereo[i]) * stereo[i];
    }
    return all > 0 ? steps / all : 0.0;
}

inline std::size_t FullScaleSamples(const std::vector<std::int16_t>& stereo) {
    return static_cast<std::size_t>(std::count_if(stereo.begin(), stereo.end(), [](std::int16_t s) { return s >= 32767 || s <= -32767; }));
}

inline std::int16_t PeakOf(const std::vector<std::int16_t>& stereo) {
    int peak = 0;
    for (std::int16_t s : stereo) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return static_cast<std::int16_t>(std::min(peak, 32767));
}

/// A mono or stereo PCM WAV of `seconds`, sample i of each channel being sample(i) in [-1, 1].
template <typename Sample>
void WriteWav(const std::string& path, float seconds, Sample sample, int rate = 22050, int channels = 1, int bits = 16) {
    const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    const std::uint32_t bytesPerFrame = static_cast<std::uint32_t>(channels * bits / 8);
    const std::uint32_t dataBytes = frames * bytesPerFrame;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * bytesPerFrame);
    u16(static_cast<std::uint16_t>(bytesPerFrame));
    u16(static_cast<std::uint16_t>(bits));
    out << "data";
    u32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            const double v = std::clamp(static_cast<double>(sample(i)), -1.0, 1.0);
            if (bits == 16) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))));
            else out.put(static_cast<char>(static_cast<int>(std::lround(v * 127)) + 128));
        }
}

/// A steady tone of 440 Hz at a quarter of full scale.
inline void WriteTone(const std::string& path, float seconds, int rate = 22050, int channels = 1, int bits = 16) {
    WriteWav(path, seconds, [rate](std::uint32_t i) { return 0.25 * std::sin(2 * 3.14159265 * 440.0 * i / rate); }, rate, channels, bits);
}

/// Bright white noise at a quarter of full scale (the same every time).
inline void WriteNoise(const std::string& path, float seconds, float level = 0.25f) {
    std::uint32_t state = 12345;
    WriteWav(path, seconds, [&state, level](std::uint32_t) {
        state = state * 1664525u + 1013904223u;
        return level * (static_cast<double>(state >> 8) / (1u << 23) - 1.0);
    });
}

}  // namespace vq::test

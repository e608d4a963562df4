/*
 * Finds the sound in a WAV file and reads pieces of it. ReadWavHeader walks the chunks until it
 * has a format it accepts and then the data, and returns where the samples start and how many
 * frames there are. ReadWavFrames takes that format with an open stream and turns any run of
 * frames into 16-bit samples, keeping no state between calls.
 */
#include "platform/audio/WavReader.h"

#include <array>
#include <cstring>
#include <filesystem>

namespace vq {
namespace {

std::uint32_t Little32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    // The top byte is widened before the shift, since as an int a value of 128 or more would run
    // into the sign bit.
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}
std::uint16_t Little16(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::optional<WavFormat> Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace

std::optional<WavFormat> ReadWavHeader(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail(error, "cannot open the file");
    std::error_code sizeError;
    // Should the size be unavailable, this gives the largest value instead of throwing, and the
    // frame count below then rests on the chunk's own size.
    const std::uint64_t fileSize = std::filesystem::file_size(path, sizeError);
    std::array<char, 12> riff{};
    if (!file.read(riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return Fail(error, "not a WAV file");
    WavFormat format;
    bool haveFormat = false;
    std::uint64_t position = 12;
    std::array<char, 8> chunk{};
    while (file.read(chunk.data(), chunk.size())) {
        const std::uint32_t size = Little32(chunk.data() + 4);
        position += 8;
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            // The plain format, or the extensible one (as sound devices write) naming PCM inside.
            std::array<char, 40> fmt{};
            // Only the first 40 bytes matter; the seek at the loop's end passes over whatever else
            // the chunk holds.
            const std::size_t fmtSize = size >= 40 ? 40 : 16;
            if (size < 16 || !file.read(fmt.data(), static_cast<std::streamsize>(fmtSize))) return Fail(error, "its format is cut short");
            std::uint16_t encoding = Little16(fmt.data());
            // 0xFFFE marks the extensible format, whose real encoding is the first two bytes of
            // the subformat at offset 24.
            if (encoding == 0xFFFE && fmtSize == 40) encoding = Little16(fmt.data() + 24);
            format.channels = Little16(fmt.data() + 2);
            format.rate = static_cast<int>(Little32(fmt.data() + 4));
            format.bitsPerSample = Little16(fmt.data() + 14);
            if (encoding != 1) return Fail(error, "not PCM");
            if (format.channels < 1 || format.channels > 2) return Fail(error, "neither mono nor stereo");
            if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return Fail(error, "neither 8 nor 16 bits");
            if (format.rate < 1000 || format.rate > 192000) return Fail(error, "an unplayable rate");
            haveFormat = true;
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            if (!haveFormat) return Fail(error, "its data comes before its format");
            format.dataOffset = position;
            const std::uint64_t present = fileSize > position ? fileSize - position : 0;
            // The smaller of the claimed and the present bytes counts, and a broken last frame is
            // dropped: 16-bit stereo claiming 1000 bytes with 402 there gives 402 / 4 = 100
            // frames.
            format.frames = std::min<std::uint64_t>(size, present) / static_cast<std::uint64_t>(format.BytesPerFrame());
            if (format.frames == 0) return Fail(error, "it holds no sound");
            return format;
        }
        // Chunks are padded to an even length that their size does not count: a size of 5 moves on
        // by 6.
        position += static_cast<std::uint64_t>(size) + (size & 1u);
        file.seekg(static_cast<std::streamoff>(position));
    }
    return Fail(error, haveFormat ? "it has no data" : "its header is cut short");
}

std::vector<std::int16_t> ReadWavFrames(std::ifstream& file, const WavFormat& format, std::uint64_t first,
                                        std::uint64_t count) {
    if (first >= format.frames) return {};
    count = std::min(count, format.frames - first);
    std::vector<char> bytes(count * static_cast<std::uint64_t>(format.BytesPerFrame()));
    // A read that ran into the end leaves the stream failed, and a seek on a failed stream does
    // nothing.
    file.clear();
    file.seekg(static_cast<std::streamoff>(format.dataOffset + first * static_cast<std::uint64_t>(format.BytesPerFrame())));
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
    std::vector<std::int16_t> samples(count * static_cast<std::uint64_t>(format.channels));
    if (format.bitsPerSample == 16) {
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(Little16(&bytes[2 * i]));
    } else {
        // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
        // 255 becomes 32512.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>((static_cast<unsigned char>(bytes[i]) - 128) << 8);
    }
    return samples;
}

}  // namespace vq

// The WAV files the audio module loads: header fields, sample conversion, writing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "WavFile.h"

namespace vq::synth {
namespace {

// Encodes short signals to WAV bytes and checks the header, the sample values and the file on
// disk. The header and sample tests read numbers back through this helper, which joins up to four
// bytes with the lowest first, so 2A 00 gives 42. Each byte passes through unsigned char, since a
// negative char would otherwise spread its sign over the higher bits. The caller has to keep the
// offset and count inside the string.
std::uint32_t ReadLittleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)])) << (8 * i);
    return value;
}

TEST(WavFileTest, HeaderDescribesMono16BitPcmAtTheGameRate) {
    const std::string wav = EncodeWav(Signal{0.0f, 0.25f, -0.25f});
    // 44 header bytes plus three samples of two bytes each; asserted first because the fixed
    // offsets below depend on it.
    ASSERT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own field and the tag before it, so a 50-byte file states 42.
    EXPECT_EQ(ReadLittleEndian(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(ReadLittleEndian(wav, 16, 4), 16u);
    EXPECT_EQ(ReadLittleEndian(wav, 20, 2), 1u);  // PCM
    EXPECT_EQ(ReadLittleEndian(wav, 22, 2), 1u);  // mono
    EXPECT_EQ(ReadLittleEndian(wav, 24, 4), static_cast<std::uint32_t>(kSampleRate));
    // Bytes per second: one channel times two bytes per sample.
    EXPECT_EQ(ReadLittleEndian(wav, 28, 4), static_cast<std::uint32_t>(kSampleRate * 2));
    EXPECT_EQ(ReadLittleEndian(wav, 32, 2), 2u);
    EXPECT_EQ(ReadLittleEndian(wav, 34, 2), 16u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(ReadLittleEndian(wav, 40, 4), 6u);
}

TEST(WavFileTest, SamplesAreRoundedAndClampedToSixteenBits) {
    struct Case {
        float sample;
        std::int16_t pcm;
    };
    // The scale is 32767 on both sides, so -1 becomes -32767 and -32768 is not expected even for
    // -3. Halves round away from zero: 0.5 gives 16383.5 and then 16384.
    const Case cases[] = {{0.0f, 0},          {0.5f, 16384},       {-0.5f, -16384}, {1.0f, 32767},
                          {-1.0f, -32767},    {1.7f, 32767},       {-3.0f, -32767}, {1.0f / 32767.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const std::string wav = EncodeWav(Signal{c.sample});
        // Narrowing to 16 bits restores the sign: the bytes of -16384 read as 49152 before the
        // cast.
        EXPECT_EQ(static_cast<std::int16_t>(ReadLittleEndian(wav, 44, 2)), c.pcm);
    }
}

TEST(WavFileTest, WritesTheEncodedBytesAndReportsAnUnwritablePath) {
    const std::filesystem::path folder = std::filesystem::path(VQ_TEST_BINARY_DIR) / "wav_file_test";
    std::filesystem::create_directories(folder);
    const Signal signal{0.1f, -0.2f, 0.3f};
    const std::string path = (folder / "written.wav").string();
    ASSERT_TRUE(WriteWav(path, signal));
    std::ifstream file(path, std::ios::binary);
    std::stringstream contents;
    contents << file.rdbuf();
    EXPECT_EQ(contents.str(), EncodeWav(signal));
    // The temporary name beside the target must be gone once writing has succeeded.
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));

    EXPECT_FALSE(WriteWav((folder / "no such folder" / "x.wav").string(), signal));
}

}  // namespace
}  // namespace vq::synth

/*
 * Writes 16-bit PCM sound to a WAV file as it arrives. The constructor empties the file and writes
 * a header for no data; Append then adds samples at the end and rewrites that header in place with
 * the new length.
 */
#include "platform/audio/WavCapture.h"

#include <string>

namespace vq {
namespace {

void Put(std::string& out, std::uint32_t value, int bytes) {
    // Lowest byte first, whatever the machine's own order: 44100 in 4 bytes becomes 44 AC 00 00.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

WavCapture::WavCapture(const std::string& path, int rate, int channels)
    : file_(path, std::ios::binary | std::ios::trunc), rate_(rate), channels_(channels) {
    WriteHeader();
}

void WavCapture::WriteHeader() {
    const auto data = static_cast<std::uint32_t>(dataBytes_);
    std::string header = "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so of the 44-byte header 36 count: 400 bytes
    // of samples give 436.
    Put(header, 36 + data, 4);
    header += "WAVEfmt ";
    Put(header, 16, 4);
    Put(header, 1, 2);
    Put(header, static_cast<std::uint32_t>(channels_), 2);
    Put(header, static_cast<std::uint32_t>(rate_), 4);
    Put(header, static_cast<std::uint32_t>(rate_ * channels_ * 2), 4);
    Put(header, static_cast<std::uint32_t>(channels_ * 2), 2);
    Put(header, 16, 2);
    header += "data";
    Put(header, data, 4);
    file_.seekp(0);
    file_.write(header.data(), static_cast<std::streamsize>(header.size()));
    // The header write ends at byte 44; without this the next Append would overwrite the sound
    // from there.
    file_.seekp(0, std::ios::end);
}

void WavCapture::Append(const std::int16_t* samples, std::size_t count) {
    if (!file_) return;
    std::string bytes;
    bytes.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) Put(bytes, static_cast<std::uint16_t>(samples[i]), 2);
    file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    dataBytes_ += bytes.size();
    WriteHeader();
    file_.flush();
}

}  // namespace vq

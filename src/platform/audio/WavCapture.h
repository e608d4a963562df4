#pragma once
// A WAV file written as sound is rendered: 16-bit samples appended, the header kept true
// after every append, so a run cut short still leaves a playable file.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace vq {

class WavCapture {
public:
    WavCapture(const std::string& path, int rate, int channels);
    bool Ok() const { return static_cast<bool>(file_); }
    void Append(const std::int16_t* samples, std::size_t count);

private:
    void WriteHeader();

    std::ofstream file_;
    int rate_;
    int channels_;
    std::uint64_t dataBytes_ = 0;
};

}  // namespace vq

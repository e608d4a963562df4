#pragma once
// An RGBA picture in memory, rows from the top, as PNG files store them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace vq {

struct ImageSize {
    int width = 0;
    int height = 0;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    static Image Filled(int width, int height, Color color);
    /// Decodes PNG (or another format stb_image reads) bytes; nothing, with an error logged, when damaged.
    static std::optional<Image> Decode(const std::string& bytes, const std::string& nameForLog);
    /// The size encoded bytes will decode to, read from their header; nothing, with an error
    /// logged, when they are not a picture Decode would take.
    static std::optional<ImageSize> SizeOf(const std::string& bytes, const std::string& nameForLog);
    static std::optional<Image> LoadFile(const std::string& path);
    bool WritePng(const std::string& path) const;

    /// The next smaller mipmap level: half the size (at least 1), each pixel the mean of the 2x2
    /// it covers; `srgb` colour channels are averaged as light (linear), not as their codes.
    Image HalfSize(bool srgb) const;

    /// The pixel at column x, row y counted from the top.
    Color At(int x, int y) const;
};

}  // namespace vq

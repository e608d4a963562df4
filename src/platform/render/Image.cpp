/*
 * Turns encoded picture bytes into four-channel pixels and back, and shrinks pictures for mipmaps.
 * Bytes pass through Refusal before stb_image decodes them, both in Decode and in SizeOf, so the
 * two turn away the same chunk lengths and oversized pictures. LoadFile only reads the file and
 * hands it to Decode. Failures are logged where they are found and returned as an empty optional
 * or false.
 */
#include "platform/render/Image.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace vq {
namespace {
// Adding 0.5 makes the cast round to the nearest code instead of down: 0.5 becomes 127.5 + 0.5 =
// 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f); }

/// The largest side of a picture the game takes; content is made at 1024 at most.
constexpr int kMaxSide = 8192;

/// Why the bytes are not a picture the decoder may be handed, or empty. The PNG decoder grows
/// its buffer by the lengths the chunks claim, so a chunk claiming more than the file holds
/// (a hostile or cut file) would have it ask for gigabytes.
std::string Refusal(const std::string& bytes) {
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) {
        // Going through unsigned char keeps bytes above 127 from turning negative and filling the
        // upper bits of the length.
        auto at = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
        // A chunk takes 12 bytes besides its data: length, type and checksum. The loop condition
        // also keeps the subtraction below from wrapping. A first chunk with 13 bytes of data
        // moves pos from 8 to 33.
        for (std::size_t pos = 8; pos + 12 <= bytes.size();) {
            std::uint64_t length = at(pos) << 24 | at(pos + 1) << 16 | at(pos + 2) << 8 | at(pos + 3);
            if (length > bytes.size() - pos - 12) return "a chunk is longer than the file";
            pos += 12 + static_cast<std::size_t>(length);
        }
    }
    // A header that cannot be read is no refusal here; the callers meet the same failure in their
    // own stb_image call and log its reason.
    int w = 0, h = 0, channels = 0;
    if (stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &w, &h, &channels) &&
        (w > kMaxSide || h > kMaxSide))
        return "it is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " + std::to_string(kMaxSide) + " a side";
    return "";
}
}  // namespace

Image Image::Filled(int width, int height, Color color) {
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    const std::uint8_t px[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) std::memcpy(&image.rgba[i], px, 4);
    return image;
}

std::optional<Image> Image::Decode(const std::string& bytes, const std::string& nameForLog) {
    if (std::string why = Refusal(bytes); !why.empty()) {
        log::Error("image " + nameForLog + " cannot be decoded: " + why);
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, which is why the copy
    // below counts w * h * 4 bytes; `channels` receives the file's own count and is not used.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        log::Error("image " + nameForLog + " cannot be decoded: " + stbi_failure_reason());
        return std::nullopt;
    }
    Image image{w, h, std::vector<std::uint8_t>(data, data + static_cast<std::size_t>(w) * h * 4)};
    stbi_image_free(data);
    return image;
}

std::optional<ImageSize> Image::SizeOf(const std::string& bytes, const std::string& nameForLog) {
    std::string why = Refusal(bytes);
    ImageSize size;
    int channels = 0;
    // The header is read only if Refusal found nothing, so its reason is not overwritten.
    if (why.empty() && !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                              &size.width, &size.height, &channels))
        why = stbi_failure_reason();
    if (!why.empty()) {
        log::Error("image " + nameForLog + " cannot be decoded: " + why);
        return std::nullopt;
    }
    return size;
}

std::optional<Image> Image::LoadFile(const std::string& path) {
    auto bytes = resources::ReadFile(path);
    if (!bytes) {
        log::Error("image " + path + " cannot be read");
        return std::nullopt;
    }
    return Decode(*bytes, path);
}

bool Image::WritePng(const std::string& path) const {
    // The encoder reads width * height * 4 bytes on trust, so a buffer of another length must not
    // reach it.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        log::Error("PNG " + path + " not written: the image is empty");
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        log::Error("PNG " + path + " cannot be written");
        return false;
    }
    return true;
}

namespace {
// Lookup tables that spare HalfSize a power function per sample. The second has 4097 entries, not
// 4096, so that full light, index 4096, has a place of its own.
struct SrgbTables {
    float toLinear[256];
    std::uint8_t toCode[4097];  // linear 0..1 in steps of 1/4096
    SrgbTables() {
        for (int i = 0; i < 256; ++i) {
            float c = i / 255.0f;
            toLinear[i] = c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        }
        for (int i = 0; i <= 4096; ++i) {
            float l = i / 4096.0f;
            float c = l <= 0.0031308f ? l * 12.92f : 1.055f * std::pow(l, 1 / 2.4f) - 0.055f;
            toCode[i] = ToByte(c);
        }
    }
};
}  // namespace

Image Image::HalfSize(bool srgb) const {
    // Built on the first call and shared by later ones.
    static const SrgbTables tables;
    Image half;
    half.width = std::max(1, width / 2);
    half.height = std::max(1, height / 2);
    half.rgba.resize(static_cast<std::size_t>(half.width) * half.height * 4);
    auto at = [&](int x, int y, int c) {
        // Clamping serves sides of one pixel: x0 + 1 falls back to column 0, which then counts
        // twice. With an odd side such as 5, the half has 2 columns reading 0 to 3, and the last
        // is left out.
        return rgba[(static_cast<std::size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1)) * 4 + c];
    };
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int c = 0; c < 4; ++c) {
                const int x0 = 2 * x, y0 = 2 * y;
                std::uint8_t* out = &half.rgba[(static_cast<std::size_t>(y) * half.width + x) * 4 + c];
                // Alpha is a coverage, not a light code, so it takes the plain mean even when srgb
                // is set.
                if (srgb && c < 3) {
                    // The sum runs from 0 to 4, so the scale maps it to 0..4096. Two black and two
                    // white pixels sum to 2, giving index 2048 and code 188, where the plain mean
                    // below, with its + 2 for rounding, gives 128.
                    float sum = tables.toLinear[at(x0, y0, c)] + tables.toLinear[at(x0 + 1, y0, c)] +
                                tables.toLinear[at(x0, y0 + 1, c)] + tables.toLinear[at(x0 + 1, y0 + 1, c)];
                    *out = tables.toCode[static_cast<int>(sum * (4096.0f / 4) + 0.5f)];
                } else {
                    *out = static_cast<std::uint8_t>((at(x0, y0, c) + at(x0 + 1, y0, c) + at(x0, y0 + 1, c) + at(x0 + 1, y0 + 1, c) + 2) / 4);
                }
            }
    return half;
}

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace vq

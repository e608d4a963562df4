#pragma once
// Reading a committed .glb as the glTF binary it is, for the tests of the art tools' output.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace vq::test {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline std::uint32_t Word(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(bytes[at + std::size_t(i)])) << (8 * i);
    return v;
}

/// The JSON chunk of a .glb, after checking the header and that both chunks fit the file.
inline nlohmann::json GlbJson(const std::string& bytes, std::string& error) {
    using nlohmann::json;
    if (bytes.size() < 28 || bytes.compare(0, 4, "glTF") != 0) return error = "not a glTF binary", json();
    if (Word(bytes, 4) != 2) return error = "not glTF 2", json();
    if (Word(bytes, 8) != bytes.size()) return error = "the header's length is not the file's", json();
    const std::uint32_t jsonLength = Word(bytes, 12);
    if (Word(bytes, 16) != 0x4E4F534Au || 20u + jsonLength > bytes.size()) return error = "no JSON chunk", json();
    const std::size_t bin = 20u + jsonLength;
    if (bin + 8 > bytes.size() || Word(bytes, bin + 4) != 0x004E4942u || bin + 8 + Word(bytes, bin) > bytes.size())
        return error = "no binary chunk", json();
    return json::parse(bytes.substr(20, jsonLength), nullptr, false);
}

/// A model carries at least one picture, and every one inside the file as PNG.
inline void ExpectPicturesInside(const nlohmann::json& gltf, const std::string& path) {
    ASSERT_FALSE(gltf.value("images", nlohmann::json::array()).empty()) << path;
    for (const nlohmann::json& image : gltf["images"]) {
        EXPECT_TRUE(image.contains("bufferView")) << path << ": pictures travel inside the model";
        EXPECT_EQ(image.value("mimeType", ""), "image/png") << path;
    }
}

}  // namespace vq::test

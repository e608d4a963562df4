#pragma once
// Reading a committed .glb as the glTF binary it is, for the tests of the art tools' output.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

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

/// An accessor's values as numbers (floats, or unsigned indices of any width), row after row, read
/// from the binary chunk of `bytes` (a .glb whose JSON chunk is `gltf`); empty when it does not fit.
inline std::vector<double> AccessorValues(const std::string& bytes, const nlohmann::json& gltf, std::size_t accessor) {
    const nlohmann::json& a = gltf["accessors"].at(accessor);
    const nlohmann::json& view = gltf["bufferViews"].at(a["bufferView"].get<std::size_t>());
    const std::map<std::string, std::size_t> widths = {{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}};
    const int type = a["componentType"].get<int>();
    const std::size_t size = type == 5126 || type == 5125 ? 4 : type == 5123 ? 2 : 1;
    const std::size_t count = a["count"].get<std::size_t>() * widths.at(a["type"].get<std::string>());
    const std::size_t start = 20 + Word(bytes, 12) + 8 + view.value("byteOffset", std::size_t{0}) + a.value("byteOffset", std::size_t{0});
    std::vector<double> values;
    if (start + count * size > bytes.size()) return values;
    for (std::size_t i = 0; i < count; ++i) {
        const char* at = bytes.data() + start + i * size;
        if (type == 5126) {
            float f;
            std::memcpy(&f, at, 4);
            values.push_back(f);
        } else {
            std::uint32_t v = 0;
            for (std::size_t b = 0; b < size; ++b) v |= std::uint32_t(static_cast<unsigned char>(at[b])) << (8 * b);
            values.push_back(v);
        }
    }
    return values;
}

/// A model carries at least one picture, and every one inside the file as PNG.
inline void ExpectPicturesInside(const nlohmann::json& gltf, const std::string& path) {
    ASSERT_FALSE(gltf.value("images", nlohmann::json::array()).empty()) << path;
    for (const nlohmann::json& image : gltf["images"]) {
        EXPECT_TRUE(image.contains("bufferView")) << path << ": pictures travel inside the model";
        EXPECT_EQ(image.value("mimeType", ""), "image/png") << path;
    }
}

/// An accessor's values, component by component (a VEC2 gives two to a row), as doubles; empty,
/// with `error` said, when the accessor does not fit the binary chunk.
inline std::vector<double> AccessorValues(const std::string& bytes, const nlohmann::json& gltf, std::size_t accessor,
                                          std::string& error) {
    static const std::pair<const char*, std::size_t> kWidths[] = {{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}};
    const nlohmann::json& a = gltf.at("accessors").at(accessor);
    const nlohmann::json& view = gltf.at("bufferViews").at(a.value("bufferView", 0u));
    std::size_t width = 0;
    for (const auto& [type, w] : kWidths)
        if (a.value("type", "") == type) width = w;
    const int type = a.value("componentType", 0);
    const std::size_t size = type == 5126 || type == 5125 ? 4 : type == 5123 ? 2 : type == 5121 ? 1 : 0;
    const std::size_t count = a.value("count", 0u) * width;
    const std::size_t start = 20u + Word(bytes, 12) + 8u + view.value("byteOffset", 0u) + a.value("byteOffset", 0u);
    if (width == 0 || size == 0 || view.contains("byteStride") || start + count * size > bytes.size())
        return error = "accessor " + std::to_string(accessor) + " is not a packed float or index array", std::vector<double>();
    std::vector<double> values(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < size; ++k)
            word |= std::uint32_t(static_cast<unsigned char>(bytes[start + i * size + k])) << (8 * k);
        float f = 0;
        if (type == 5126) std::memcpy(&f, &word, 4);
        values[i] = type == 5126 ? double(f) : double(word);
    }
    return values;
}

}  // namespace vq::test

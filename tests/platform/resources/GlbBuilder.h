#pragma once
// Makes small glTF binaries in memory: a JSON text and a binary chunk packed as a .glb.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vq::test {

inline void AppendWord(std::string& out, std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); }

inline std::string PackGlb(std::string json, std::string bin) {
    while (json.size() % 4) json += ' ';
    while (bin.size() % 4) bin += '\0';
    std::string out = "glTF";
    AppendWord(out, 2);
    AppendWord(out, static_cast<std::uint32_t>(12 + 8 + json.size() + (bin.empty() ? 0 : 8 + bin.size())));
    AppendWord(out, static_cast<std::uint32_t>(json.size()));
    AppendWord(out, 0x4E4F534A);
    out += json;
    if (!bin.empty()) {
        AppendWord(out, static_cast<std::uint32_t>(bin.size()));
        AppendWord(out, 0x004E4942);
        out += bin;
    }
    return out;
}

template <typename T>
void AppendValues(std::string& bin, std::initializer_list<T> values) {
    for (T v : values) bin.append(reinterpret_cast<const char*>(&v), sizeof v);
}

/// One triangle (three float positions, 36 bytes, then three u16 indices) under one node: the
/// smallest drawable model, with `replace` pairs applied to its JSON to damage it.
inline std::string TriangleGlb(const std::vector<std::pair<std::string, std::string>>& replace = {}) {
    std::string bin;
    AppendValues<float>(bin, {0, 0, 0, 1, 0, 0, 0, 1, 0});
    AppendValues<std::uint16_t>(bin, {0, 1, 2, 0});
    std::string json = R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],
"nodes":[{"name":"Tri","mesh":0,"translation":[1,2,3]}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1}]}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","max":[1,1,0],"min":[0,0,0]},
{"bufferView":1,"componentType":5123,"count":3,"type":"SCALAR"}],
"bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":6}],
"buffers":[{"byteLength":44}]})";
    for (const auto& [from, to] : replace) {
        auto at = json.find(from);
        if (at != std::string::npos) json.replace(at, from.size(), to);
    }
    return PackGlb(json, bin);
}

}  // namespace vq::test

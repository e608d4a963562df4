/*
 * Loads a baked mesh from its file and falls back to baking it. LoadOrBake asks Load first; a null
 * answer, whatever the cause, leads to NavMeshBuilder::Bake and then to Store, so that the next
 * call with the same hash can skip the bake. The hash comes from the caller and is not checked
 * against the geometry and settings here, so they have to belong together.
 */
#include "platform/navigation/NavMeshCache.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/navigation/NavMeshBuilder.h"

namespace vq {

namespace {

// File: magic, hash of the input, then the serialized mesh.
constexpr char kMagic[4] = {'V', 'Q', 'N', 'C'};
constexpr std::size_t kHeaderSize = sizeof kMagic + sizeof(std::uint64_t);

std::shared_ptr<const NavMesh> Load(const std::string& path, std::uint64_t hash) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        log::Warning("navigation cache " + path + " is not a cache file; baking again");
        return nullptr;
    }
    std::uint64_t stored = 0;
    // Copied out because the hash sits at offset 4, which is not aligned for 64 bits. It is kept
    // in the machine's own byte order.
    std::memcpy(&stored, bytes.data() + sizeof kMagic, sizeof stored);
    if (stored != hash) {
        log::Info("navigation cache " + path + " was baked from other input; baking again");
        return nullptr;
    }
    auto mesh = NavMesh::Deserialize(std::span(bytes).subspan(kHeaderSize));
    if (!mesh) log::Warning("navigation cache " + path + " is damaged; baking again");
    return mesh;
}

void Store(const std::string& path, std::uint64_t hash, const NavMesh& mesh) {
    std::error_code error;
    const std::filesystem::path file(path);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    // Written beside and renamed, so that a crash mid-write never leaves half a file.
    const std::string temporary = path + ".tmp";
    {
        // The block ends before the rename so that the stream is closed by then.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const std::vector<std::uint8_t> bytes = mesh.Serialize();
        out.write(kMagic, sizeof kMagic);
        out.write(reinterpret_cast<const char*>(&hash), sizeof hash);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open or write leaves the stream in error, so this one test covers them all.
        if (!out.flush()) {
            log::Warning("navigation cache " + path + " could not be written");
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) log::Warning("navigation cache " + path + " could not be written: " + error.message());
}

}  // namespace

NavMeshCache::Result NavMeshCache::LoadOrBake(const std::string& path, std::uint64_t hash,
                                              const NavGeometry& geometry, const NavMeshSettings& settings) {
    if (auto mesh = Load(path, hash)) return {std::move(mesh), true};
    auto mesh = NavMeshBuilder::Bake(geometry, settings);
    // A failed store only logs, and the mesh is returned all the same. A failed bake is not
    // stored, so the next call tries again.
    if (mesh) Store(path, hash, *mesh);
    return {std::move(mesh), false};
}

}  // namespace vq

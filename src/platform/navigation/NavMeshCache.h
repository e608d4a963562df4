#pragma once
// Keeps a baked mesh in a file so that a map is baked once, not at every load.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSettings.h"

namespace vq {

class NavMeshCache {
public:
    struct Result {
        std::shared_ptr<const NavMesh> mesh;  // null only when the bake itself failed
        bool loaded = false;                  // true: read from the file; false: baked now
    };

    /// The mesh stored at `path` when it was baked from input with this `hash`
    /// (NavMeshBuilder::Hash); otherwise bakes it and writes it there. A missing, damaged or
    /// outdated file is baked again.
    static Result LoadOrBake(const std::string& path, std::uint64_t hash, const NavGeometry& geometry,
                             const NavMeshSettings& settings);
};

}  // namespace vq

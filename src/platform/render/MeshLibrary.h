#pragma once
// Triangle meshes by handle: the primitive shapes, meshes made from vertex lists and those of
// loaded models. Meshes never change once added, so the renderer uploads each one once.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace vq {

struct MeshHandle {
    std::uint32_t id = 0;  // 0 is none
    constexpr explicit operator bool() const { return id != 0; }
    constexpr bool operator==(const MeshHandle&) const = default;
};

struct MeshVertex {
    Vec3 position;
    Vec2 uv;
    Vec3 normal = {};                     // used by smooth meshes only
    Vec2 uv2 = {};                        // the lightmap's
    std::uint8_t joints[4] = {0, 0, 0, 0};  // skinned meshes: the skin's joints moving the vertex
    float weights[4] = {0, 0, 0, 0};        // and their shares, summing to 1
};

/// Triangles clockwise when seen from their front. Faces are shaded flat unless the mesh is
/// smooth, whose vertices carry their normals.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
    bool smooth = false;
    bool skinned = false;
    Vec3 boundsCenter;
    float boundsRadius = 0;

    /// A mesh from a plain triangle list (three positions a triangle), uv taken from x and z.
    static MeshData FromTriangles(const std::vector<Vec3>& positions);
    void ComputeBounds();
};

/// Sizes match the usual engine primitives: a unit box and sphere, capsule and cylinder 2 high and
/// 1 wide along y, a 10 x 10 plane facing up, a unit quad facing -z.
enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Quad };

class MeshLibrary {
public:
    MeshLibrary();

    MeshHandle Primitive(PrimitiveShape shape) const { return primitives_[static_cast<int>(shape)]; }
    /// Adds a mesh; an empty one or one with an index out of range is refused (none returned).
    MeshHandle Add(MeshData mesh);
    const MeshData* Find(MeshHandle handle) const;
    std::size_t Count() const { return meshes_.size(); }
    /// All meshes, handle n at index n - 1.
    const std::vector<MeshData>& All() const { return meshes_; }

    /// Lets go of the vertices and indices of every mesh, once the renderer holds them in its
    /// buffers (it reads them back for static geometry); their flags and bounds stay for culling.
    void ReleaseVertices();
    /// Whether the mesh's vertices are still held here.
    bool HasVertices(MeshHandle handle) const;

private:
    std::vector<MeshData> meshes_;
    std::size_t released_ = 0;  // meshes before this one hold no vertices
    MeshHandle primitives_[6];
};

}  // namespace vq

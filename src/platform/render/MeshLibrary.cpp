/*
 * Builds the primitive shapes as triangle lists and keeps meshes under numbered handles. The
 * shapes are generated from flat quads or from a profile turned about the y axis, and their
 * triangles go through AddTriangle, which settles the winding. Add checks a mesh, computes its
 * bounds and stores it. ReleaseVertices later drops the vertices and indices but keeps the entry,
 * so handles and bounds stay usable.
 */
#include "platform/render/MeshLibrary.h"

#include <string>

#include "platform/core/Log.h"

namespace vq {
namespace {

/// Adds a triangle, turned so that it is clockwise when seen from the side `outward` points to.
void AddTriangle(MeshData& mesh, MeshVertex a, MeshVertex b, MeshVertex c, Vec3 outward) {
    Vec3 normal = Cross(b.position - a.position, c.position - a.position);
    // Triangles without area are dropped, which the lathe relies on: at a pole two corners of a
    // quad meet, and only one of its triangles remains.
    if (normal.SqrLength() < 1e-12f) return;
    if (Dot(normal, outward) < 0) std::swap(b, c);
    // Vertices are not shared between triangles, so the new indices are simply the next three.
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {a, b, c});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

// The corners must run in order around the quad, since it is split along the diagonal from q[0] to
// q[2].
void AddQuad(MeshData& mesh, const MeshVertex (&q)[4], Vec3 outward) {
    AddTriangle(mesh, q[0], q[1], q[2], outward);
    AddTriangle(mesh, q[0], q[2], q[3], outward);
}

MeshData MakeBox() {
    MeshData mesh;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            Vec3 n, u, v;
            // The components are set by axis number through a pointer to x, so Vec3 must hold x, y
            // and z as consecutive floats. For axis 0, n lies along x, u along y and v along z.
            float* nf = &n.x;
            nf[axis] = side;
            float* uf = &u.x;
            uf[(axis + 1) % 3] = 1;
            float* vf = &v.x;
            vf[(axis + 2) % 3] = 1;
            Vec3 c = n * 0.5f;
            MeshVertex q[4] = {{c - u * 0.5f - v * 0.5f, {0, 0}}, {c + u * 0.5f - v * 0.5f, {1, 0}},
                               {c + u * 0.5f + v * 0.5f, {1, 1}}, {c - u * 0.5f + v * 0.5f, {0, 1}}};
            AddQuad(mesh, q, n);
        }
    return mesh;
}

/// A point of a profile turned about the y axis, with the direction its surface faces.
struct ProfilePoint {
    // The normal only tells Lathe which way a band faces; it is not written to the vertices.
    float radius, y, normalRadius, normalY;
};

MeshData Lathe(const std::vector<ProfilePoint>& profile, int segments) {
    MeshData mesh;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const ProfilePoint& p0 = profile[i];
        const ProfilePoint& p1 = profile[i + 1];
        for (int s = 0; s < segments; ++s) {
            // The facing is taken at the middle of the segment: with 10 segments the first spans 0
            // to 36 degrees and faces 18.
            float a0 = 2 * kPi * s / segments, a1 = 2 * kPi * (s + 1) / segments, am = (a0 + a1) * 0.5f;
            auto at = [](const ProfilePoint& p, float a, float u, float v) {
                return MeshVertex{{p.radius * std::cos(a), p.y, p.radius * std::sin(a)}, {u, v}};
            };
            // The last segment ends at u = 1 with vertices of its own, so the texture does not run
            // backwards across the seam.
            float u0 = float(s) / segments, u1 = float(s + 1) / segments;
            float v0 = float(i) / (profile.size() - 1), v1 = float(i + 1) / (profile.size() - 1);
            float nr = (p0.normalRadius + p1.normalRadius) * 0.5f, ny = (p0.normalY + p1.normalY) * 0.5f;
            Vec3 outward{nr * std::cos(am), ny, nr * std::sin(am)};
            MeshVertex q[4] = {at(p0, a0, u0, v0), at(p0, a1, u1, v0), at(p1, a1, u1, v1), at(p1, a0, u0, v1)};
            AddQuad(mesh, q, outward);
        }
    }
    return mesh;
}

/// Half a sphere's profile from its equator (radius 0.5) to a pole, raised by `lift`.
void AddDome(std::vector<ProfilePoint>& profile, int rings, float lift, bool up) {
    for (int r = 0; r <= rings; ++r) {
        // Both halves are listed from low y to high, so that two domes join into one climbing
        // profile. With 3 rings the upper one goes through 0, 30, 60 and 90 degrees, the lower one
        // through the reverse.
        float t = up ? float(r) / rings : float(rings - r) / rings;
        float angle = t * kPi * 0.5f;
        float sign = up ? 1.0f : -1.0f;
        profile.push_back({0.5f * std::cos(angle), lift + sign * 0.5f * std::sin(angle), std::cos(angle),
                           sign * std::sin(angle)});
    }
}

MeshData MakeSphere() {
    std::vector<ProfilePoint> profile;
    AddDome(profile, 3, 0, false);
    // Both domes include the equator. Left in twice, it would add a band without height and use up
    // a step of the v coordinate.
    profile.pop_back();
    AddDome(profile, 3, 0, true);
    return Lathe(profile, 10);
}

MeshData MakeCapsule() {
    std::vector<ProfilePoint> profile;
    // Here both equators stay: the band between them, from y = -0.5 to 0.5, is the straight wall,
    // and the whole shape reaches from -1 to 1.
    AddDome(profile, 3, -0.5f, false);
    AddDome(profile, 3, 0.5f, true);
    return Lathe(profile, 10);
}

MeshData MakeCylinder() {
    // The rim points appear twice, once facing along y for the cap and once sideways for the wall.
    // The bands between the twins have no area and vanish in AddTriangle.
    return Lathe({{0, -1, 0, -1}, {0.5f, -1, 0, -1}, {0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}, {0.5f, 1, 0, 1}, {0, 1, 0, 1}},
                 10);
}

MeshData MakeFlat(float size, Vec3 u, Vec3 v, Vec3 facing) {
    MeshData mesh;
    float h = size * 0.5f;
    MeshVertex q[4] = {{u * -h + v * -h, {0, 0}}, {u * h + v * -h, {1, 0}}, {u * h + v * h, {1, 1}},
                       {u * -h + v * h, {0, 1}}};
    AddQuad(mesh, q, facing);
    return mesh;
}

}  // namespace

MeshData MeshData::FromTriangles(const std::vector<Vec3>& positions) {
    MeshData mesh;
    mesh.vertices.reserve(positions.size());
    // Positions left over after the last whole triangle are ignored: 7 give two triangles. The
    // winding stays as given, and x and z serve as texture coordinates.
    for (std::size_t i = 0; i + 3 <= positions.size(); i += 3)
        for (std::size_t k = 0; k < 3; ++k) {
            Vec3 p = positions[i + k];
            mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back({p, {p.x, p.z}});
        }
    return mesh;
}

void MeshData::ComputeBounds() {
    if (vertices.empty()) return;
    Vec3 lo = vertices[0].position, hi = lo;
    for (const MeshVertex& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
    // The centre is the middle of the bounding box, not the mean of the vertices, so the radius
    // needs a second pass. The unit box gets about 0.866.
    boundsCenter = (lo + hi) * 0.5f;
    boundsRadius = 0;
    for (const MeshVertex& v : vertices) boundsRadius = std::max(boundsRadius, Distance(v.position, boundsCenter));
}

MeshLibrary::MeshLibrary() {
    primitives_[int(PrimitiveShape::Box)] = Add(MakeBox());
    primitives_[int(PrimitiveShape::Sphere)] = Add(MakeSphere());
    primitives_[int(PrimitiveShape::Capsule)] = Add(MakeCapsule());
    primitives_[int(PrimitiveShape::Cylinder)] = Add(MakeCylinder());
    primitives_[int(PrimitiveShape::Plane)] = Add(MakeFlat(10, Vec3::Right(), Vec3::Forward(), Vec3::Up()));
    primitives_[int(PrimitiveShape::Quad)] = Add(MakeFlat(1, Vec3::Right(), Vec3::Up(), -Vec3::Forward()));
}

MeshHandle MeshLibrary::Add(MeshData mesh) {
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) {
        log::Error("mesh refused: it has no whole triangles");
        return {};
    }
    for (std::uint32_t index : mesh.indices)
        if (index >= mesh.vertices.size()) {
            log::Error("mesh refused: index " + std::to_string(index) + " is past its " +
                       std::to_string(mesh.vertices.size()) + " vertices");
            return {};
        }
    // Must happen while the vertices are still there; the bounds outlive ReleaseVertices.
    mesh.ComputeBounds();
    meshes_.push_back(std::move(mesh));
    // The size after the push is the index plus one, which keeps id 0 free to mean no mesh.
    return MeshHandle{static_cast<std::uint32_t>(meshes_.size())};
}

const MeshData* MeshLibrary::Find(MeshHandle handle) const {
    if (handle.id == 0 || handle.id > meshes_.size()) return nullptr;
    return &meshes_[handle.id - 1];
}

void MeshLibrary::ReleaseVertices() {
    // released_ counts the meshes already emptied from the front, so a later call handles only
    // those added since.
    for (; released_ < meshes_.size(); ++released_) {
        MeshData& mesh = meshes_[released_];
        // Swapping with a temporary gives the memory back, where clear() would keep the capacity.
        std::vector<MeshVertex>().swap(mesh.vertices);
        std::vector<std::uint32_t>().swap(mesh.indices);
    }
}

// Ids are one above the index, so with released_ at 6, handle 6 is emptied and handle 7 still has
// its vertices.
bool MeshLibrary::HasVertices(MeshHandle handle) const { return Find(handle) && handle.id > released_; }

}  // namespace vq

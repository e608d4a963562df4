#pragma once
// The map's static geometry cut along a grid on the ground into pieces that each know their own
// bounds. A point light reaches only the pieces near it, so each piece's pixels loop over just
// those lights, and pieces out of view are not drawn at all.
#include <vector>

#include "platform/render/MeshLibrary.h"

namespace vq {

struct StaticChunk {
    std::vector<MeshVertex> vertices;  // three a triangle, in the order given
    std::vector<Vec3> normals;         // one a triangle: the face's, from the uncut triangle
    Vec3 low, high;                    // bounds of every vertex above
};

/// Cuts triangles (three vertices each, world space) by the vertical planes x = k * cell and
/// z = k * cell, one chunk for each grid square that holds any of them. A triangle inside one square
/// is kept whole; the pieces of a cut one keep its winding, normal and interpolated uvs. A cell of 0
/// keeps every triangle whole in one chunk.
std::vector<StaticChunk> SplitIntoChunks(const std::vector<MeshVertex>& triangles, float cell);

/// Whether a point light of `range` at `centre` reaches anything in the box from `low` to `high`.
bool LightReachesBox(Vec3 centre, float range, Vec3 low, Vec3 high);

}  // namespace vq

#pragma once
// What the renderer was given for the frame being drawn: the record the GL side reads.
#include <cstdint>
#include <vector>

#include "platform/render/DecalSet.h"
#include "platform/render/Lighting.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/ParticleSystem.h"

namespace vq {

struct MeshInstance {
    MeshHandle mesh;
    Material material;
    Mat4 world;
    int layer = 0;
    // Skinned meshes: their joints in RenderFrame::joints and the box the pose fills.
    int firstJoint = -1;
    int jointCount = 0;
    Vec3 boundsLow = {}, boundsHigh = {};
};

struct BlobShadow {
    Vec3 groundPoint;
    float radius = 0.5f;
    float darkness = 0.5f;
    int layer = 0;
};

struct LineSegment {
    Vec3 from, to;
    float width = 0.02f;
    Color color;
    int layer = 0;
};

struct ParticleDraw {
    const ParticleSystem* system = nullptr;
    int layer = 0;
    Mat4 world = Mat4::Identity();  // from the system's space (its emitter's, for local ones)
};

/// Static geometry of one material and layer, already in world space, drawn in one call.
struct StaticBatch {
    Material material;
    int layer = 0;
    bool smooth = false;  // vertices carry their own normals
    std::vector<MeshVertex> vertices;
};

struct RenderFrame {
    Environment environment;
    std::vector<PointLight> lights;
    std::vector<MeshInstance> meshes;
    std::vector<LineSegment> lines;
    std::vector<ParticleDraw> particles;
    std::vector<Mat4> joints;
    std::vector<BlobShadow> shadows;
    std::vector<StaticBatch> staticBatches;
    std::uint64_t staticVersion = 0;  // grows whenever the static geometry changes
    DecalSet decals;                  // lasts from frame to frame
};

}  // namespace vq

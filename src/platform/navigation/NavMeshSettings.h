#pragma once
// How the walking agent sees the map when a navigation mesh is baked.

namespace vq {

struct NavMeshSettings {
    float agentRadius = 0.4f;     // metres kept free from walls
    float agentHeight = 1.8f;     // clearance needed under ceilings
    float agentMaxClimb = 0.4f;   // highest step walked up without a ramp
    float agentMaxSlope = 45.0f;  // steepest walkable slope, degrees
    float cellSize = 0.2f;        // horizontal voxel size
    float cellHeight = 0.1f;      // vertical voxel size
};

}  // namespace vq

// Cost of one crowd step with 10, 100 and 1000 agents chasing a moving target over a 60 x 60 m
// map with obstacles, without a window. Also the cost of baking that map.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/core/Random.h"
#include "platform/navigation/NavCrowd.h"
#include "platform/navigation/NavMeshBuilder.h"

using namespace vq;

namespace {

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// A 60 x 60 m floor with a grid of pillars and a few long walls.
NavGeometry Map() {
    NavGeometry geometry;
    const Mat4 identity = Mat4::Identity();
    geometry.AddBox({0, -0.5f, 0}, {60, 1, 60}, identity);
    for (int x = -25; x <= 25; x += 7)
        for (int z = -25; z <= 25; z += 7) geometry.AddBox({float(x), 1, float(z)}, {1.5f, 2, 1.5f}, identity);
    for (float z : {-14.0f, 0.0f, 14.0f})
        geometry.AddBox({0, 1, z + 3}, {20, 2, 0.5f}, Mat4::TRS({}, Quat::Euler(0, z, 0), {1, 1, 1}));
    return geometry;
}

Vec3 Target(float time) { return {20 * std::cos(time * 0.2f), 0, 20 * std::sin(time * 0.2f)}; }

}  // namespace

int main() {
    const NavGeometry geometry = Map();
    const Clock::time_point bakeStart = Clock::now();
    const auto mesh = NavMeshBuilder::Bake(geometry, {});
    std::printf("navigation bake 60x60 m map: %.1f ms (%d triangles in, %d polygons out)\n",
                MicrosecondsSince(bakeStart) / 1000.0, geometry.TriangleCount(), mesh ? mesh->PolygonCount() : 0);
    if (!mesh) return 1;

    const float step = 1.0f / 60.0f;
    const int warmupFrames = 60, measuredFrames = 600;
    for (int count : {10, 100, 1000}) {
        NavCrowd crowd(mesh);
        Random random(1234);
        std::vector<NavAgentId> agents;
        std::vector<float> untilRepath;
        for (int i = 0; i < count; ++i) {
            agents.push_back(crowd.Add({random.Range(-29.0f, 29.0f), 0, random.Range(-29.0f, 29.0f)}));
            untilRepath.push_back(random.Range(0.0f, 0.3f));  // path requests spread over frames
        }
        double total = 0, worst = 0;
        for (int frame = 0; frame < warmupFrames + measuredFrames; ++frame) {
            const float time = frame * step;
            for (int i = 0; i < count; ++i) {
                untilRepath[i] -= step;
                if (untilRepath[i] <= 0) {
                    untilRepath[i] = 0.3f;
                    crowd.SetDestination(agents[i], Target(time));
                }
            }
            // The requests only queue; Update does the path searches.
            const Clock::time_point start = Clock::now();
            crowd.Update(step);
            const double cost = MicrosecondsSince(start);
            if (frame >= warmupFrames) {
                total += cost;
                worst = std::max(worst, cost);
            }
        }
        std::printf("navigation crowd %d agents: %.1f us per update (worst %.1f us)\n", count,
                    total / measuredFrames, worst);
    }
    return 0;
}

// Cost of one physics step on a map-sized static mesh with many capsule bodies awake and
// 100 ray casts per step, as a busy stage would have.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

#include "platform/physics/PhysicsWorld.h"

namespace {

using namespace vq;

/// 120 x 120 m of rolling ground in 1 m cells (28,800 triangles) with a ring of walls.
MeshShape MapMesh() {
    // The loops run to cells inclusive because 120 cells need 121 points a side, which gives
    // 14,641 vertices. Subtracting cells / 2 centres the ground on the origin, from -60 to 60 m,
    // and the waves keep its height within 0.4 m of zero.
    MeshShape mesh;
    const int cells = 120;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            float height = 0.4f * std::sin(static_cast<float>(x) * 0.3f) * std::cos(static_cast<float>(z) * 0.2f);
            mesh.vertices.push_back({static_cast<float>(x - cells / 2), height, static_cast<float>(z - cells / 2)});
        }
    // Vertices were pushed row by row along x, so a row is cells + 1 long: at(1, 2) is 2 * 121 + 1
    // = 243. Both triangles of a cell are wound so that the cross product of their first two edges
    // points up; swapping two indices would turn that face over.
    auto at = [&](int x, int z) { return static_cast<std::uint32_t>(z * (cells + 1) + x); };
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x)
            mesh.indices.insert(mesh.indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)});
    return mesh;
}

void AddWalls(PhysicsWorld& world) {
    for (int i = 0; i < 40; ++i) {
        ColliderDesc wall;
        // Forty walls stand 9 degrees apart on a circle of radius 40, so their centres are about
        // 6.28 m from each other.
        float angle = static_cast<float>(i) * kPi * 2 / 40;
        wall.shape = BoxShape{{6, 4, 0.5f}, {}};
        wall.position = {std::cos(angle) * 40, 2, std::sin(angle) * 40};
        // The yaw keeps the long side of the box along the circle: the wall at angle 0 sits at x =
        // 40 and is turned by 90 degrees, the one at 90 degrees is not turned at all.
        wall.rotation = Quat::AngleAxis(-angle * kRad2Deg + 90, Vec3::Up());
        wall.tag = "Wall";
        world.AddCollider(wall);
    }
}

double MillisecondsPerStep(int bodies) {
    PhysicsWorld world;
    ColliderDesc map;
    map.shape = MapMesh();
    world.AddCollider(map);
    AddWalls(world);

    // One seeded generator places the bodies and then feeds the rays, so a run can be repeated,
    // but the rays differ between body counts.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-35, 35);
    for (int i = 0; i < bodies; ++i) {
        ColliderDesc zombie;
        zombie.shape = CapsuleShape{0.35f, 1.8f, {}};
        // Start heights cycle through 1.5, 3.5, 5.5, 7.5 and 9.5 m, above the highest ground.
        zombie.position = {spread(random), 1.5f + static_cast<float>(i % 5) * 2.0f, spread(random)};
        zombie.layer = 8;
        RigidBodyDesc body;
        body.mass = 60;
        // Sleeping bodies would drop out of the work being measured.
        body.canSleep = false;
        zombie.body = body;
        world.AddCollider(zombie);
    }

    auto castRays = [&] {
        for (int r = 0; r < 100; ++r) {
            Vec3 origin{spread(random), 1.6f, spread(random)};
            Vec3 direction{spread(random), -1, spread(random)};
            world.Raycast(origin, direction, kInfiniteDistance);
        }
    };
    // These 120 steps are not timed, so the bodies' first fall from their start heights stays out
    // of the mean.
    for (int i = 0; i < 120; ++i) {
        world.Step(PhysicsWorld::kFixedStep);
        castRays();
    }
    const int steps = 300;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) {
        world.Step(PhysicsWorld::kFixedStep);
        castRays();
    }
    std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    // The mean per step includes the 100 ray casts and the drawing of their random numbers.
    return elapsed.count() / steps;
}

}  // namespace

int main() {
    for (int bodies : {10, 100, 1000})
        std::printf("physics step, 28800-triangle map, %4d capsule bodies, 100 rays: %.3f ms\n", bodies,
                    MillisecondsPerStep(bodies));
    return 0;
}

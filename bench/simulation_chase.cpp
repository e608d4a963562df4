// Cost of one simulated frame (physics, navigation and the scene's updates, no drawing) for a
// map with 10, 100 and 1000 agents chasing a moving target, each with a collider that follows it,
// as zombies do. Headless, fixed 1/60 s steps.
#include <chrono>
#include <cstdio>

#include "platform/components/Collider.h"
#include "platform/components/NavMeshAgent.h"
#include "platform/components/NavigationSystem.h"
#include "platform/components/Physics.h"
#include "platform/demo/DemoBehaviours.h"
#include "platform/engine/Engine.h"
#include "platform/scene/World.h"

using namespace vq;

namespace {

using Clock = std::chrono::steady_clock;

GameObject* Box(const char* name, Vec3 position, Vec3 size) {
    GameObject* o = World::Main().CreateObject(name);
    o->transform().SetPosition(position);
    o->AddComponent<BoxCollider>()->SetSize(size);
    return o;
}

// A 60 x 60 m floor with a grid of pillars.
void BuildMap() {
    // The centre lies half the thickness below zero, which puts the walking surface at y = 0.
    Box("Floor", {0, -0.5f, 0}, {60, 1, 60});
    // Steps of 7 from -25 end at 24, so there are 8 positions on each axis and 64 pillars.
    for (int x = -25; x <= 25; x += 7)
        for (int z = -25; z <= 25; z += 7) Box("Pillar", {float(x), 1, float(z)}, {1.5f, 2, 1.5f});
    Json settings;
    settings.Set("navigation", Json(Json::Object{}));
    // Navigation is built once the floor and pillars exist but before the chasers are added, so
    // their hit boxes are not in the scene yet.
    NavigationSystem::Instance().BuildForScene("bench_chase", settings);
}

void AddChasers(int count, GameObject* target) {
    for (int i = 0; i < count; ++i) {
        GameObject* z = World::Main().CreateObject("Chaser");
        // Chasers stand in rows of 50, spaced 1.1 m: i = 123 is column 23 of row 2, at x = -1.7
        // and z = -24.8. Even 1000 of them fit on the floor, in 20 rows.
        z->transform().SetPosition({-27.0f + float(i % 50) * 1.1f, 0, -27.0f + float(i / 50) * 1.1f});
        z->AddComponent<NavMeshAgent>();
        auto* chaser = z->AddComponent<DemoChaser>();
        chaser->target = target;
        // As a child of the chaser the box moves with it, and the lift of 0.9, half its height,
        // puts its bottom at the chaser's feet.
        GameObject* hitBox = World::Main().CreateObject("HitBox", &z->transform());
        hitBox->transform().SetLocalPosition({0, 0.9f, 0});
        hitBox->AddComponent<BoxCollider>()->SetSize({0.6f, 1.8f, 0.4f});
    }
}

}  // namespace

int main() {
    Engine& engine = Engine::Main();
    // The systems are registered once, outside the loop, since all three counts share this engine.
    engine.AddSystem(&PhysicsSystem::Instance());
    engine.AddSystem(&NavigationSystem::Instance());
    for (int count : {10, 100, 1000}) {
        BuildMap();
        GameObject* target = World::Main().CreateObject("Target");
        auto* mover = target->AddComponent<DemoMover>();
        mover->offset = {40, 0, 40};
        mover->period = 20;
        target->transform().SetPosition({-20, 0, -20});
        AddChasers(count, target);
        // One simulated second passes untimed, so the start of the chase is left out of the mean.
        for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60);
        const int frames = 300;
        auto start = Clock::now();
        for (int i = 0; i < frames; ++i) engine.Frame(1.0f / 60);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
        std::printf("simulation frame, %4d chasing agents with hit boxes: %.3f ms\n", count, ms);
        // World and navigation are both emptied because the next count builds its own map;
        // otherwise the old chasers would add to its cost.
        World::Main().Clear();
        NavigationSystem::Instance().Clear();
    }
    return 0;
}

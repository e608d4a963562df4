// Cost of one animation frame for 100 zombies of 15 animated parts each, every one running a
// looping walk or idle with two events per pass and cross-fading between them now and then; then
// the same for 100 of the walker's model (its 20 bones, its own walk and idle clips), with the
// cost of posing their skins for drawing (the joints' matrices and bounds).
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/components/SkinnedMeshRenderer.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"

using namespace vq;

namespace {

// Must stay a multiple of 20 for the staggering in main: one zombie in twenty cross-fades per
// frame, which gives exactly five of these hundred.
constexpr int kZombies = 100;
constexpr int kParts = 15;
constexpr int kFrames = 2000;
constexpr float kDt = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;

// Fractional microseconds, so short frames add up without rounding.
double Micros(Clock::time_point start) { return std::chrono::duration<double, std::micro>(Clock::now() - start).count(); }

// A looping clip that turns and moves every part, with `swing` degrees of swing.
Json Clip(float length, float swing) {
    // Each key is a time followed by three values. For the walk (length 1, swing 40) the rotation
    // goes from 0 at time 0 to (40, 0, 20) at 0.5 and back to 0 at 1, so the turn closes without a
    // jump when the clip loops.
    Json curves = Json::Array{};
    for (int p = 0; p < kParts; ++p) {
        Json curve;
        // The path must match the objects main creates under each zombie: a child Body holding
        // Part0 to Part14.
        curve.Set("path", "Body/Part" + std::to_string(p));
        curve.Set("rotation", Json::Array{Json::Array{0, 0, 0, 0}, Json::Array{length / 2, swing, 0, swing / 2}, Json::Array{length, 0, 0, 0}});
        curve.Set("position", Json::Array{Json::Array{0, 0, p * 0.1, 0}, Json::Array{length, 0, p * 0.1 + 0.05, 0}});
        curves.Push(curve);
    }
    Json events = Json::Array{};
    // At a quarter and three quarters of the pass, so 0.5 and 1.5 for the two-second idle; neither
    // falls on the loop's seam.
    for (double t : {0.25 * length, 0.75 * length}) {
        Json e;
        e.Set("time", t);
        e.Set("handler", "Step");
        events.Push(e);
    }
    Json clip;
    clip.Set("loop", true);
    clip.Set("length", static_cast<double>(length));
    clip.Set("curves", curves);
    clip.Set("events", events);
    return clip;
}

}  // namespace

int main() {
    auto document = std::make_shared<Json>();
    Json states = Json::Array{};
    for (auto [name, length, swing] : {std::tuple{"idle1", 2.0f, 10.0f}, std::tuple{"move1", 1.0f, 40.0f}}) {
        Json state;
        state.Set("name", name);
        state.Set("clip", Clip(length, swing));
        state.Set("speedParameter", "Ani_Speed");
        states.Push(state);
    }
    document->Set("states", states);
    auto controller = AnimatorController::Parse(*document, document, "bench");

    World& world = World::Main();
    Animator* animators[kZombies];
    for (int z = 0; z < kZombies; ++z) {
        GameObject* zombie = world.CreateObject("Zombie");
        GameObject* body = world.CreateObject("Body", &zombie->transform());
        for (int p = 0; p < kParts; ++p) world.CreateObject("Part" + std::to_string(p), &body->transform());
        animators[z] = zombie->AddComponent<Animator>();
        // One parsed controller serves all the zombies, so parsing stays out of the timed loop.
        animators[z]->SetController(controller);
    }
    AnimationSystem& system = AnimationSystem::Instance();
    const int moveHash = Animator::StringToHash("move1"), idleHash = Animator::StringToHash("idle1");
    double total = 0;
    // Frame 23 starts at z = 3 and switches zombies 3, 23, 43, 63 and 83. The target flips every
    // 20 frames (idle1 for 0 to 19, move1 for 20 to 39), so each zombie gets one switch per block
    // and alternates between the two.
    for (int frame = 0; frame < kFrames; ++frame) {
        // A few zombies change their mind every frame.
        for (int z = frame % 20; z < kZombies; z += 20) animators[z]->CrossFade((frame / 20) % 2 ? moveHash : idleHash, 0.1f);
        // The clock starts after the CrossFade calls, so only the system's own step is counted.
        auto start = Clock::now();
        system.AfterUpdate(kDt);
        total += Micros(start);
    }
    std::printf("animation frame, %d zombies x %d parts: %.1f us\n", kZombies, kParts, total / kFrames);
    // Empties the world so that the walkers below are not measured together with the first
    // hundred; the pointers in animators must not be used after this.
    world.Clear();

    // The states keep the names idle1 and move1, so the hashes computed above select them here
    // too.
    auto models = std::make_shared<const Json>(*Json::Parse(R"([{"name": "Walker", "components": [
        {"type": "Model", "model": "5_Zombie/models/1.glb"},
        {"type": "Animator", "controller": {"defaultState": "idle1", "states": [
          {"name": "idle1", "clip": "5_Zombie/models/1.glb#zombie_idle1", "loop": true},
          {"name": "move1", "clip": "5_Zombie/models/1.glb#zombie_move1", "loop": true}]}}]}])"));
    std::vector<Animator*> walkers;
    std::vector<SkinnedMeshRenderer*> skins;
    for (int z = 0; z < kZombies; ++z)
        for (GameObject* walker : Templates::Build(world, models, models->AsArray(), nullptr)) {
            walkers.push_back(walker->GetComponent<Animator>());
            for (SkinnedMeshRenderer* skin : walker->GetComponentsInChildren<SkinnedMeshRenderer>()) skins.push_back(skin);
        }
    // Reused by each Pose call. What the last skin leaves in joints also supplies the bone count
    // printed at the end.
    std::vector<Mat4> joints;
    Vec3 low, high;
    double animated = 0, posed = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (std::size_t z = frame % 20; z < walkers.size(); z += 20) walkers[z]->CrossFade((frame / 20) % 2 ? moveHash : idleHash, 0.1f);
        auto start = Clock::now();
        system.AfterUpdate(kDt);
        animated += Micros(start);
        // Restarting the clock keeps posing apart from animating; the skins are posed after the
        // step that moved their bones.
        start = Clock::now();
        for (SkinnedMeshRenderer* skin : skins) skin->Pose(joints, low, high);
        posed += Micros(start);
    }
    std::printf("animation frame, %zu zombie models x %zu bones: %.1f us, posing their %zu skins: %.1f us\n",
                walkers.size(), joints.size(), animated / kFrames, skins.size(), posed / kFrames);
    world.Clear();
    return 0;
}

// Frame cost of the model demonstration scene at 1280x720: the lightmapped room, the textured
// crate and ten skinned humanoids walking (the scene's one and nine copies), posed, drawn and
// shadowed every frame. Needs a display (xvfb-run under CI).
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/animation/AnimationSystem.h"
#include "platform/components/RenderSystem.h"
#include "platform/demo/DemoBehaviours.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "platform/window/Window.h"

using namespace vq;

namespace {

// Cuts off the six characters of "VmHWM:" and lets stod skip the blanks and stop at the unit:
// 204800 kB gives 200 MiB. Returns 0 when the line is absent.
double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

}  // namespace

int main() {
    WindowSettings settings;
    // With vsync on, the display's refresh rate would cap the figure.
    settings.vsync = false;
    std::string error;
    auto window = Window::Create(settings, error);
    RenderSystem& render = RenderSystem::Instance();
    // Init runs only when there is a window. Either failure leaves with status 0, so a machine
    // without a display counts as skipped.
    if (!window || !render.Init(window.get(), settings.width, settings.height, error)) {
        std::printf("models_frame skipped: %s\n", error.c_str());
        return 0;
    }
    Engine& engine = Engine::Main();
    engine.AddSystem(&AnimationSystem::Instance());
    engine.AddSystem(&render);
    // Registered before the load, so that the scene's settings reach the renderer when it
    // activates.
    SceneManager::AddSceneActivatedListener([](const std::string&, const Json& s) { RenderSystem::Instance().SetupScene(s); });
    // Walker is looked up after a single frame, so the load has to finish its file reads within
    // it.
    SceneManager::SetWaitForReads(true);
    SceneManager::LoadScene("Demo_Models");
    engine.Frame(1.0f / 60);
    GameObject* walker = World::Main().Find("Walker");
    if (!walker) {
        std::printf("models_frame skipped: Demo_Models has no Walker\n");
        return 0;
    }
    // Steps of 36 spread the ten walkers evenly over 360. The radius grows by 0, 0.6 or 1.2 in
    // turn: copy 4 gets 144 more angle and 0.6 more radius than the original.
    for (int k = 1; k < 10; ++k)
        if (GameObject* copy = Templates::Instantiate(*walker))
            if (auto* circler = copy->GetComponent<DemoCircler>()) {
                circler->angle += 36.0f * k;
                circler->radius += 0.6f * (k % 3);
            }

    // Warm-up outside the clock, so that the copies' first frames do not weigh on the mean.
    for (int n = 0; n < 30; ++n) engine.Frame(1.0f / 60);
    const int frames = 300;
    auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < frames; ++n) engine.Frame(1.0f / 60);
    // Both figures below come from this one span: 2.5 seconds for 300 frames would print 120.0
    // frames per second and 8.33 ms.
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const FrameStats& stats = render.renderer().Stats();
    std::printf("models_frame 1280x720 10 walkers frames_per_second: %.1f\n", frames / seconds);
    std::printf("models_frame 1280x720 ms_per_frame: %.2f\n", seconds * 1000 / frames);
    std::printf("models_frame draw_calls_per_frame: %d\n", stats.drawCalls);
    std::printf("models_frame 3D scale settled on: %.1f\n", stats.resolutionScale);
    std::printf("models_frame texture_memory: %.2f MiB of peak resident %.1f MiB\n",
                double(stats.textureBytes) / (1 << 20), PeakResidentMiB());
    // The process ends here: the world's teardown is not measured.
    std::fflush(stdout);
    // _Exit runs no destructors and does not flush stdio, which is why stdout is flushed first.
    std::_Exit(0);
}

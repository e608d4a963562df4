// Frames per second at 1280x720 in Map_Scene_1 with 10 zombies, drawn by the real renderer
// (software rendering under xvfb-run; LP_NUM_THREADS sets llvmpipe's threads). In-process with
// no frame cap, and the real program (`--scene Map_Scene_1 --stage 1 --autoplay --frames N`),
// whose window caps the rate at 60.
#include "GameBench.h"
#include "GameProcess.h"

namespace {

constexpr const char* kMap = "Map_Scene_1";
constexpr int kProgramFrames = 600;

void MeasureInProcess() {
    // The process ends right after the figures: the world's teardown is neither waited for nor measured.
    bench::Game& game = *new bench::Game(true);
    const char* label = "play_fps in-process 1280x720 Map_Scene_1 10 zombies";
    if (!game.ready()) {
        std::printf("%s: n/a (%s)\n", label, game.error().c_str());
        return;
    }
    std::string why;
    GAMEPLAY_Script* stage = game.BootToMenu() ? game.StartStage(kMap, why) : nullptr;
    if (!stage) {
        std::printf("%s: n/a (%s)\n", label, why.empty() ? "missing main menu" : why.c_str());
        return;
    }
    int placed = game.Populate(*stage, GAMEPLAY_Script::Default_Screen_MAX_Zombie_Count);
    if (placed == 0) {
        std::printf("%s: n/a (missing zombie templates 5_Zombie/<k>)\n", label);
        return;
    }
    game.Measure(60);
    bench::FrameCost cost = game.Measure(300);
    double drawing = 0;
    for (const auto& [name, ms] : cost.systems)
        if (std::string_view(name) == "drawing") drawing = ms;
    const vq::FrameStats& stats = vq::RenderSystem::Instance().renderer().Stats();
    std::printf("%s: %.1f frames per second (%.2f ms a frame, drawing %.2f ms) at 3D scale %.1f; peak resident %.1f MiB, "
                "textures %.1f MiB\n",
                label, 1000 / cost.frame, cost.frame, drawing, stats.resolutionScale, bench::PeakResidentMiB(),
                double(stats.textureBytes) / (1 << 20));
}

void MeasureProgram() {
    const char* label = "play_fps real program 1280x720 Map_Scene_1 stage 1 (frame cap 60)";
    bench::ProcessRun run = bench::RunGame(
        {"--scene", kMap, "--stage", "1", "--autoplay", "--seed", "1", "--frames", std::to_string(kProgramFrames)},
        std::string("scene ") + kMap + " loaded", false, 120);
    if (run.markerMs < 0 || run.exitCode != 0) {
        std::printf("%s: n/a (exit %d, map %s)\n", label, run.exitCode, run.markerMs < 0 ? "never loaded" : "loaded");
        return;
    }
    double playSeconds = (run.totalMs - run.markerMs) / 1000;
    std::printf("%s: %.1f frames per second over %d frames; peak resident %.1f MiB\n", label,
                (kProgramFrames - 1) / playSeconds, kProgramFrames - 1, run.peakResidentMiB);
}

}  // namespace

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!bench::HasDisplay()) {
        std::printf("play_fps: n/a (missing display; run under xvfb-run -a -s \"-screen 0 1280x720x24\")\n");
        return 0;
    }
    bench::RunIsolated("play_fps in-process", MeasureInProcess);
    if (bench::GameProgram().empty())
        std::printf("play_fps real program: n/a (missing vantorquill; build it or set VQ_PROGRAM)\n");
    else
        MeasureProgram();
    return 0;
}

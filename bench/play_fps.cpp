// Frames per second at 1280x720 in Map_Scene_1 with 10 zombies, drawn by the real renderer
// (software rendering under xvfb-run; LP_NUM_THREADS sets llvmpipe's threads). In-process with
// no frame cap, and the real program fighting stage 1 by bot from the first spawn to the clear,
// with its 60 fps cap and without it.
#include <sys/resource.h>

#include "GameBench.h"
#include "GameProcess.h"
#include "platform/os/Heap.h"

namespace {

constexpr const char* kMap = "Map_Scene_1";

// CPU time of every thread of the process so far (the rasteriser's threads too), in ms.
double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void MeasureInProcess() {
    vq::os::TuneHeap();  // as the program's start does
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
    const double cpuBefore = ProcessCpuMs();
    bench::FrameCost cost = game.Measure(300);
    const double cpuPerFrame = (ProcessCpuMs() - cpuBefore) / 300;
    double drawing = 0;
    for (const auto& [name, ms] : cost.systems)
        if (std::string_view(name) == "drawing") drawing = ms;
    const vq::FrameStats& stats = vq::RenderSystem::Instance().renderer().Stats();
    std::printf("%s: %.1f frames per second (%.2f ms a frame, drawing %.2f ms, CPU time of all threads %.2f ms) at 3D "
                "scale %.1f; peak resident %.1f MiB, textures %.1f MiB\n",
                label, 1000 / cost.frame, cost.frame, drawing, cpuPerFrame, stats.resolutionScale, bench::PeakResidentMiB(),
                double(stats.textureBytes) / (1 << 20));
}

// The frame number a log line ends with ("..., frame 1234"), or -1.
long FrameOf(const std::string& output, const std::string& marker) {
    std::size_t at = output.find(marker);
    if (at == std::string::npos) return -1;
    std::size_t end = output.find('\n', at);
    std::size_t frame = output.rfind("frame ", end);
    if (frame == std::string::npos || frame < at) return -1;
    return std::strtol(output.c_str() + frame + 6, nullptr, 10);
}

// The real program fights stage 1's ten zombies by bot, from the first spawn to the result,
// in a profile whose tutorial is behind it: frames over wall time between the two log lines.
void MeasureProgram(int frameCap) {
    std::string label = "play_fps real program 1280x720 Map_Scene_1 stage 1 fight of 10 zombies, " +
                        (frameCap > 0 ? "frame cap " + std::to_string(frameCap) : std::string("no frame cap, no vertical sync"));
    char pattern[] = "/tmp/vq-bench-fight-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) return;
    std::string profile = made;
    bench::RunGame({"--headless", "--stage", "1", "--scene", kMap, "--frames", "5"}, "", false, 60, profile);
    const std::string spawn = " of kind ", cleared = "autoplay: stage 1 cleared";
    bench::ProcessRun run = bench::RunGameMarks(
        {"--scene", kMap, "--stage", "1", "--autoplay", "--seed", "1", "--set", "display.frame_cap=" + std::to_string(frameCap),
         "--set", std::string("display.vsync=") + (frameCap > 0 ? "true" : "false")},
        {spawn, cleared}, true, 300, profile);
    std::error_code ignored;
    std::filesystem::remove_all(profile, ignored);
    long first = FrameOf(run.output, spawn), last = FrameOf(run.output, cleared);
    if (run.markersMs.size() != 2 || run.markersMs[0] < 0 || run.markersMs[1] < 0 || first < 0 || last <= first) {
        std::printf("%s: n/a (exit %d, %s)\n", label.c_str(), run.exitCode,
                    run.markersMs.empty() || run.markersMs[0] < 0 ? "no zombie came" : "the stage was not cleared");
        return;
    }
    double seconds = (run.markersMs[1] - run.markersMs[0]) / 1000;
    std::printf("%s: %.1f frames per second over %ld frames (%.1f s); peak resident %.1f MiB\n", label.c_str(),
                static_cast<double>(last - first) / seconds, last - first, seconds, run.peakResidentMiB);
}

}  // namespace

// `bench_play_fps in-process` measures the in-process figure alone.
int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bool inProcessOnly = argc > 1 && std::string_view(argv[1]) == "in-process";
    if (!bench::HasDisplay()) {
        std::printf("play_fps: n/a (missing display; run under xvfb-run -a -s \"-screen 0 1280x720x24\")\n");
        return 0;
    }
    bench::RunIsolated("play_fps in-process", MeasureInProcess);
    if (inProcessOnly) return 0;
    if (bench::GameProgram().empty())
        std::printf("play_fps real program: n/a (missing vantorquill; build it or set VQ_PROGRAM)\n");
    else
        for (int frameCap : {60, 0}) MeasureProgram(frameCap);
    return 0;
}

// Wall time from starting the real program to an interactive main menu (its log says
// "scene 1_MainMenu_Scene loaded"): headless, and in a 1280x720 window when there is a display
// (xvfb-run). A first start on a fresh profile and a second start on the same profile.
#include <algorithm>
#include <cstdio>

#include "GameProcess.h"

namespace {

constexpr const char* kMenuLoaded = "scene 1_MainMenu_Scene loaded";
constexpr int kRuns = 5;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Measure(const char* mode, const std::vector<std::string>& args) {
    char pattern[] = "/tmp/vq-bench-boot-XXXXXX";
    std::string kept = mkdtemp(pattern) ? pattern : "";
    std::vector<double> first, second;
    for (int i = 0; i < kRuns; ++i) {
        bench::ProcessRun fresh = bench::RunGame(args, kMenuLoaded, true, 60);
        if (fresh.markerMs < 0) {
            std::printf("boot_to_menu %s: n/a (the menu never loaded, exit %d)\n", mode, fresh.exitCode);
            return;
        }
        first.push_back(fresh.markerMs);
        std::filesystem::remove_all(kept);
        std::filesystem::create_directories(kept);
        bench::RunGame(args, kMenuLoaded, true, 60, kept);
        second.push_back(bench::RunGame(args, kMenuLoaded, true, 60, kept).markerMs);
    }
    std::filesystem::remove_all(kept);
    std::printf("boot_to_menu %s first start: median %.0f ms, best %.0f ms (%d runs)\n", mode, Median(first),
                *std::min_element(first.begin(), first.end()), kRuns);
    std::printf("boot_to_menu %s second start: median %.0f ms, best %.0f ms (%d runs)\n", mode, Median(second),
                *std::min_element(second.begin(), second.end()), kRuns);
}

}  // namespace

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (bench::GameProgram().empty()) {
        std::printf("boot_to_menu: n/a (missing vantorquill; build it or set VQ_PROGRAM)\n");
        return 0;
    }
    Measure("headless", {"--headless", "--frames", "100000"});
    if (bench::HasDisplay())
        Measure("windowed 1280x720", {"--frames", "100000", "--width", "1280", "--height", "720"});
    else
        std::printf("boot_to_menu windowed: n/a (missing display; run under xvfb-run)\n");
    return 0;
}

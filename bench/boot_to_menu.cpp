// Wall time from starting the real program to an interactive main menu (its log says
// "scene 1_MainMenu_Scene loaded"): headless, and in a 1280x720 window when there is a display
// (xvfb-run). A first start on a fresh profile and a second start on the same profile. In a
// window also the first frame on screen, the boot gauge's fill (from "FIRST_Script: loading" to
// its 100 %, a pace the gauge sets itself) and what the menu takes after the gauge is full.
#include <algorithm>
#include <cstdio>

#include "GameProcess.h"

namespace {

constexpr const char* kFirstFrame = "first frame on screen";
constexpr const char* kGaugeStarts = "FIRST_Script: loading 1_MainMenu_Scene";
constexpr const char* kGaugeFull = "FIRST_Script: gauge at 100%";
constexpr const char* kMenuLoaded = "scene 1_MainMenu_Scene loaded";
constexpr int kRuns = 5;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Each figure of a start: the menu, then (in a window) the first frame, the gauge's fill and
/// the menu after the full gauge.
struct Starts {
    std::vector<double> menu, firstFrame, gauge, afterGauge;
    void Add(const bench::ProcessRun& run, bool windowed) {
        menu.push_back(run.markerMs);
        const std::vector<double>& at = run.markersMs;
        // A program without the first frame's log line (an older build) gives the menu alone.
        if (!windowed || std::any_of(at.begin(), at.end(), [](double ms) { return ms < 0; })) return;
        firstFrame.push_back(at[0]);
        gauge.push_back(at[2] - at[1]);
        afterGauge.push_back(at[3] - at[2]);
    }
    void Print(const char* mode, const char* start) const {
        std::printf("boot_to_menu %s %s start: median %.0f ms, best %.0f ms (%d runs)\n", mode, start, Median(menu),
                    *std::min_element(menu.begin(), menu.end()), kRuns);
        if (firstFrame.size() != menu.size()) return;
        std::printf("boot_to_menu %s %s start: first frame median %.0f ms, best %.0f ms; gauge fill median %.0f ms; "
                    "menu after the full gauge median %.0f ms\n",
                    mode, start, Median(firstFrame), *std::min_element(firstFrame.begin(), firstFrame.end()), Median(gauge),
                    Median(afterGauge));
    }
};

void Measure(const char* mode, const std::vector<std::string>& args, bool windowed) {
    char pattern[] = "/tmp/vq-bench-boot-XXXXXX";
    std::string kept = mkdtemp(pattern) ? pattern : "";
    const std::vector<std::string> markers = windowed ? std::vector<std::string>{kFirstFrame, kGaugeStarts, kGaugeFull, kMenuLoaded}
                                                      : std::vector<std::string>{kMenuLoaded};
    auto run = [&](const std::string& profile) {
        bench::ProcessRun r = bench::RunGameMarks(args, markers, true, 60, profile);
        r.markerMs = r.markersMs.empty() ? -1 : r.markersMs.back();
        return r;
    };
    Starts first, second;
    for (int i = 0; i < kRuns; ++i) {
        bench::ProcessRun fresh = run("");
        if (fresh.markerMs < 0) {
            std::printf("boot_to_menu %s: n/a (the menu never loaded, exit %d)\n", mode, fresh.exitCode);
            return;
        }
        first.Add(fresh, windowed);
        std::filesystem::remove_all(kept);
        std::filesystem::create_directories(kept);
        run(kept);
        bench::ProcessRun again = run(kept);
        if (again.markerMs < 0) {
            std::printf("boot_to_menu %s second start: n/a (the menu never loaded, exit %d)\n", mode, again.exitCode);
            return;
        }
        second.Add(again, windowed);
    }
    std::filesystem::remove_all(kept);
    first.Print(mode, "first");
    second.Print(mode, "second");
}

}  // namespace

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (bench::GameProgram().empty()) {
        std::printf("boot_to_menu: n/a (missing vantorquill; build it or set VQ_PROGRAM)\n");
        return 0;
    }
    Measure("headless", {"--headless", "--frames", "100000"}, false);
    if (bench::HasDisplay())
        Measure("windowed 1280x720", {"--frames", "100000", "--width", "1280", "--height", "720"}, true);
    else
        std::printf("boot_to_menu windowed: n/a (missing display; run under xvfb-run)\n");
    return 0;
}

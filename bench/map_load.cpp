// Menu to the first frame of play: from the main menu, the load of Map_Scene_1 until its first
// frame has run, with its navigation mesh. Cold: a fresh process and no navigation cache (the
// mesh is baked); warm: back to the menu and into the map again (mesh read from the cache,
// files in memory). Then the change as a player waits through it: the menu's fade out, the load
// and the fade in, with the fade's own time told apart. Headless, in-process.
#include "GameBench.h"

namespace {

constexpr const char* kMap = "Map_Scene_1";
constexpr int kWarmRuns = 5;

void Measure() {
    // The process ends right after the figures: the world's teardown is neither waited for nor measured.
    bench::Game& game = *new bench::Game(false);
    if (!game.ready()) {
        std::printf("map_load: n/a (%s)\n", game.error().c_str());
        return;
    }
    if (!game.BootToMenu()) {
        std::printf("map_load: n/a (missing main menu)\n");
        return;
    }
    double cold = game.Open(kMap);
    if (cold < 0) {
        std::printf("map_load %s: n/a (missing scene)\n", kMap);
        return;
    }
    std::printf("map_load menu to first frame of %s, cold cache: %.1f ms (navigation mesh %.1f ms)\n", kMap, cold,
                game.lastNavigationMs());
    double best = 1e9, total = 0, navigation = 0;
    for (int i = 0; i < kWarmRuns; ++i) {
        game.Open("1_MainMenu_Scene");
        double warm = game.Open(kMap);
        best = std::min(best, warm);
        total += warm;
        navigation += game.lastNavigationMs();
    }
    std::printf("map_load menu to first frame of %s, warm cache: mean %.1f ms, best %.1f ms (navigation mesh %.1f ms, %d runs)\n",
                kMap, total / kWarmRuns, best, navigation / kWarmRuns, kWarmRuns);
    // As the player sees it: the menu's black fade out, the load, the fade back in.
    game.Open("1_MainMenu_Scene");
    double seen = game.OpenThroughFade(kMap);
    double fade = 2000 * Link_Script::Scene_Fade_Seconds;
    if (seen < 0) std::printf("map_load menu to play through the fade: n/a (never arrived)\n");
    else
        std::printf("map_load menu to play through the fade, warm cache: %.0f ms (the fade's own %.0f ms, the rest %.0f ms)\n",
                    seen, fade, seen - fade);
}

}  // namespace

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    bench::RunIsolated("map_load", Measure);
    return 0;
}

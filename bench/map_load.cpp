// Menu to the first frame of play: from the main menu, the load of Map_Scene_1 until its first
// frame has been drawn: the scene, its models with their textures, the lightmap and the
// navigation mesh. In a window when there is a display (textures go to the GPU and the frame is
// drawn, shaders compiled on first use), else headless (pictures decoded, nothing drawn).
// Cold: the first start ever (a fresh profile, no navigation cache: the mesh is baked). Warm:
// the next start of the game, its files in the system's cache: a new process, the map's first
// visit, the navigation mesh from its cache. Again: back to the menu and into the map once more
// in the same process (models already held). Then the change as a player waits through it: the
// menu's fade out, the load and the fade in, with the fade's own time told apart.
#include "GameBench.h"

namespace {

constexpr const char* kMap = "Map_Scene_1";
constexpr int kAgainRuns = 5;

bool Windowed() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

/// A started game at its main menu, on the profile and caches in `dataHome`; null when it cannot start.
bench::Game* MenuOn(const std::string& dataHome, const char* label) {
    // The process ends right after the figures: the world's teardown is neither waited for nor measured.
    bench::Game* game = new bench::Game(Windowed(), dataHome);
    if (!game->ready()) {
        std::printf("map_load %s: n/a (%s)\n", label, game->error().c_str());
        return nullptr;
    }
    if (!game->BootToMenu()) {
        std::printf("map_load %s: n/a (missing main menu)\n", label);
        return nullptr;
    }
    return game;
}

/// The first visit of the map in this process, and where its time went.
bool FirstVisit(bench::Game& game, const char* label) {
    game.ResetSystemTimes();
    double first = game.Open(kMap);
    if (first < 0) {
        std::printf("map_load %s: n/a (missing scene %s)\n", label, kMap);
        return false;
    }
    double drawing = game.SystemMilliseconds("drawing"), navigation = game.lastNavigationMs();
    std::printf("map_load menu to first frame of %s, %s: %.1f ms (navigation mesh %.1f ms, drawing the frames %.1f ms, "
                "the rest %.1f ms: reading and decoding the models and pictures, textures to the GPU, the objects)\n",
                kMap, label, first, navigation, drawing, first - navigation - drawing);
    return true;
}

void Cold(const std::string& dataHome) {
    if (bench::Game* game = MenuOn(dataHome, "cold")) FirstVisit(*game, "cold, first start ever");
}

void Warm(const std::string& dataHome) {
    bench::Game* game = MenuOn(dataHome, "warm");
    if (!game || !FirstVisit(*game, "warm, next start")) return;
    double best = 1e9, total = 0, navigation = 0;
    for (int i = 0; i < kAgainRuns; ++i) {
        game->Open("1_MainMenu_Scene");
        double again = game->Open(kMap);
        best = std::min(best, again);
        total += again;
        navigation += game->lastNavigationMs();
    }
    std::printf("map_load menu to first frame of %s, again in the same process: mean %.1f ms, best %.1f ms "
                "(navigation mesh %.1f ms, %d runs)\n",
                kMap, total / kAgainRuns, best, navigation / kAgainRuns, kAgainRuns);
    // As the player sees it: the menu's black fade out, the load, the fade back in.
    game->Open("1_MainMenu_Scene");
    double seen = game->OpenThroughFade(kMap);
    double fade = 2000 * Link_Script::Scene_Fade_Seconds;
    if (seen < 0) std::printf("map_load menu to play through the fade: n/a (never arrived)\n");
    else
        std::printf("map_load menu to play through the fade, again: %.0f ms (the fade's own %.0f ms, the rest %.0f ms)\n",
                    seen, fade, seen - fade);
}

}  // namespace

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("map_load: %s\n", Windowed() ? "in a 1280x720 window" : "headless (no display: nothing drawn)");
    // One profile and navigation cache for both processes, as on a player's machine.
    char pattern[] = "/tmp/vq-bench-map-XXXXXX";
    const char* dataHome = mkdtemp(pattern);
    if (!dataHome) {
        std::printf("map_load: n/a (no temporary folder)\n");
        return 0;
    }
    bench::RunIsolated("map_load cold", [&] { Cold(dataHome); });
    bench::RunIsolated("map_load warm", [&] { Warm(dataHome); });
    std::error_code ignored;
    std::filesystem::remove_all(dataHome, ignored);
    return 0;
}

// Simulation cost of one frame in play (game logic, physics, navigation, animation; nothing
// drawn): Map_Scene_1 with the player and 10 zombies (the stage's limit on screen), then a
// stress run with 100 and 1000. Zombies come from the real templates through the stage's own
// spawner; the player is kept alive so that the stage goes on. Headless, fixed 1/60 s frames,
// each count in a fresh process with its own peak resident memory.
#include "GameBench.h"

namespace {

void Measure(int count, const std::string& label) {
    // The process ends right after the figures: the world's teardown is neither waited for nor measured.
    bench::Game& game = *new bench::Game(false);
    if (!game.ready()) {
        std::printf("%s: n/a (%s)\n", label.c_str(), game.error().c_str());
        return;
    }
    if (!game.BootToMenu()) {
        std::printf("%s: n/a (missing main menu)\n", label.c_str());
        return;
    }
    std::string why;
    GAMEPLAY_Script* stage = game.StartStage("Map_Scene_1", why);
    if (!stage) {
        std::printf("%s: n/a (%s)\n", label.c_str(), why.c_str());
        return;
    }
    int placed = game.Populate(*stage, count);
    if (placed == 0) {
        std::printf("%s: n/a (missing zombie templates 5_Zombie/<k>)\n", label.c_str());
        return;
    }
    game.Measure(120);  // they walk out of the spawn points and reach the player
    bench::FrameCost cost = game.Measure(count >= 1000 ? 120 : 300);
    std::printf("%s: frame %.3f ms", label.c_str(), cost.frame);
    for (const auto& [name, ms] : cost.systems)
        if (ms >= 0.0005) std::printf(", %s %.3f", name, ms);
    std::printf(", game logic %.3f ms; %d zombies placed; peak resident %.1f MiB\n", cost.logic, placed, bench::PeakResidentMiB());
}

}  // namespace

// Arguments: the zombie counts to measure (default 10 100 1000).
int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<int> counts{10, 100, 1000};
    if (argc > 1) counts.clear();
    for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
    for (int count : counts) {
        std::string label = "zombie_frame Map_Scene_1 " + std::to_string(count) + " zombies";
        bench::RunIsolated(label, [&] { Measure(count, label); });
    }
    return 0;
}

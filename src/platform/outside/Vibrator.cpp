/*
 * Turns a request to vibrate into rumble on the first device that accepts it, or else into a log
 * line. Vibrate limits the length and keeps one Rumble for the whole run; its Play searches for
 * devices only when what it knows may be out of date.
 */
#include "platform/outside/Vibrator.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace vq {
namespace {

constexpr std::int64_t kLongestMs = 10000;

// The first rumble device found, kept while it stays plugged in; a pad plugged in later (or
// again) is found at the next rumble.
struct Rumble {
    bool searched = false;
    // Joystick count at the last search; a different count later is the hint to look again.
    int joysticksSeen = -1;
    SDL_GameController* controller = nullptr;
    SDL_Haptic* haptic = nullptr;

    void Search() {
        if (controller && !SDL_GameControllerGetAttached(controller)) {
            SDL_GameControllerClose(controller);
            controller = nullptr;
        }
        if (!searched && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) {
            log::Info(std::string("vibration: no rumble devices: ") + SDL_GetError());
            searched = true;
            return;
        }
        searched = true;
        joysticksSeen = SDL_NumJoysticks();
        for (int i = 0; i < joysticksSeen && !controller; ++i) {
            if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
        }
        // Other haptic devices are tried only when no controller could be opened.
        if (controller || SDL_NumHaptics() < 1) return;
        haptic = SDL_HapticOpen(0);
        if (haptic && SDL_HapticRumbleInit(haptic) != 0) {
            SDL_HapticClose(haptic);
            haptic = nullptr;
        }
    }

    bool Play(std::int64_t ms) {
        // Search the first time, when the held controller is gone, or when nothing was found and
        // the count changed: 0 joysticks seen and 1 now means a new look.
        if (!searched || (controller && !SDL_GameControllerGetAttached(controller)) ||
            (!controller && !haptic && SDL_NumJoysticks() != joysticksSeen))
            Search();
        const auto length = static_cast<Uint32>(ms);
        // 0xc000 of 0xffff is about three quarters, the same strength as the 0.75 below.
        if (controller && SDL_GameControllerRumble(controller, 0xc000, 0xc000, length) == 0) return true;
        return haptic && SDL_HapticRumblePlay(haptic, 0.75f, length) == 0;
    }
};

}  // namespace

void Vibrator::Vibrate(std::int64_t milliseconds) {
    if (milliseconds <= 0) return;
    // A request for 15000 ms plays 10000.
    const std::int64_t ms = std::min(milliseconds, kLongestMs);
    static Rumble rumble;
    if (!Engine::Main().headless() && rumble.Play(ms)) return;
    log::Info("vibration: " + std::to_string(ms) + " ms");
}

}  // namespace vq

/*
 * Records each accepted rumble request and passes it on to the controllers SDL has open. Play
 * cleans the values, adds them to the kept list and then drives the motors, so the list fills even
 * when SDL has no controllers.
 */
#include "platform/input/PadRumble.h"

#include <SDL.h>

#include <algorithm>

namespace vq {
namespace {

std::vector<RumbleRequest>& Kept() {
    static std::vector<RumbleRequest> kept;
    return kept;
}

// Scales 0..1 to SDL's 16 bits, rounded: 0.5 gives 32768 and 1 gives 65535. The share must already
// be clamped.
Uint16 Motor(float share) { return static_cast<Uint16>(share * 65535.0f + 0.5f); }

// Every controller the window's host has opened (it opens each as it is plugged in).
void Rumble(Uint16 low, Uint16 high, Uint32 ms) {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i)))
            SDL_GameControllerRumble(controller, low, high, ms);
}

}  // namespace

void PadRumble::Play(float low, float high, int milliseconds) {
    low = std::clamp(low, 0.0f, 1.0f);
    high = std::clamp(high, 0.0f, 1.0f);
    milliseconds = std::min(milliseconds, kLongestMs);
    if (milliseconds <= 0 || (low == 0 && high == 0)) return;
    std::vector<RumbleRequest>& kept = Kept();
    // The oldest request makes room, so the list never exceeds kKept.
    if (kept.size() >= kKept) kept.erase(kept.begin());
    kept.push_back({low, high, milliseconds});
    Rumble(Motor(low), Motor(high), static_cast<Uint32>(milliseconds));
}

const std::vector<RumbleRequest>& PadRumble::requests() { return Kept(); }

void PadRumble::ClearRequests() { Kept().clear(); }

}  // namespace vq

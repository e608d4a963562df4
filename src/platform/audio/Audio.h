#pragma once
// The sound system. With a window, SDL_mixer plays on the sound device; headless, or when no
// device exists, it is silent, but clips still load and sources keep their state (what plays
// and for how long) by the game time passed to Update.
//
// Main thread only.

namespace vq {

class Audio {
public:
    /// Opens sound; a second call without Shutdown does nothing.
    static void Init(bool headless);
    /// Closes sound (tests; the game keeps it to the end).
    static void Shutdown();
    static bool IsInitialized();
    /// True when nothing reaches a speaker (headless, or no sound device).
    static bool IsSilent();
    /// Advances the game time by which silent sources measure their sounds; once per frame.
    static void Update(float dt);
};

}  // namespace vq

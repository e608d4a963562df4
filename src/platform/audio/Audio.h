#pragma once
// The sound system: OpenAL Soft mixes, SDL plays the mix on the sound card. With a window it
// plays; headless, or when no sound card exists, it is silent, but clips still load and
// sources keep their state (what plays and for how long) by the game time passed to Update.
//
// Sources placed in the scene are heard from where they are: panned and attenuated from the
// listener (the active camera), and duller far away. The mix has a limiter and leaves the game
// 1 dB under full scale; each sound class has its own level (SoundClass.h), and music and
// ambience duck under explosions.
//
// Settings: "sound.hrtf" (true: binaural rendering for headphones; off by default),
// "sound.capture" (a WAV file: the mix is rendered by game time into it instead of a device,
// headless or not), "sound.solo" (class names, comma-separated: only those are heard; to
// measure one class of a captured mix).
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace vq {

class Audio {
public:
    /// Opens sound (a capture when "sound.capture" names a file); a second call without
    /// Shutdown does nothing.
    static void Init(bool headless);
    /// Renders the mix by game time into memory (and into `wavPath` unless empty), as the
    /// sound card would get it: 44.1 kHz stereo, 16 bits.
    static void InitCapture(const std::string& wavPath);
    /// Closes sound (tests; the game keeps it to the end); a capture file is finished.
    static void Shutdown();
    static bool IsInitialized();
    /// True when nothing is mixed (headless, or no sound device).
    static bool IsSilent();
    /// Moves the listener (world position, the way it faces, its up).
    static void SetListener(Vec3 position, Vec3 forward, Vec3 up);
    static Vec3 ListenerPosition();
    /// Advances the game time by which silent sources measure their sounds, refills streamed
    /// sounds, and renders a capture; once per frame.
    static void Update(float dt);
    /// Interleaved left/right samples rendered since the last call (capture only; with a file,
    /// only the last few seconds are kept).
    static std::vector<std::int16_t> TakeCaptured();
    /// The mix: this many stereo frames a second.
    static constexpr int kMixRate = 44100;
};

}  // namespace vq

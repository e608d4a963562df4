#pragma once
// The sound system, on OpenAL Soft. With a window it plays on the sound device; headless, or
// when no device exists, it is silent, but clips still load and sources keep their state
// (what plays and for how long) by the game time passed to Update.
//
// Sources placed in the scene are heard from where they are: panned and attenuated from the
// listener (the active camera), and duller far away. The mix has a limiter, each sound class
// its own level (SoundClass.h), and music and ambience duck under explosions.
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
    /// game would play it: 44.1 kHz stereo, 16 bits.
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
    static constexpr int kCaptureRate = 44100;
};

}  // namespace vq

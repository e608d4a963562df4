#pragma once
// Frame time as the game sees it: scaled delta (0 while paused by a time scale of 0), unscaled
// delta, time since start, frame count. The frame loop sets it once per frame.
namespace vq {

struct Time {
    static float deltaTime() { return delta_ * timeScale_; }
    static float unscaledDeltaTime() { return delta_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    /// Game seconds since start (scaled).
    static double time() { return time_; }
    /// Real seconds since start.
    static double realtimeSinceStartup() { return realtime_; }
    static long frameCount() { return frames_; }

    /// Called by the frame loop at the start of each frame.
    static void Advance(float unscaledDelta) {
        delta_ = unscaledDelta;
        time_ += static_cast<double>(unscaledDelta) * timeScale_;
        realtime_ += unscaledDelta;
        ++frames_;
    }
    static void Reset() { delta_ = 0; timeScale_ = 1; time_ = 0; realtime_ = 0; frames_ = 0; }

private:
    static inline float delta_ = 0;
    static inline float timeScale_ = 1;
    static inline double time_ = 0;
    static inline double realtime_ = 0;
    static inline long frames_ = 0;
};

}  // namespace vq

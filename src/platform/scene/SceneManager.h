#pragma once
// Scenes by name: assets/scenes/<name>.json. A load reads and parses the file in the background;
// its progress stops at 0.9 until activation is allowed, and activation (at the end of a frame)
// replaces every object that does not survive scene loads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace vq {

class SceneLoad {
public:
    /// 0 .. 0.9 while reading, 0.9 while waiting for activation, 1 when active.
    float progress() const;
    bool isDone() const;
    /// True when the scene was missing or broken; nothing was replaced.
    bool failed() const;
    bool allowSceneActivation = true;

    struct State;  // the loader's own bookkeeping
    std::shared_ptr<State> state_;
};

class SceneManager {
public:
    /// Starts loading; the returned operation lives until the load ends.
    static std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    /// Loads at the end of this frame.
    static void LoadScene(std::string_view name);
    static const std::string& activeSceneName();
    /// The "settings" object of the active scene (lighting, navigation, physics).
    static const Json& activeSceneSettings();

    /// Engine modules hear of every activated scene after its objects exist
    /// (the physics world, the navigation mesh and the renderer set themselves up).
    using Listener = std::function<void(const std::string& name, const Json& settings)>;
    static void AddSceneActivatedListener(Listener listener);
    /// Engine modules hear when the old scene's objects are about to go.
    static void AddSceneUnloadingListener(std::function<void()> listener);

    /// Called once per frame by the frame loop, after the end-of-frame destroys.
    static void Poll();
    /// Headless runs wait for each read at the next poll, so that a run replays frame for frame.
    static void SetWaitForReads(bool wait);
    /// Waits for background reads (tests, shutdown).
    static void Shutdown();
};

}  // namespace vq

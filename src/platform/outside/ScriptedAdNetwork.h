#pragma once
// An advertising network that a test drives: it records the calls, answers a request only
// when told, and plays the shown advertisement the way the script says. Its events still
// arrive on the client's own thread, as a real network's do.
#include <mutex>
#include <string>
#include <vector>

#include "platform/outside/AdEventChannel.h"
#include "platform/outside/AdNetwork.h"

namespace vq {

class ScriptedAdNetwork final : public AdNetwork {
public:
    struct LoadRequest {
        AdKind kind;
        std::string unitId;
    };

    void Initialize(const std::string& appId, std::function<void()> done = {}) override;
    void SetListener(Listener listener) override { channel_.SetListener(std::move(listener)); }
    void Load(AdKind kind, const std::string& unitId) override;
    bool IsLoaded(AdKind kind) const override;
    bool Show(AdKind kind) override;
    std::optional<ShowingAd> Showing() const override { return showing_; }
    void Tick(float) override {}

    // The script.
    /// Answers the oldest unanswered request of that kind; false when there is none.
    bool AnswerLoad(AdKind kind, bool filled, const std::string& failure = "no fill");
    /// The player watches the advertisement on screen to its end and closes it.
    bool PlayerWatchesToEnd();
    /// The player closes the advertisement on screen before its end.
    bool PlayerClosesEarly();
    /// The player follows the advertisement out of the game, then comes back and closes it.
    bool PlayerLeavesApplication();

    // What the client was asked.
    std::string AppId() const;
    std::vector<LoadRequest> LoadRequests() const;
    int ShowCount() const;
    /// Blocks until every event raised so far has reached the listener.
    void WaitIdle() { channel_.WaitIdle(); }

private:
    bool& LoadedFlag(AdKind kind) { return loaded_[kind == AdKind::Rewarded ? 1 : 0]; }
    bool EndShowing(std::vector<AdEventType> events);

    AdEventChannel channel_;
    mutable std::mutex mutex_;
    std::string appId_;
    std::vector<LoadRequest> requests_;
    std::vector<LoadRequest> unanswered_;
    bool loaded_[2] = {false, false};
    int shows_ = 0;
    std::optional<ShowingAd> showing_;
};

}  // namespace vq

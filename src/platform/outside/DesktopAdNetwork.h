#pragma once
// The advertising network of a desktop build: it fills requests with "house" advertisements
// for the game itself after a realistic wait, and plays them full screen with a countdown.
// Settings (read at each request or show):
//   ads.fill_delay_ms        wait before a request is answered (1500)
//   ads.fill_rate            share of requests that get an advertisement, 0..1 (0.9)
//   ads.interstitial_seconds length of an interstitial; its close button comes at the end (5)
//   ads.rewarded_seconds     length of a rewarded video; it can be closed at any time, but
//                            pays only when played to the end (15)
//   ads.autoclose            a played-through advertisement closes by itself (true headless)
//   ads.seed                 seed of the fill draw (else from the clock)
// Requests fail at once when the machine is offline (vq::net::IsReachable).
#include <mutex>

#include "platform/core/Random.h"
#include "platform/outside/AdEventChannel.h"
#include "platform/outside/AdNetwork.h"

namespace vq {

class DesktopAdNetwork final : public AdNetwork {
public:
    DesktopAdNetwork();

    void Initialize(const std::string& appId, std::function<void()> done = {}) override;
    void SetListener(Listener listener) override { channel_.SetListener(std::move(listener)); }
    void Load(AdKind kind, const std::string& unitId) override;
    bool IsLoaded(AdKind kind) const override;
    bool Show(AdKind kind) override;
    std::optional<ShowingAd> Showing() const override { return showing_; }
    void Tick(float dt) override;

    /// What the player's close button does; false while the advertisement may not close yet.
    bool Close();
    /// Plays the advertisement on screen to its end at once, as if the player waited.
    void WatchToEnd();
    /// Blocks until every event that is due has been raised (tests).
    void WaitIdle() { channel_.WaitIdle(); }

private:
    enum class Slot { Empty, Loading, Ready };
    struct Request {
        Slot slot = Slot::Empty;
        unsigned generation = 0;
    };
    Request& RequestOf(AdKind kind) { return requests_[kind == AdKind::Rewarded ? 1 : 0]; }
    const Request& RequestOf(AdKind kind) const { return requests_[kind == AdKind::Rewarded ? 1 : 0]; }
    void Fail(AdKind kind, std::string message);
    void Play(float seconds);

    AdEventChannel channel_;
    mutable std::mutex mutex_;
    Request requests_[2];
    bool initialized_ = false;
    Random fillDraw_;
    std::optional<ShowingAd> showing_;
};

}  // namespace vq

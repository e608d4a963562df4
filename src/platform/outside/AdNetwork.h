#pragma once
// The advertising network client: interstitial and rewarded video advertisements, loaded by
// ad unit id, shown full screen. Calls are made on the main thread; events arrive on one of
// the client's own threads, in the order they happened, and the listener must hand them to
// the main thread (MainThreadQueue) before touching game state.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vq {

enum class AdKind { Interstitial, Rewarded };

enum class AdEventType {
    Loaded,
    FailedToLoad,     ///< the message says why
    Opened,
    Started,          ///< rewarded video only: the video began to play
    Rewarded,         ///< rewarded video only: watched to the end
    Closed,
    LeftApplication,  ///< the player followed the advertisement out of the game
};

struct AdEvent {
    AdKind kind = AdKind::Interstitial;
    AdEventType type = AdEventType::Loaded;
    std::string message;
};

/// What the advertisement on screen shows: for drawing it and for keeping game input away.
struct ShowingAd {
    AdKind kind = AdKind::Interstitial;
    float length = 0;       ///< seconds
    float secondsLeft = 0;  ///< until it has played through
    bool canClose = false;  ///< the close button works now
    bool rewardEarned = false;
};

const char* AdKindName(AdKind kind);
const char* AdEventTypeName(AdEventType type);

class AdNetwork {
public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~AdNetwork() = default;

    /// The client in use: the desktop network unless one was installed.
    static AdNetwork& Shared();
    /// Replaces the client in use (tests, another backend); nullptr goes back to the default.
    static void Install(std::unique_ptr<AdNetwork> network);

    /// Starts the client; `done` runs on the client's thread when it is ready.
    virtual void Initialize(const std::string& appId, std::function<void()> done = {}) = 0;
    /// Every event of both kinds goes to this one listener (called on the client's thread).
    virtual void SetListener(Listener listener) = 0;
    /// Requests one advertisement of that kind; Loaded or FailedToLoad answers. A new request
    /// replaces an advertisement of that kind that was loaded and not shown.
    virtual void Load(AdKind kind, const std::string& unitId) = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;
    /// Shows the loaded advertisement of that kind; false (and nothing happens) when none is
    /// loaded or another one is on screen. Showing uses the advertisement up.
    virtual bool Show(AdKind kind) = 0;
    /// The advertisement on screen, if any.
    virtual std::optional<ShowingAd> Showing() const = 0;
    /// Once per frame on the main thread: plays the advertisement on screen for `dt` seconds
    /// of game time and reads the player's input on it.
    virtual void Tick(float dt) = 0;
};

}  // namespace vq

#pragma once
// Carries an advertising client's events to its listener on the client's own thread.
#include <chrono>
#include <mutex>

#include "platform/outside/AdNetwork.h"
#include "platform/outside/BackgroundWorker.h"

namespace vq {

class AdEventChannel {
public:
    AdEventChannel() : worker_("ad network") {}

    void SetListener(AdNetwork::Listener listener);
    /// Raises the event on the client's thread after `delay`; `before` runs there first (it
    /// updates what IsLoaded answers, so that the listener already sees it).
    void Raise(AdEvent event, std::chrono::milliseconds delay = {}, std::function<void()> before = {});
    void Run(std::function<void()> task) { worker_.Post(std::move(task)); }
    void WaitIdle() { worker_.WaitIdle(); }

private:
    std::mutex mutex_;
    AdNetwork::Listener listener_;
    BackgroundWorker worker_;
};

}  // namespace vq

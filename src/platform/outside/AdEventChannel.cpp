/*
 * Queues advertisement events on one worker thread and hands each to the listener set when the
 * event comes due, not when it was raised.
 */
#include "platform/outside/AdEventChannel.h"

namespace vq {

void AdEventChannel::SetListener(AdNetwork::Listener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

void AdEventChannel::Raise(AdEvent event, std::chrono::milliseconds delay, std::function<void()> before) {
    worker_.Post(
        [this, event = std::move(event), before = std::move(before)] {
            if (before) before();
            AdNetwork::Listener listener;
            {
                // Copied under the lock but called after it is released, so a listener may itself
                // call SetListener without deadlocking.
                std::lock_guard lock(mutex_);
                listener = listener_;
            }
            if (listener) listener(event);
        },
        delay);
}

}  // namespace vq

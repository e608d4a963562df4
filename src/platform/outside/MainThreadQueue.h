#pragma once
// Work handed from other threads to the main thread: any thread posts, the main thread drains
// once per frame and runs the work in the order it was posted.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace vq {

class MainThreadQueue {
public:
    /// The queue the game drains every frame.
    static MainThreadQueue& Shared();

    /// Any thread.
    void Post(std::function<void()> work);
    /// Main thread: runs everything posted so far (work posted while draining waits for the
    /// next drain) and returns how many ran.
    std::size_t Drain();
    std::size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> work_;
};

}  // namespace vq

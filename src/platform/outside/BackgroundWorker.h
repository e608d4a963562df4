#pragma once
// One thread that runs posted tasks, each at its due time, in due-time then posting order.
// The outside-service clients raise their events from it. Destroying the worker drops tasks
// that are not yet due and waits for the running one.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace vq {

class BackgroundWorker {
public:
    using Clock = std::chrono::steady_clock;

    explicit BackgroundWorker(std::string name);
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    void Post(std::function<void()> task, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    /// Blocks until every task posted so far that is already due has run (not from the worker).
    void WaitIdle();

private:
    void Run();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::multimap<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> tasks_;
    std::uint64_t posted_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace vq

/*
 * Runs posted tasks one at a time on its own thread, taking them from a map sorted by due time.
 * One mutex guards the map and the flags, and one condition variable signals new tasks, finished
 * tasks and shutdown alike.
 */
#include "platform/outside/BackgroundWorker.h"

#include <exception>

#include "platform/core/Log.h"

namespace vq {

// The thread starts using the other members at once, so thread_ must stay the last one declared.
BackgroundWorker::BackgroundWorker(std::string name) : name_(std::move(name)), thread_([this] { Run(); }) {}

BackgroundWorker::~BackgroundWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Drops everything still queued, even tasks already due; join then waits for the running
        // one.
        tasks_.clear();
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundWorker::Post(std::function<void()> task, std::chrono::milliseconds delay) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        // The counter breaks ties: two tasks due at the same instant run in posting order.
        tasks_.emplace(std::make_pair(Clock::now() + delay, posted_++), std::move(task));
    }
    changed_.notify_all();
}

void BackgroundWorker::WaitIdle() {
    std::unique_lock lock(mutex_);
    const auto now = Clock::now();
    // Every task due by now, and the one running, must be finished.
    changed_.wait(lock, [&] {
        if (stopping_) return true;
        // A task calling WaitIdle on its own worker would wait here forever.
        if (running_) return false;
        return tasks_.empty() || tasks_.begin()->first.first > now;
    });
}

void BackgroundWorker::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            changed_.wait(lock);
            continue;
        }
        auto due = tasks_.begin()->first.first;
        if (Clock::now() < due) {
            // May wake early for a newly posted task, so the loop looks at the front again instead
            // of assuming this one is due.
            changed_.wait_until(lock, due);
            continue;
        }
        auto task = std::move(tasks_.begin()->second);
        tasks_.erase(tasks_.begin());
        running_ = true;
        // Unlocked while the task runs, so it can post further tasks and other threads are not
        // held up.
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            log::Error(name_ + ": a background task failed: " + e.what());
        }
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
}

}  // namespace vq

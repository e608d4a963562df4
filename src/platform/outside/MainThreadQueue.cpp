#include "platform/outside/MainThreadQueue.h"

namespace vq {

// Never destroyed: a service's thread may still post while the program's statics are torn down.
MainThreadQueue& MainThreadQueue::Shared() {
    static MainThreadQueue* queue = new MainThreadQueue;
    return *queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(work_);
    }
    for (auto& work : batch) work();
    return batch.size();
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return work_.size();
}

}  // namespace vq

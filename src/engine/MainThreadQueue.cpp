// The queue swaps its list out under the lock, so posted work runs without holding it.
#include "engine/MainThreadQueue.h"

#include <utility>

namespace ryn {

void MainThreadQueue::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> ready;
    {
        const std::lock_guard lock(mutex_);
        ready.swap(pending_);
    }
    for (auto& work : ready) {
        if (work) work();
    }
}

std::size_t MainThreadQueue::PendingCount() const {
    const std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace ryn

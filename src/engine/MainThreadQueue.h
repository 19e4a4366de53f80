// Work posted from any thread (service callbacks) and run on the main thread at the start of the
// next frame, in the order posted.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace ryn {

class MainThreadQueue final {
public:
    void Post(std::function<void()> work);
    // Main thread: runs everything posted so far; work posted meanwhile waits for the next call.
    void RunPending();
    std::size_t PendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace ryn

// One event of an ad object: handlers are added and stay for the object's life. Raise runs the
// handlers present when it began; it is called on the main thread only.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ryn {

template <class... Args>
class AdEvent final {
public:
    using Handler = std::function<void(const Args&...)>;

    void Add(Handler handler) { handlers_.push_back(std::move(handler)); }
    std::size_t HandlerCount() const { return handlers_.size(); }

    void Raise(const Args&... args) const {
        const auto handlers = handlers_;
        for (const auto& handler : handlers) {
            if (handler) handler(args...);
        }
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace ryn

// A list of callbacks invoked together, as a button's click or a scroll view's drag end; a signal of
// SignalOf<T> hands each listener what happened (as which cloud operation ended). A listener that goes
// before the signal removes itself by the id it was given.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace ryn {

template <class... Args>
class SignalOf final {
public:
    using ListenerId = std::uint64_t;

    ListenerId AddListener(std::function<void(Args...)> listener) {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    // Listeners may add or remove listeners; this call runs the ones present when it began.
    void Invoke(const Args&... args) const {
        const auto listeners = listeners_;
        for (const auto& entry : listeners) {
            if (entry.second) entry.second(args...);
        }
    }

private:
    std::vector<std::pair<ListenerId, std::function<void(Args...)>>> listeners_;
    ListenerId lastId_ = 0;
};

using Signal = SignalOf<>;

}  // namespace ryn

// A list of callbacks invoked together, as a button's click or a scroll view's drag end.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ryn {

class Signal final {
public:
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    // Listeners may add or remove listeners; this call runs the ones present when it began.
    void Invoke() const {
        const auto listeners = listeners_;
        for (const auto& listener : listeners) {
            if (listener) listener();
        }
    }

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace ryn

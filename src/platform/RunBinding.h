// The one implementation of a service that the program binds for its run: Use() binds it, its owner
// calls Release() before it goes away, and game code reaches it through Get(). Get() without a bound
// implementation throws std::logic_error: a wiring fault, never a player's condition.
//
//   class SocialNetwork : public RunBinding<SocialNetwork> { ... };   // SocialNetwork::Get()
#pragma once

#include <stdexcept>
#include <string>

namespace ryn {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the service the run bound
template <class Service>
class RunBinding {
public:
    static void Use(Service& service) { bound_ = &service; }
    static void Release(const Service& service) {
        if (bound_ == &service) bound_ = nullptr;
    }
    static bool IsBound() { return bound_ != nullptr; }
    static Service& Get() {
        if (bound_ == nullptr) throw std::logic_error(std::string(Service::kServiceName) + " used before the program bound one");
        return *bound_;
    }

private:
    static inline Service* bound_ = nullptr;
};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace ryn

// The analytics and push-message service as the game sees it: an asynchronous check that the
// service's dependencies are there, events, and the two push-message handlers (a new device token,
// a message received).
//
// The dependency check reports on a worker thread: its handler may only call this service (which is
// safe from any thread) and post work to the engine's main-thread queue; it touches no game state.
// Push-message handlers are called on the main thread.
#pragma once

#include <functional>
#include <string>

namespace ryn {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

const char* DependencyStatusName(DependencyStatus status);

struct PushMessage {
    std::string from;
    std::string body;
};

class Analytics {
public:
    // The service's own name for a sign-in into the game.
    static constexpr const char* kEventLogin = "login";

    using DependencyCheckDone = std::function<void(DependencyStatus)>;
    using TokenReceived = std::function<void(const std::string& token)>;
    using MessageReceived = std::function<void(const PushMessage& message)>;

    virtual ~Analytics() = default;

    // Reports once, on a worker thread, a moment after the call.
    virtual void CheckAndFixDependencies(DependencyCheckDone done) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void SetPushHandlers(TokenReceived onToken, MessageReceived onMessage) = 0;
};

}  // namespace ryn

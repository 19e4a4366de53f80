// Recording analytics events and answering the dependency check off the main thread.
#include "platform/LocalAnalytics.h"

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace ryn {

// Keeps a list of analytics events and answers dependency checks on threads of their own. An event
// passes through Record, which stores it under mutex_ and posts the log line to the main thread.
// The same mutex guards the push handlers and the list of check threads.
const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "available";
        case DependencyStatus::UnavailableDisabled: return "unavailable (disabled)";
        case DependencyStatus::UnavailableMissing: return "unavailable (missing)";
        case DependencyStatus::UnavailableOther: return "unavailable";
    }
    return "unknown";
}

LocalAnalytics::LocalAnalytics(LocalAnalyticsOptions options, MainThreadQueue& mainThread, const Log& log)
    : options_(options), mainThread_(mainThread), log_(log) {}

LocalAnalytics::~LocalAnalytics() { WaitForChecks(); }

void LocalAnalytics::CheckAndFixDependencies(DependencyCheckDone done) {
    // Copied before the thread starts, so the check itself reads nothing from this object.
    const DependencyStatus status = options_.dependencies;
    std::lock_guard lock(mutex_);
    checks_.emplace_back([done = std::move(done), status] {
        if (done) done(status);
    });
}

// A check's callback must not call this, since a thread cannot join itself.
void LocalAnalytics::WaitForChecks() {
    std::vector<std::jthread> running;
    {
        std::lock_guard lock(mutex_);
        // Taken out under the lock but joined after it is released: a callback that logs an event
        // needs mutex_ and would otherwise wait forever.
        running.swap(checks_);
    }
    running.clear();  // joins
}

void LocalAnalytics::LogEvent(const std::string& name) { Record("event " + name); }

void LocalAnalytics::SetPushHandlers(TokenReceived onToken, MessageReceived onMessage) {
    {
        std::lock_guard lock(mutex_);
        onToken_ = std::move(onToken);
        onMessage_ = std::move(onMessage);
    }
    Record("push handlers registered");
}

// The posted task refers to the log and not to this object, so it may run after the service is
// gone, but the log must still exist.
void LocalAnalytics::Record(std::string line) {
    {
        std::lock_guard lock(mutex_);
        events_.push_back(line);
    }
    // The engine log belongs to the main thread.
    mainThread_.Post([&log = log_, line = std::move(line)] { log.Info("analytics: " + line); });
}

std::vector<std::string> LocalAnalytics::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

bool LocalAnalytics::HasPushHandlers() const {
    std::lock_guard lock(mutex_);
    return static_cast<bool>(onToken_) && static_cast<bool>(onMessage_);
}

}  // namespace ryn

// The desktop's analytics and push-message service: it records every event (and writes it to the
// engine log through the main-thread queue, since callers may be on a worker thread), answers the
// dependency check from a worker thread of its own, and keeps the push handlers (no push message
// reaches a desktop). Safe to call from any thread.
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Analytics.h"

namespace ryn {

class Log;
class MainThreadQueue;

struct LocalAnalyticsOptions {
    DependencyStatus dependencies = DependencyStatus::Available;  // what the check reports
};

class LocalAnalytics final : public Analytics {
public:
    LocalAnalytics(LocalAnalyticsOptions options, MainThreadQueue& mainThread, const Log& log);
    ~LocalAnalytics() override;  // waits for running checks

    void CheckAndFixDependencies(DependencyCheckDone done) override;
    void LogEvent(const std::string& name) override;
    void SetPushHandlers(TokenReceived onToken, MessageReceived onMessage) override;

    // For tests and the log: what has been recorded so far.
    std::vector<std::string> Events() const;
    bool HasPushHandlers() const;
    // Blocks until every dependency check started so far has reported.
    void WaitForChecks();

private:
    void Record(std::string line);

    LocalAnalyticsOptions options_;
    MainThreadQueue& mainThread_;
    const Log& log_;
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    TokenReceived onToken_;
    MessageReceived onMessage_;
    std::vector<std::jthread> checks_;
};

}  // namespace ryn

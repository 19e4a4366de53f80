// The engine log: levelled lines to a sink (stderr on desktop, a buffer in tests).
// Secrets never reach it: callers log what failed, never the values involved.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ryn {

enum class LogLevel { Debug, Info, Warning, Error };

// "debug", "info", "warning" or "error".
const char* LogLevelName(LogLevel level);

class Log final {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    Log();  // writes to stderr
    explicit Log(Sink sink) : sink_(std::move(sink)) {}

    void SetSink(Sink sink) { sink_ = std::move(sink); }
    void SetMinimumLevel(LogLevel level) { minimum_ = level; }

    void Write(LogLevel level, std::string_view message) const;
    void Debug(std::string_view m) const { Write(LogLevel::Debug, m); }
    void Info(std::string_view m) const { Write(LogLevel::Info, m); }
    void Warning(std::string_view m) const { Write(LogLevel::Warning, m); }
    void Error(std::string_view m) const { Write(LogLevel::Error, m); }

private:
    Sink sink_;
    LogLevel minimum_ = LogLevel::Info;
};

}  // namespace ryn

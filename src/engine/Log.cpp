// The log's default stderr sink and level filter.
#include "engine/Log.h"

#include <cstdio>

namespace ryn {

// Names the levels for the default sink, which prints to stderr, while Write decides which
// messages reach whatever sink is set.
const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

Log::Log()
    : sink_([](LogLevel level, std::string_view message) {
          // A string_view need not end in a null, so the length is passed explicitly.
          std::fprintf(stderr, "[ryn %s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                       message.data());
      }) {}

void Log::Write(LogLevel level, std::string_view message) const {
    // Calling an empty std::function would throw.
    if (level < minimum_ || !sink_) return;
    sink_(level, message);
}

}  // namespace ryn

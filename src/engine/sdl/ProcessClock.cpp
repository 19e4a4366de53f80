// Process age from /proc/self/stat's start time (clock ticks since boot) against the boot clock.
#include "engine/sdl/ProcessClock.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include <time.h>
#include <unistd.h>

namespace ryn {

namespace {

const auto kFirstCall = std::chrono::steady_clock::now();

// The start time, the 22nd field; the command name (field 2) may hold spaces, so count after its ')'.
bool StartTicks(long long& ticks) {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    const auto close = line.rfind(')');
    if (close == std::string::npos) return false;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22; ++i) fields >> field;
    return static_cast<bool>(fields >> ticks);
}

}  // namespace

double MillisecondsSinceProcessStart() {
    long long ticks = 0;
    timespec now{};
    const long perSecond = ::sysconf(_SC_CLK_TCK);
    if (StartTicks(ticks) && perSecond > 0 && ::clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
        return nowMs - static_cast<double>(ticks) * 1000.0 / static_cast<double>(perSecond);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kFirstCall).count();
}

}  // namespace ryn

// Minutes and seconds, with hours once there are any.
#include "daily/ClockText.h"

#include <algorithm>
#include <cstdio>

namespace ryn::daily {

std::string ClockText(int seconds) {
    const int s = std::max(seconds, 0);
    char text[32];
    if (s >= 3600) {
        std::snprintf(text, sizeof text, "%d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    } else {
        std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    }
    return text;
}

}  // namespace ryn::daily

// The total playing time kept under "PlayedTime": milliseconds as decimal text, always written and
// read in the C locale so a device that writes decimal commas never turns the number into garbage.
// The arithmetic saturates at the largest duration the platform keeps (2^63 - 1 ticks of 100 ns).
#pragma once

#include <string>
#include <string_view>

#include "engine/WallClock.h"
#include "platform/SavedGameMetadata.h"

namespace ryn {

struct PlayedTime final {
    PlayedTime() = delete;

    // "1234" or "1234.5678" (a fraction down to the tick); 0 for text that is not such a number or is
    // negative, saturating for a number beyond the largest duration.
    static PlayedDuration Parse(std::string_view milliseconds);
    // Whole milliseconds, then the fraction of a millisecond without trailing zeros.
    static std::string Format(PlayedDuration duration);
    static PlayedDuration SaturatingAdd(PlayedDuration a, PlayedDuration b);
    // now - then, counted by the calendar; 0 when the clock went back.
    static PlayedDuration Between(const LocalDateTime& then, const LocalDateTime& now);
};

}  // namespace ryn

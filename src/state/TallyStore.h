// The play tally (PlayTally) in the secure store, under "dataPlayTally". A stored tally that cannot
// be read is kept aside ("dataPlayTallyDamaged", the log says so) and counting goes on from an empty
// one: nothing stored is lost.
#pragma once

#include <string_view>

#include "state/PlayTally.h"

namespace ryn {

class Log;

struct TallyStore final {
    TallyStore() = delete;

    // The stored tally; a damaged one is set aside (logged) and an empty tally returned.
    static PlayTally Load(const Log& log);
    // The stored tally as it reads, without setting anything aside (an unreadable one reads empty).
    static PlayTally Stored();
    static void Store(const PlayTally& tally);

    static void CountUnaidedClear(int world, int level, const Log& log);
    static void CountHint(std::string_view device, const Log& log);
    static void CountSolution(std::string_view device, const Log& log);
};

}  // namespace ryn

// What a running rewarded video pays for.
#pragma once

#include <cstdint>

namespace ryn {

enum class REWARD : std::int32_t {
    NONE = 0,
    HINT = 1,       // a hint for the level being played
    STARCOIN = 2,   // the coin offer of the results panel
    STARCOIN2 = 3,  // the free-coin offer during play
};

}  // namespace ryn

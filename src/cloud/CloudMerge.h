// How a cloud record and the local progress meet. The decision compares world progress only; the
// coin balance, the flags and the block-mode values follow the side that wins.
//
// Where each side is ahead in some world, neither wins as a whole: each world keeps the larger
// progress, the other values stay local, and the merged record is written back. Letting the cloud
// win then would throw away the worlds in which the local progress is ahead.
#pragma once

#include "state/WorldProgress.h"

namespace ryn {

struct SavedGameData;

struct CloudMerge final {
    CloudMerge() = delete;

    static constexpr int kCloudAhead = 1;  // take the record over
    static constexpr int kSame = 2;        // nothing to do on either side
    static constexpr int kLocalAhead = 3;  // write the local record
    static constexpr int kBothAhead = 4;   // store the larger progress of every world, then write

    static int Decide(const WorldProgress& local, const WorldProgress& cloud);
    static WorldProgress LargerOfEach(const WorldProgress& local, const WorldProgress& cloud);
};

}  // namespace ryn

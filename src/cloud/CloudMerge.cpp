// The merge decision over the six world progress values.
#include "cloud/CloudMerge.h"

#include <algorithm>

namespace ryn {

int CloudMerge::Decide(const WorldProgress& local, const WorldProgress& cloud) {
    bool cloudAhead = false, localAhead = false;
    // Every world is compared, since one may favour each side: local 3, 1 against cloud 2, 4 sets
    // both flags and gives kBothAhead.
    for (std::size_t w = 0; w < local.size(); ++w) {
        cloudAhead = cloudAhead || local[w] < cloud[w];
        localAhead = localAhead || local[w] > cloud[w];
    }
    if (cloudAhead && localAhead) return kBothAhead;
    if (cloudAhead) return kCloudAhead;
    if (localAhead) return kLocalAhead;
    return kSame;
}

WorldProgress CloudMerge::LargerOfEach(const WorldProgress& local, const WorldProgress& cloud) {
    WorldProgress merged{};
    // Local 3, 1 and cloud 2, 4 merge to 3, 4, so no world loses progress.
    for (std::size_t w = 0; w < local.size(); ++w) merged[w] = std::max(local[w], cloud[w]);
    return merged;
}

}  // namespace ryn

// The merge, value by value.
#include "cloud/CloudMerge.h"

#include <algorithm>

#include "cloud/DailyStore.h"

namespace ryn {

SavedGameData CloudMerge::Merge(const SavedGameData& local, const SavedGameData& cloud) {
    SavedGameData merged = local;
    merged.SetProgress(LargerOfEach(local.Progress(), cloud.Progress()));
    merged.Coins.Merge(cloud.Coins);
    merged.Daily.Merge(cloud.Daily);
    merged.Tally.Merge(cloud.Tally);
    // Days the other side solved may complete a streak here: the merged days pay what they owe.
    DailyStore::PayOwed(merged.Daily, merged.Coins);
    merged.NumStarcoin = merged.Coins.Balance();
    merged.FbRequest = std::max(local.FbRequest, cloud.FbRequest);
    merged.ReviewReuqest = std::max(local.ReviewReuqest, cloud.ReviewReuqest);
    merged.Zel_ClearedLevel = std::max(local.Zel_ClearedLevel, cloud.Zel_ClearedLevel);
    merged.Zel_GetStar10 = std::max(local.Zel_GetStar10, cloud.Zel_GetStar10);
    merged.Zel_GetStar20 = std::max(local.Zel_GetStar20, cloud.Zel_GetStar20);
    return merged;
}

WorldProgress CloudMerge::LargerOfEach(const WorldProgress& local, const WorldProgress& cloud) {
    WorldProgress merged{};
    // Local 3, 1 and cloud 2, 4 merge to 3, 4, so no world loses progress.
    for (std::size_t w = 0; w < local.size(); ++w) merged[w] = std::max(local[w], cloud[w]);
    return merged;
}

}  // namespace ryn

// How a cloud record and the local record meet: every value by a rule that loses nothing, so merging
// in any order, any number of times, gives the same record. Progress of each world and of the block
// mode: the larger. Reward and request flags: once set, set. Coins: the ledgers merged entry by entry
// (CoinLedger). Daily record: the union of solved days, the better result of a day kept, and the
// reward entries the merged days owe paid into the merged ledger. Play tally: the union of the levels
// cleared without help, each device's count of hints and solutions the larger. The advertising flag and the version
// stay the local ones: the record only reports them.
#pragma once

#include "cloud/SavedGameData.h"
#include "state/WorldProgress.h"

namespace ryn {

struct CloudMerge final {
    CloudMerge() = delete;

    static SavedGameData Merge(const SavedGameData& local, const SavedGameData& cloud);
    static WorldProgress LargerOfEach(const WorldProgress& local, const WorldProgress& cloud);
};

}  // namespace ryn

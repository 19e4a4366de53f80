// The progress step of a block-mode clear.
#include "blockrules/ZelProgress.h"

#include "blockrules/ZelData.h"

namespace ryn {

// Works out what a clear must store: progress moves only past the value the scene started with,
// and a reward key is named while the next level and the stored progress are both 11, or both 21,
// and its flag is unset.
ZelProgressStep ZelProgressAfterClear(const ZelProgressInput& in) {
    ZelProgressStep step;
    int stored = in.storedCleared;
    if (in.clearedLevel < in.currentLevel) {
        step.newCleared = in.currentLevel;
        stored = in.currentLevel;
    }
    if (in.currentLevel == 11 && stored == 11 && !in.gotStar10) {
        step.rewardKey = ZelData::Zel_GetStar10;
    } else if (in.currentLevel == 21 && stored == 21 && !in.gotStar20) {
        step.rewardKey = ZelData::Zel_GetStar20;
    }
    return step;
}

}  // namespace ryn

// The level being built in the game's own level file format, read back by the game's reader (no
// screen margins), so a file the editor saves plays exactly as it was built and a file the game
// would refuse is refused here with the same reason.
#pragma once

#include <string>
#include <string_view>

#include "leveledit/Draft.h"
#include "linerules/LevelReadResult.h"

namespace ryn::leveledit {

struct DraftLoad {
    bool ok = false;
    Draft draft;
    std::string reason;  // the reader's, when refused
};

DraftLoad LoadDraft(std::string_view text);
// A level without a known stroke is saved with a solution text the reader reads as no stroke.
std::string SaveDraft(const Draft& draft);

// An edited level as the reader would read it once saved: the edge count every line asks for, the
// special fields found again from the cells. Refused when the reader would refuse the file.
LevelReadResult ReadBack(const LevelModel& edited);

}  // namespace ryn::leveledit

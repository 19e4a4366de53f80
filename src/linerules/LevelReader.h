// Reads the XML text of a level file into a LevelModel. A file that breaks any bound, or pairs the
// two cells of a line in a way the rules cannot undo exactly, is refused whole, so a board is never
// built from half a level.
#pragma once

#include <cstdint>
#include <string_view>

#include "linerules/LevelReadResult.h"

namespace ryn {

struct BoardMargins {
    std::int32_t width = 0;   // added to every node's x
    std::int32_t height = 0;  // added to every node's y
};

// Text nodes in document order: the first is the solution, the second the graph. Tokens are split
// at single spaces; white space around a number is ignored. The solution's last token is never read.
LevelReadResult ReadLevelText(std::string_view xml, BoardMargins margins);

}  // namespace ryn

// Reads and writes the block level text. Lines end with LF, CR or CR LF; fields are split at every
// single space, so a leading or a doubled space makes an empty field; fields past the needed ones
// are ignored. Every bound is checked (rectangle, shape and values, block ids, sizes, offsets, and
// every cell at its initial and fit position inside the grid): a file that breaks one is refused
// whole, so no board is ever built from half a level.
#pragma once

#include <string>
#include <string_view>

#include "blockrules/ZelLevel.h"
#include "blockrules/ZelLevelReadResult.h"

namespace ryn {

ZelLevelReadResult ReadZelLevel(std::string_view text);

// The file text of `level`, LF line endings, the reader's exact inverse for valid levels.
std::string WriteZelLevel(const ZelLevel& level);

}  // namespace ryn

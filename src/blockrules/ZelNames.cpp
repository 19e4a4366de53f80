// Building the block mode's object names.
#include "blockrules/ZelNames.h"

namespace ryn::ZelNames {

std::string Cell(std::string_view prefix, int row, int column) {
    return std::string(prefix) + std::to_string(row) + "_" + std::to_string(column);
}

std::string Numbered(std::string_view prefix, int k) { return std::string(prefix) + std::to_string(k); }

}  // namespace ryn::ZelNames

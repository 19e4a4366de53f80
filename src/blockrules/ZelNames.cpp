// Building and parsing the block mode's object names.
#include "blockrules/ZelNames.h"

#include <vector>

#include "textparse/TextFields.h"

namespace ryn::ZelNames {

namespace {

int Decimal(std::string_view text) { return ParseDecimal(text).value_or(-1); }

}  // namespace

std::string Cell(std::string_view prefix, int row, int column) {
    return std::string(prefix) + std::to_string(row) + "_" + std::to_string(column);
}

std::string Numbered(std::string_view prefix, int k) { return std::string(prefix) + std::to_string(k); }

int BlockIndex(std::string_view name) {
    const auto parts = SplitAt(name, '_');
    return parts.size() < 2 ? -1 : Decimal(parts[1]);
}

std::array<int, 2> SingleBlockIndex(std::string_view name) {
    const auto parts = SplitAt(name, '_');
    if (parts.size() <= 2) return {-1, -1};
    return {Decimal(parts[1]), Decimal(parts[2])};
}

}  // namespace ryn::ZelNames

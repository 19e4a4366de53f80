// Building and parsing the block mode's object names.
#include "blockpuzzle/ZelNames.h"

#include <charconv>
#include <vector>

namespace ryn::ZelNames {

namespace {

// Builds object names that carry numbers and reads the numbers back by cutting a name at its
// underscores. The readers go by position, so a prefix must hold one underscore, at its end, for
// its number to be part 1.
std::vector<std::string_view> Parts(std::string_view name) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = name.find('_'); at != std::string_view::npos; at = name.find('_', start)) {
        parts.push_back(name.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(name.substr(start));
    return parts;
}

// The whole text must be a number: "12a", an empty part or a value too large for int gives -1.
int Decimal(std::string_view text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

}  // namespace

std::string Cell(std::string_view prefix, int row, int column) {
    return std::string(prefix) + std::to_string(row) + "_" + std::to_string(column);
}

std::string Numbered(std::string_view prefix, int k) { return std::string(prefix) + std::to_string(k); }

int BlockIndex(std::string_view name) {
    const auto parts = Parts(name);
    return parts.size() < 2 ? -1 : Decimal(parts[1]);
}

// "X_2_3" gives {2, 3}. Fewer than three parts give {-1, -1}, while a bad number spoils only its
// own half.
std::array<int, 2> SingleBlockIndex(std::string_view name) {
    const auto parts = Parts(name);
    if (parts.size() <= 2) return {-1, -1};
    return {Decimal(parts[1]), Decimal(parts[2])};
}

}  // namespace ryn::ZelNames

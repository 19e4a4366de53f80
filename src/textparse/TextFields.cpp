/*
 * Splits on one character, trims and parses whole numbers without copying text: the pieces and the
 * trimmed result are views, so the caller's text must outlive them.
 */
#include "textparse/TextFields.h"

#include <charconv>

namespace ryn {

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // start is at most text.size() here, so substr cannot throw; "a," leaves start at 2 and adds
    // an empty piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string_view TrimWhite(std::string_view s) {
    constexpr std::string_view white = " \t\n\r\v\f";
    const std::size_t first = s.find_first_not_of(white);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(white) - first + 1);
}

std::optional<int> ParseDecimal(std::string_view s) {
    int value = 0;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, value);
    // "12x" converts to 12 but leaves ptr at the x, and an overflowing number sets ec.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

}  // namespace ryn

// Splitting a text into fields and reading a field as a number, with nothing forgiven that the
// caller does not forgive itself: no separator is merged, no sign or space is skipped here.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace ryn {

// The pieces between separators; two separators in a row give an empty piece, and a text that
// ends with one gives an empty last piece.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

// `s` without the spaces, tabs, line endings, vertical tabs and form feeds around it.
std::string_view TrimWhite(std::string_view s);

// The whole of `s` as a decimal int, an optional leading '-' allowed; nothing for anything else.
std::optional<int> ParseDecimal(std::string_view s);

}  // namespace ryn

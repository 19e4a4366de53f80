// Base64 with the standard alphabet and padding, through libcrypto; decoding is strict.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ryn {

std::string Base64Encode(std::span<const std::uint8_t> bytes);

// The decoded bytes, or nothing when the text is not canonical padded Base64: a length that is not a
// multiple of 4, a character outside the alphabet, or padding anywhere but the last one or two places.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace ryn

// PBKDF2 with HMAC-SHA1 (RFC 2898), through libcrypto.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ryn {

// The first `length` bytes of the PBKDF2-HMAC-SHA1 output stream. Throws std::runtime_error only if
// libcrypto itself fails.
std::vector<std::uint8_t> Pbkdf2HmacSha1(std::string_view passPhrase, std::span<const std::uint8_t> salt,
                                         int iterations, std::size_t length);

}  // namespace ryn

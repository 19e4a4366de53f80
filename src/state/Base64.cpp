// Base64 through libcrypto, with the strictness its own decoder lacks.
#include "state/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace ryn {

namespace {

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// libcrypto's decoder is lenient (it skips white space and reads '=' as zero bits), so check first.
bool IsStrictBase64(std::string_view text) {
    if (text.size() % 4 != 0) return false;
    const std::size_t body = text.find_last_not_of('=') + 1;
    if (text.size() - body > 2) return false;
    return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(body), InAlphabet);
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    if (!IsStrictBase64(text)) return std::nullopt;
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 1);  // the decoder may write a terminator
    const int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    const std::size_t padding = text.size() - (text.find_last_not_of('=') + 1);
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

}  // namespace ryn

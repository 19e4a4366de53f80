// MD5 through libcrypto, written as lower-case hex.
#include "state/Md5Hex.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace ryn {

namespace {

// Fetched once: an implicit fetch on every digest would dominate the cost of a short input.
const EVP_MD* Md5() {
    static const EVP_MD* const md = EVP_MD_fetch(nullptr, "MD5", nullptr);
    if (md == nullptr) throw std::runtime_error("MD5 is not available from libcrypto");
    return md;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, Md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 digest failed");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex(2 * size, '\0');
    for (unsigned int i = 0; i < size; ++i) {
        hex[2 * i] = kHex[digest[i] >> 4];
        hex[2 * i + 1] = kHex[digest[i] & 0x0f];
    }
    return hex;
}

}  // namespace ryn

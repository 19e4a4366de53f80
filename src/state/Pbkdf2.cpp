// PBKDF2-HMAC-SHA1 through libcrypto.
#include "state/Pbkdf2.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace ryn {

std::vector<std::uint8_t> Pbkdf2HmacSha1(std::string_view passPhrase, std::span<const std::uint8_t> salt,
                                         int iterations, std::size_t length) {
    std::vector<std::uint8_t> out(length);
    // This entry point skips the SP 800-132 minimums, which the short RFC test salts would not meet.
    const int ok = PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                                     static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length),
                                     out.data());
    if (ok != 1) throw std::runtime_error("PBKDF2 key derivation failed");
    return out;
}

}  // namespace ryn

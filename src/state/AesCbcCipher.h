// AES-256 in CBC mode with PKCS #7 padding and a fixed key and initialisation vector, through libcrypto.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct evp_cipher_st;
struct evp_cipher_ctx_st;

namespace ryn {

class AesCbcCipher final {
public:
    using Key = std::array<std::uint8_t, 32>;
    using Iv = std::array<std::uint8_t, 16>;

    // Throws std::runtime_error if libcrypto offers no AES-256-CBC.
    AesCbcCipher(const Key& key, const Iv& iv);
    ~AesCbcCipher();

    AesCbcCipher(const AesCbcCipher&) = delete;
    AesCbcCipher& operator=(const AesCbcCipher&) = delete;

    std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain) const;
    // Nothing when the input is not a whole, non-zero number of blocks or its padding is wrong.
    std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> sealed) const;

private:
    struct CipherFree {
        void operator()(evp_cipher_st* cipher) const;
    };
    struct ContextFree {
        void operator()(evp_cipher_ctx_st* context) const;
    };

    Key key_;
    Iv iv_;
    std::unique_ptr<evp_cipher_st, CipherFree> cipher_;
    // One context reused for every call: all use is on the main thread.
    std::unique_ptr<evp_cipher_ctx_st, ContextFree> context_;
};

}  // namespace ryn

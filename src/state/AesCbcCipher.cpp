// AES-256-CBC with PKCS #7 padding through libcrypto's EVP interface.
#include "state/AesCbcCipher.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace ryn {

namespace {
// The AES block size, and also the most that PKCS #7 padding can add, so both methods size their
// output with it.
constexpr int kBlockBytes = 16;
}

void AesCbcCipher::CipherFree::operator()(evp_cipher_st* cipher) const { EVP_CIPHER_free(cipher); }
void AesCbcCipher::ContextFree::operator()(evp_cipher_ctx_st* context) const { EVP_CIPHER_CTX_free(context); }

AesCbcCipher::AesCbcCipher(const Key& key, const Iv& iv)
    : key_(key), iv_(iv), cipher_(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr)), context_(EVP_CIPHER_CTX_new()) {
    if (!cipher_ || !context_) throw std::runtime_error("AES-256-CBC is not available from libcrypto");
}

AesCbcCipher::~AesCbcCipher() {
    // OPENSSL_cleanse rather than a plain fill, which the optimiser may drop for members about to
    // be destroyed.
    OPENSSL_cleanse(key_.data(), key_.size());
    OPENSSL_cleanse(iv_.data(), iv_.size());
}

std::vector<std::uint8_t> AesCbcCipher::Encrypt(std::span<const std::uint8_t> plain) const {
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 plain bytes become 32, and so
    // do 16.
    std::vector<std::uint8_t> out(plain.size() + kBlockBytes);
    int body = 0;
    int tail = 0;
    // Each call sets the shared context up afresh with key and vector, so nothing left by an
    // earlier call, even a failed one, carries over.
    const bool ok =
        EVP_EncryptInit_ex2(context_.get(), cipher_.get(), key_.data(), iv_.data(), nullptr) == 1 &&
        EVP_EncryptUpdate(context_.get(), out.data(), &body, plain.data(), static_cast<int>(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(context_.get(), out.data() + body, &tail) == 1;
    if (!ok) throw std::runtime_error("AES encryption failed");
    out.resize(static_cast<std::size_t>(body + tail));
    return out;
}

std::optional<std::vector<std::uint8_t>> AesCbcCipher::Decrypt(std::span<const std::uint8_t> sealed) const {
    // Encrypt writes at least one whole block, so no other length can be its output.
    if (sealed.empty() || sealed.size() % kBlockBytes != 0) return std::nullopt;
    std::vector<std::uint8_t> out(sealed.size() + kBlockBytes);
    int body = 0;
    int tail = 0;
    // Update holds the last block back until Final has checked and stripped its padding: 32 sealed
    // bytes that carry 20 give body 16 and tail 4.
    const bool ok =
        EVP_DecryptInit_ex2(context_.get(), cipher_.get(), key_.data(), iv_.data(), nullptr) == 1 &&
        EVP_DecryptUpdate(context_.get(), out.data(), &body, sealed.data(), static_cast<int>(sealed.size())) == 1 &&
        EVP_DecryptFinal_ex(context_.get(), out.data() + body, &tail) == 1;
    if (!ok) {
        ERR_clear_error();  // a damaged entry is expected input, not an error to keep queued
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(body + tail));
    return out;
}

}  // namespace ryn

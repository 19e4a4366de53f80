// Deriving the store's keys, from one pass phrase each with the shared salt.
#include "state/StoreKeys.h"

#include <algorithm>
#include <vector>

#include <openssl/crypto.h>

#include "engine/UsableCores.h"
#include "state/Base64.h"
#include "state/Pbkdf2.h"
#include "state/SecretText.h"

namespace ryn {

namespace {

constexpr int kIterations = 1000;
static_assert(std::tuple_size_v<AesCbcCipher::Key> == StoreKeys::keySize / 8);
static_assert(std::tuple_size_v<AesCbcCipher::Iv> == StoreKeys::blockSize / 8);

// A thread of its own when another core can run it and the system gives one; else the work is done
// when asked for.
std::launch OwnThread() {
    return UsableCores() > 1 ? std::launch::async | std::launch::deferred : std::launch::deferred;
}

std::string DeriveNameSuffix(const StoreSecrets& secrets) {
    std::vector<std::uint8_t> bytes =
        Pbkdf2HmacSha1(secrets.passPhraseA, secrets.salt, kIterations, StoreKeys::blockSize / 8);
    std::string suffix = Base64Encode(bytes);
    WipeBytes(bytes.data(), bytes.size());
    return suffix;
}

std::unique_ptr<AesCbcCipher> DeriveCipher(const StoreSecrets& secrets) {
    AesCbcCipher::Key _keys{};
    AesCbcCipher::Iv _iv{};
    std::vector<std::uint8_t> bytes =
        Pbkdf2HmacSha1(secrets.passPhraseB, secrets.salt, kIterations, _keys.size() + _iv.size());
    std::copy_n(bytes.begin(), _keys.size(), _keys.begin());
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(_keys.size()), _iv.size(), _iv.begin());
    auto cipher = std::make_unique<AesCbcCipher>(_keys, _iv);
    // The derived values live on in the cipher only.
    WipeBytes(bytes.data(), bytes.size());
    WipeBytes(_keys.data(), _keys.size());
    WipeBytes(_iv.data(), _iv.size());
    return cipher;
}

}  // namespace

StoreKeys StoreKeys::Derive(const StoreSecrets& secrets) {
    // The store needs only libcrypto's built-in algorithms. The system's configuration, otherwise read
    // at the first call, costs time and could only take them away (a FIPS-only setup has no MD5); and
    // what libcrypto holds is the system's to free when the process ends, not an exit handler's. Where
    // libcrypto has started already this changes nothing.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG | OPENSSL_INIT_NO_ATEXIT, nullptr);
    std::future<std::string> suffix = std::async(OwnThread(), DeriveNameSuffix, std::cref(secrets));
    std::unique_ptr<AesCbcCipher> cipher = DeriveCipher(secrets);
    return {suffix.get(), std::move(cipher)};
}

std::future<StoreKeys> StoreKeys::DeriveInBackground(StoreSecrets secrets) {
    return std::async(OwnThread(), [owned = std::move(secrets)]() mutable {
        try {
            StoreKeys keys = Derive(owned);
            owned.Wipe();
            return keys;
        } catch (...) {
            owned.Wipe();
            throw;
        }
    });
}

}  // namespace ryn

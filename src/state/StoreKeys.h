// The secure store's keys as derived from its secrets: the suffix hashed into every entry's name and
// the cipher. The two derivations are slow by design and were a good part of the game's start, so the
// program begins them on threads of their own as soon as it has read the secrets, and binds the store
// with them once the engine is up.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "state/AesCbcCipher.h"
#include "state/StoreSecrets.h"

namespace ryn {

struct StoreKeys {
    static constexpr int keySize = 256;    // bits of the cipher's key
    static constexpr int blockSize = 128;  // bits of its block and vector, and of the name suffix

    std::string nameSuffix;  // Base64 of the first derivation
    std::unique_ptr<AesCbcCipher> cipher;

    // Both derivations at once, the shorter on a thread of its own where another core can run it.
    // Throws std::runtime_error when libcrypto cannot derive.
    static StoreKeys Derive(const StoreSecrets& secrets);
    // Derive on a thread of its own, started now where another core can run it (else when the keys
    // are asked for), with the secrets moved in and wiped once used; its failure is thrown again by
    // the future's get().
    static std::future<StoreKeys> DeriveInBackground(StoreSecrets secrets);
};

}  // namespace ryn

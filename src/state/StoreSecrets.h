// The secure preference store's secrets as read from the configuration. Never logged; held only
// until the store's keys are derived from them, then wiped.
#pragma once

#include <array>
#include <cstdint>

#include "state/SecretText.h"

namespace ryn {

struct StoreSecrets {
    SecretText passPhraseA;              // 32 ASCII characters: derives the entry-name suffix
    SecretText passPhraseB;              // 32 ASCII characters: derives the cipher key and vector
    std::array<std::uint8_t, 8> salt{};  // used with both phrases

    // Overwrites both phrases and the salt: what is left is empty and zero.
    void Wipe() {
        WipeText(passPhraseA);
        WipeText(passPhraseB);
        WipeBytes(salt.data(), salt.size());
    }
};

}  // namespace ryn

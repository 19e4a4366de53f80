// The secure preference store's secrets as read from the configuration. Never logged.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ryn {

struct StoreSecrets {
    std::string passPhraseA;               // 32 ASCII characters: derives the entry-name suffix
    std::string passPhraseB;               // 32 ASCII characters: derives the cipher key and vector
    std::array<std::uint8_t, 8> salt{};    // used with both phrases

    bool operator==(const StoreSecrets&) const = default;
};

}  // namespace ryn

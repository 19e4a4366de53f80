// The secure store's read path on what a damaged or edited store may hold: the first byte picks how
// the rest reaches the store (as it stands, as Base64, as a valid ciphertext, as a sealed value).
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "FuzzInput.h"
#include "engine/KeyValueStore.h"
#include "state/Base64.h"
#include "state/Config.h"
#include "state/SecurePlayerPrefs.h"

namespace {

using Prefs = ryn::SecurePlayerPrefs;

// A store bound once with the configured secrets, and the name it keeps the key "k" under.
struct BoundStore final {
    ryn::KeyValueStore store;
    std::string entryName;

    BoundStore() {
        const auto config = ryn::Config::Load(std::filesystem::path(RYN_ASSET_DIR) / "config.json");
        Prefs::Use(store, config.Secrets());
        Prefs::SetString("k", "x");
        entryName = store.Entries().begin()->first;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static BoundStore bound;
    ryn::KeyValueStore& store = bound.store;
    const std::string& name = bound.entryName;
    const std::string_view rest = ryn::fuzz::TextOf(data + 1, size - 1);
    switch (data[0] % 4) {
        case 0: store.Set(name, std::string(rest)); break;
        case 1: store.Set(name, ryn::Base64Encode(std::vector<std::uint8_t>(rest.begin(), rest.end()))); break;
        case 2: store.Set(name, Prefs::Encrypt(rest)); break;
        default: Prefs::SetString("k", rest); break;
    }
    Prefs::GetInt("k", 0);
    Prefs::GetLong("k", 0);
    Prefs::GetFloat("k", 0);
    Prefs::GetString("k", "");
    Prefs::Decrypt(rest);
    return 0;
}

// Every persistent value of the game, kept in the engine's key-value store with the name hashed and
// the value encrypted and sealed with a digest, so an edited value reads back as missing.
//
// The class is static, like the rest of the game's shared state: start-up binds it once to the
// engine's store and the configured secrets with Use(), and from then on any code calls
// SecurePlayerPrefs::GetInt("data3", 0) and so on. Calling an operation before Use(), or after the
// bound store was released, throws std::logic_error: it is a wiring fault of the program, never a
// condition of the player's data.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/StoreKeys.h"
#include "state/StoreSecrets.h"

namespace ryn {

class KeyValueStore;
class AesCbcCipher;

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the static preference store, bound once per run
class SecurePlayerPrefs final {
public:
    SecurePlayerPrefs() = delete;

    // Binds the store with keys derived before. The store must outlive its use here.
    static void Use(KeyValueStore& store, StoreKeys keys);
    // Binds the store and derives the keys from the secrets; only the derived keys are kept, never
    // the secrets, which the caller wipes.
    static void Use(KeyValueStore& store, const StoreSecrets& secrets);
    // Binds a fresh store kept here in memory only, for a run that must not touch the file on disk.
    static void UseInMemory(const StoreSecrets& secrets);
    // Unbinds `store` if it is the bound one; its owner calls this before the store goes away, so a
    // late call fails loudly instead of reaching a destroyed store.
    static void Release(const KeyValueStore& store);

    static std::string MakeHash(std::string_view text);
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain);
    static std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> sealed);
    static std::string Encrypt(std::string_view plain);
    // Nothing when the text is not Base64 or does not decrypt.
    static std::optional<std::string> Decrypt(std::string_view sealed);

    static void SetSecurityValue(std::string_view key, std::string_view value);
    // The stored value, or the empty text when it is missing or not genuine.
    static std::string GetSecurityValue(std::string_view key);

    static void SetInt(std::string_view key, std::int32_t value);
    // A key of RynData's table reads within the key's range (a stored number outside reads as the
    // nearer end, logged); `defaultValue` when the value is missing or not genuine.
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
    static void SetLong(std::string_view key, std::int64_t value);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);

    // Whether the store holds an entry for the key at all, genuine or not.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

private:
    static constexpr std::size_t _hashLen = 32;

    static KeyValueStore& Store();
    static const AesCbcCipher& Cipher();
    static std::string EntryName(std::string_view key);

    static KeyValueStore* store_;
    static std::unique_ptr<KeyValueStore> memoryStore_;  // the store UseInMemory() binds
    static std::string _saltForKey;
    static std::unique_ptr<AesCbcCipher> cipher_;  // holds _keys and _iv
};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace ryn

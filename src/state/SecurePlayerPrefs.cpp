// The encrypted preference store: key derivation, the stored form, and reads that treat any damage as
// missing and bring a number of the game's key table into the key's range.
#include "state/SecurePlayerPrefs.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <system_error>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "state/AesCbcCipher.h"
#include "state/Base64.h"
#include "state/Md5Hex.h"
#include "state/RynData.h"

namespace ryn {

namespace {

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string TextOf(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Decimal in the C locale, the whole text, within the type's range; anything else is nothing.
template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    // Empty text is an error to from_chars, so a missing value ends up as the caller's default.
    // "12a" stops before the end and 3000000000 does not fit 32 bits; both give nothing.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// No error check is needed: the longest text made here is the lowest 64-bit integer, 20
// characters. to_chars writes no terminator, so the end comes from result.ptr.
template <typename Number>
std::string FormatNumber(Number value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

}  // namespace

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the static preference store, bound once per run
KeyValueStore* SecurePlayerPrefs::store_ = nullptr;
std::unique_ptr<KeyValueStore> SecurePlayerPrefs::memoryStore_;
std::string SecurePlayerPrefs::_saltForKey;
std::unique_ptr<AesCbcCipher> SecurePlayerPrefs::cipher_;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void SecurePlayerPrefs::Use(KeyValueStore& store, StoreKeys keys) {
    // Store, suffix and cipher belong together: the suffix decides under which names entries are
    // found and the cipher opens their values, so entries written with other keys read as missing.
    store_ = &store;
    _saltForKey = std::move(keys.nameSuffix);
    cipher_ = std::move(keys.cipher);
}

void SecurePlayerPrefs::Use(KeyValueStore& store, const StoreSecrets& secrets) {
    Use(store, StoreKeys::Derive(secrets));
}

void SecurePlayerPrefs::UseInMemory(const StoreSecrets& secrets) {
    // Use() keeps only a pointer, so memoryStore_ has to own the store. A second call replaces it
    // and starts empty again.
    memoryStore_ = std::make_unique<KeyValueStore>();
    Use(*memoryStore_, secrets);
}

void SecurePlayerPrefs::Release(const KeyValueStore& store) {
    // The address is compared so that a late release of an earlier store leaves a newer binding
    // alone. Only the pointer is cleared; the suffix and cipher stay until the next Use().
    if (store_ == &store) store_ = nullptr;
}

KeyValueStore& SecurePlayerPrefs::Store() {
    if (store_ == nullptr) throw std::logic_error("SecurePlayerPrefs used before Use() bound a store");
    return *store_;
}

const AesCbcCipher& SecurePlayerPrefs::Cipher() {
    if (!cipher_) throw std::logic_error("SecurePlayerPrefs used before Use() derived its keys");
    return *cipher_;
}

std::string SecurePlayerPrefs::MakeHash(std::string_view text) { return Md5Hex(text); }

std::vector<std::uint8_t> SecurePlayerPrefs::Encrypt(std::span<const std::uint8_t> plain) {
    return Cipher().Encrypt(plain);
}

std::optional<std::vector<std::uint8_t>> SecurePlayerPrefs::Decrypt(std::span<const std::uint8_t> sealed) {
    return Cipher().Decrypt(sealed);
}

// BytesOf() gives a span, which picks the byte overload of Encrypt; Base64 then turns its result
// into plain text for the store.
std::string SecurePlayerPrefs::Encrypt(std::string_view plain) { return Base64Encode(Encrypt(BytesOf(plain))); }

std::optional<std::string> SecurePlayerPrefs::Decrypt(std::string_view sealed) {
    const auto bytes = Base64Decode(sealed);
    if (!bytes) return std::nullopt;
    const auto plain = Decrypt(std::span<const std::uint8_t>(*bytes));
    if (!plain) return std::nullopt;
    return TextOf(*plain);
}

// The key is joined directly with the suffix and hashed, so the name depends on both. Changing the
// suffix, the hash or their order would leave every saved entry unreachable.
std::string SecurePlayerPrefs::EntryName(std::string_view key) {
    Cipher();  // the name suffix is derived together with the cipher
    std::string named(key);
    named += _saltForKey;
    return MakeHash(named);
}

// The digest goes last because its fixed length lets the reader split the text without a
// separator: "5" is sealed as 33 characters, the value and then 32 of digest. GetSecurityValue()
// relies on this layout.
void SecurePlayerPrefs::SetSecurityValue(std::string_view key, std::string_view value) {
    std::string sealed(value);
    sealed += MakeHash(value);
    Store().Set(EntryName(key), Encrypt(std::string_view(sealed)));
}

std::string SecurePlayerPrefs::GetSecurityValue(std::string_view key) {
    const auto stored = Store().Get(EntryName(key));
    if (!stored || stored->empty()) return {};
    const auto plain = Decrypt(std::string_view(*stored));
    // Text shorter than a digest cannot be split, and the unsigned subtraction below would wrap
    // around. At exactly 32 characters the value is empty, which callers see just like a missing
    // one.
    if (!plain || plain->size() < _hashLen) return {};
    const std::string_view text(*plain);
    const std::string_view value = text.substr(0, text.size() - _hashLen);
    const std::string_view digest = text.substr(text.size() - _hashLen);
    if (MakeHash(value) != digest) return {};
    return std::string(value);
}

void SecurePlayerPrefs::SetInt(std::string_view key, std::int32_t value) { SetSecurityValue(key, FormatNumber(value)); }

std::int32_t SecurePlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    const auto stored = ParseWhole<std::int32_t>(GetSecurityValue(key));
    if (!stored) return defaultValue;
    // Only the result is brought into range; the stored number stays as it is, so the warning
    // comes with each read until the key is set again. The default above is returned without a
    // range check.
    const std::int32_t value = RynData::InRange(key, *stored);
    // The store may have no log, hence the null test before the warning.
    if (value != *stored && Store().GetLog()) {
        Store().GetLog()->Warning("preference " + std::string(key) + " holds " + FormatNumber(*stored) +
                                  ", outside its range; read as " + FormatNumber(value));
    }
    return value;
}

void SecurePlayerPrefs::SetLong(std::string_view key, std::int64_t value) {
    SetSecurityValue(key, FormatNumber(value));
}

// Unlike GetInt(), this applies no range from RynData's table. Both write the same decimal text,
// so a number saved with SetInt() can be read here too.
std::int64_t SecurePlayerPrefs::GetLong(std::string_view key, std::int64_t defaultValue) {
    return ParseWhole<std::int64_t>(GetSecurityValue(key)).value_or(defaultValue);
}

// The shortest text that reads back as the same float.
void SecurePlayerPrefs::SetFloat(std::string_view key, float value) { SetSecurityValue(key, FormatNumber(value)); }

float SecurePlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return ParseWhole<float>(GetSecurityValue(key)).value_or(defaultValue);
}

void SecurePlayerPrefs::SetString(std::string_view key, std::string_view value) { SetSecurityValue(key, value); }

std::string SecurePlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string value = GetSecurityValue(key);
    // A stored empty string cannot be told from a missing one: after SetString(key, ""), reading
    // with the default "x" gives "x".
    if (value.empty()) return std::string(defaultValue);
    return value;
}

bool SecurePlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(EntryName(key)); }

void SecurePlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(EntryName(key)); }

void SecurePlayerPrefs::DeleteAll() { Store().DeleteAll(); }

// No setter or delete in this class flushes by itself.
void SecurePlayerPrefs::Save() { Store().Flush(); }

}  // namespace ryn

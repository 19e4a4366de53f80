// The encrypted preference store: its stored form against the openssl tool, typed reads, and every
// way a damaged or moved entry must read as missing.
#include "state/SecurePlayerPrefs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "HexBytes.h"
#include "engine/KeyValueStore.h"
#include "state/Base64.h"
#include "state/Config.h"

namespace ryn {
namespace {

using Prefs = SecurePlayerPrefs;

// The config is a function-local static, so the file is read on the first call only and later
// calls share the same secrets.
const StoreSecrets& DevelopmentSecrets() {
    static const Config config = Config::Load(std::filesystem::path(RYN_ASSET_DIR) / "config.json");
    return config.Secrets();
}

// gtest builds a new fixture object for each test, so store_ starts empty. Prefs is reached
// through static calls that act on the store last given to Use, which is why SetUp must bind
// store_ before a test reads or writes.
class SecurePlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Use(store_, DevelopmentSecrets()); }

    // Learns a key's entry name by writing that key to a throwaway store and reading back the name
    // it got. The value "x" does not matter, as the name does not depend on it. On return Prefs is
    // bound to store_ under the development secrets, whatever it was bound to before.
    std::string EntryNameOf(std::string_view key) {
        // The only entry in a fresh store is the one just written.
        KeyValueStore probe;
        Prefs::Use(probe, DevelopmentSecrets());
        Prefs::SetString(key, "x");
        const std::string name = probe.Entries().begin()->first;
        // This must come before probe goes out of scope: otherwise the test's next Prefs call
        // would not reach store_.
        Prefs::Use(store_, DevelopmentSecrets());
        return name;
    }
    // Writes straight into the store under the key's real entry name, so a test can plant stored
    // text that the setters would not produce.
    void Poke(std::string_view key, const std::string& storedValue) { store_.Set(EntryNameOf(key), storedValue); }

    KeyValueStore store_;
};

// The tool is given the configured secrets, so a release configuration of the same shape is checked the
// same way and no secret or value derived from one is written down here.
std::vector<std::string> OpensslStoredForm(const StoreSecrets& secrets, const char* key, const char* value) {
    ::setenv("RYN_A", secrets.passPhraseA.c_str(), 1);
    ::setenv("RYN_B", secrets.passPhraseB.c_str(), 1);
    ::setenv("RYN_SALT", test::ToHex(secrets.salt).c_str(), 1);
    ::setenv("RYN_KEY", key, 1);
    ::setenv("RYN_VALUE", value, 1);
    std::vector<std::string> lines;
    // If the tool cannot be started, the list stays empty and the caller's size check reports it.
    // The inputs travel in the environment, so none of them needs shell quoting.
    if (FILE* tool = ::popen("bash " RYN_TEST_DATA_DIR "/openssl_stored_form.sh", "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, tool)) lines.emplace_back(line, std::strcspn(line, "\n"));
        ::pclose(tool);
    }
    // Cleared again so that processes started later do not inherit the secrets.
    for (const char* name : {"RYN_A", "RYN_B", "RYN_SALT", "RYN_KEY", "RYN_VALUE"}) ::unsetenv(name);
    return lines;
}

TEST_F(SecurePlayerPrefsTest, StoredFormMatchesTheOpensslTool) {
    // The number is stored as its decimal text, which is why the tool below is given "15".
    Prefs::SetInt("data3", 15);
    ASSERT_EQ(store_.Entries().size(), 1u);
    const auto& [name, value] = *store_.Entries().begin();
    const std::vector<std::string> expected = OpensslStoredForm(DevelopmentSecrets(), "data3", "15");
    // Fatal on purpose: with fewer than two lines, the indexing below would run past the end.
    ASSERT_EQ(expected.size(), 2u) << "the openssl tool did not answer";
    EXPECT_EQ(name, expected[0]);
    EXPECT_EQ(value, expected[1]);
    EXPECT_EQ(Prefs::GetInt("data3", 0), 15);
}

TEST_F(SecurePlayerPrefsTest, ValuesRoundTrip) {
    EXPECT_EQ(Prefs::GetInt("data3", 0), 0) << "empty store reads the default";
    // A key outside the game's table, so no range applies.
    for (const std::int32_t value :
         {15, 0, -1, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        // The default in the read below, 7, is none of the values written, so a failed read cannot
        // pass for a good one.
        Prefs::SetInt("count", value);
        EXPECT_EQ(Prefs::GetInt("count", 7), value);
    }
    Prefs::SetLong("big", std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Prefs::GetLong("big", 0), std::numeric_limits<std::int64_t>::min());
    // Compared exactly, so the stored text needs enough digits to give back the same float, for a
    // tiny value as well as the largest.
    for (const float value : {0.1f, -3.25e-20f, 16777216.0f, std::numeric_limits<float>::max()}) {
        Prefs::SetFloat("f", value);
        EXPECT_EQ(Prefs::GetFloat("f", 0), value);
    }

    Prefs::SetString("PlayedTime", "0");
    EXPECT_EQ(Prefs::GetString("PlayedTime", "0"), "0");
    // Bytes outside ASCII and the quotes must come back unchanged, byte for byte.
    Prefs::SetString("name", "\xed\x95\x9c\xea\xb8\x80 with \"quotes\"");
    EXPECT_EQ(Prefs::GetString("name", ""), "\xed\x95\x9c\xea\xb8\x80 with \"quotes\"");
    Prefs::SetString("PlayedTime", "");
    EXPECT_EQ(Prefs::GetString("PlayedTime", "x"), "x") << "a genuine empty text reads as the default";
}

TEST_F(SecurePlayerPrefsTest, NumbersParseStrictly) {
    // The loop passes 99 as the default to both reads, so 99 in a column means that read refuses
    // the text. "1.5" is refused as an integer and read as a float.
    struct Case {
        const char* text;
        std::int32_t asInt;
        float asFloat;
    };
    // 2147483648 is one above the largest 32-bit integer, so only the float read takes it. "1e50"
    // is beyond the largest float, about 3.4e38, and gives the default instead of infinity.
    const Case cases[] = {
        {"15", 15, 15.0f},
        {"-1", -1, -1.0f},
        {"007", 7, 7.0f},
        {"+5", 99, 99.0f},
        {" 5", 99, 99.0f},
        {"5 ", 99, 99.0f},
        {"1.5", 99, 1.5f},
        {"1,5", 99, 99.0f},
        {"0x10", 99, 99.0f},
        {"2147483648", 99, 2147483648.0f},
        {"-2147483649", 99, -2147483649.0f},
        {"1e50", 99, 99.0f},
        {"abc", 99, 99.0f},
        {"--1", 99, 99.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Prefs::SetString("n", c.text);
        EXPECT_EQ(Prefs::GetInt("n", 99), c.asInt);
        EXPECT_EQ(Prefs::GetFloat("n", 99.0f), c.asFloat);
    }
    Prefs::SetString("n", "9223372036854775807");
    EXPECT_EQ(Prefs::GetLong("n", 0), std::numeric_limits<std::int64_t>::max());
    // The same entry is too large for 32 bits and must give the default; cutting it to its low 32
    // bits would give -1.
    EXPECT_EQ(Prefs::GetInt("n", 3), 3);
    Prefs::SetString("n", "9223372036854775808");
    EXPECT_EQ(Prefs::GetLong("n", 3), 3);
}

TEST_F(SecurePlayerPrefsTest, EveryChangedCharacterMakesTheEntryReadAsMissing) {
    Prefs::SetInt("data3", 15);
    // Copied, not bound by reference: the loop overwrites this entry and still needs the genuine
    // text.
    const auto [name, genuine] = *store_.Entries().begin();
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < genuine.size(); ++i) {
        std::string edited = genuine;
        edited[i] = edited[i] == 'A' ? 'B' : 'A';
        store_.Set(name, edited);
        EXPECT_EQ(Prefs::GetInt("data3", 0), 0) << "character " << i;
        // Adding 32 modulo 64 flips the highest of the character's six bits: 'A', index 0, becomes
        // 'g', index 32. For a '=' find returns npos, the sum wraps to 31 and the character
        // becomes 'f', which is still a change.
        edited[i] = kAlphabet[(std::string_view(kAlphabet).find(genuine[i]) + 32) % 64];  // flips the top bit
        store_.Set(name, edited);
        EXPECT_EQ(Prefs::GetInt("data3", 0), 0) << "character " << i;
    }
    store_.Set(name, genuine);
    EXPECT_EQ(Prefs::GetInt("data3", 0), 15);
}

TEST_F(SecurePlayerPrefsTest, DamagedEntriesReadAsMissing) {
    const auto lastBlockDropped = [] {
        // Encrypting one block of plain text gives it plus a padding block; alone, the first
        // block decrypts to a final byte of 0, which is no valid padding.
        const std::vector<std::uint8_t> plain(16, 0);
        // The span overload gives raw bytes, which can be cut at a block boundary and then
        // encoded. The text overload used in the table already returns the stored form.
        auto sealed = Prefs::Encrypt(std::span<const std::uint8_t>(plain));
        sealed.resize(16);
        return Base64Encode(sealed);
    };
    const std::pair<const char*, std::function<std::string()>> cases[] = {
        {"empty text", [] { return std::string(); }},
        {"not Base64", [] { return std::string("not base64!"); }},
        {"Base64 of a partial block", [] { return Base64Encode(std::vector<std::uint8_t>(20, 7)); }},
        {"bad padding", lastBlockDropped},
        {"shorter than a digest", [] { return Prefs::Encrypt(std::string_view("15")); }},
        {"digest of another value", [] { return Prefs::Encrypt("16" + Prefs::MakeHash("15")); }},
        {"digest in upper case",
         [] {
             // The value and the encryption are right here, so only an exact, case-sensitive
             // comparison of the digest refuses the entry.
             std::string digest = Prefs::MakeHash("15");
             for (char& c : digest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             return Prefs::Encrypt("15" + digest);
         }},
        {"value without its digest",
         [] { return Prefs::Encrypt(std::string_view("15150000000000000000000000000000000")); }},
    };
    for (const auto& [what, stored] : cases) {
        Poke("data3", stored());
        EXPECT_EQ(Prefs::GetInt("data3", 0), 0) << what;
        EXPECT_EQ(Prefs::GetString("data3", "default"), "default") << what;
    }
    // The plain text is the value followed directly by its digest. Reading it back shows that the
    // refusals above come from the damage and not from building the entries by hand.
    Poke("data3", Prefs::Encrypt("15" + Prefs::MakeHash("15")));
    EXPECT_EQ(Prefs::GetInt("data3", 0), 15) << "the hand-built genuine entry reads back";
}

TEST_F(SecurePlayerPrefsTest, TheSealCoversTheValueNotTheKey) {
    Prefs::SetInt("data3", 42);
    // The digest is made from the value alone, so the same stored text reads as 42 under another
    // key's entry name.
    Poke("data0", *store_.Get(EntryNameOf("data3")));
    EXPECT_EQ(Prefs::GetInt("data0", 0), 42);
}

TEST_F(SecurePlayerPrefsTest, EntryNamesAreStableLowerHexAndDistinct) {
    const std::string data8 = EntryNameOf("data8");
    // Each call writes to a new probe store, so equal names show that nothing random or
    // store-specific goes into them.
    EXPECT_EQ(EntryNameOf("data8"), data8);
    EXPECT_NE(EntryNameOf("data08"), data8);
    EXPECT_EQ(data8.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(data8.size(), 32u);
    EXPECT_NE(data8, Prefs::MakeHash("data8")) << "the name carries the derived suffix";
}

TEST_F(SecurePlayerPrefsTest, OnlyTheSameSecretsReadTheStore) {
    Prefs::SetInt("data3", 15);
    // Changes a copy, so the shared development secrets stay as loaded for the other tests.
    const auto variant = [](const std::function<void(StoreSecrets&)>& change) {
        StoreSecrets secrets = DevelopmentSecrets();
        change(secrets);
        return secrets;
    };
    // Each variant differs from the real secrets in a single bit. The indexes need pass phrases of
    // at least 6 characters and a salt of at least 8 bytes.
    const std::pair<const char*, StoreSecrets> others[] = {
        {"pass phrase A", variant([](StoreSecrets& s) { s.passPhraseA[5] ^= 1; })},  // another entry name
        {"pass phrase B", variant([](StoreSecrets& s) { s.passPhraseB[5] ^= 1; })},  // another cipher key
        {"salt", variant([](StoreSecrets& s) { s.salt[7] ^= 1; })},
    };
    for (const auto& [what, secrets] : others) {
        Prefs::Use(store_, secrets);
        EXPECT_EQ(Prefs::GetInt("data3", 0), 0) << what;
    }
    // Reading 15 again shows that the failed reads neither removed nor changed the entry.
    Prefs::Use(store_, DevelopmentSecrets());
    EXPECT_EQ(Prefs::GetInt("data3", 0), 15);
}

TEST_F(SecurePlayerPrefsTest, DeleteKeyAndDeleteAllReachTheStore) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    EXPECT_EQ(Prefs::GetInt("a", 0), 0);
    EXPECT_EQ(Prefs::GetInt("b", 0), 2);
    Prefs::DeleteAll();
    EXPECT_TRUE(store_.Entries().empty());
}

TEST_F(SecurePlayerPrefsTest, ReleasingEndsOnlyTheBindingOfThatStore) {
    Prefs::SetInt("data3", 4);
    KeyValueStore other;
    Prefs::Release(other);
    EXPECT_EQ(Prefs::GetInt("data3", 0), 4) << "another store's release leaves this binding";
    Prefs::Release(store_);
    // With no store bound, a read throws instead of returning its default, so a missing binding
    // cannot look like a missing entry.
    EXPECT_THROW(Prefs::GetInt("data3", 0), std::logic_error);
    EXPECT_THROW(Prefs::SetInt("data3", 5), std::logic_error);
    // Releasing drops the binding only; the stored entry stays.
    EXPECT_EQ(store_.Entries().size(), 1u);
}

}  // namespace
}  // namespace ryn

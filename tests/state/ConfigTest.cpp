// The configuration: the development file, the override variable, and secrets that stop the game.
#include "state/Config.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "support/MemoryAssets.h"

namespace ryn {
namespace {

// Feeds Config good and bad input through its three ways in: text, a file path, and an asset
// source that an environment variable can override. WithSecrets builds the documents, so each case
// differs from a good one in a single respect. A refusal must arrive as ConfigError, and its
// message may name the source but not repeat a secret. Some tests touch real files and the
// process-wide environment, so they put the process id in their temporary names and tidy up at the
// end.
const std::filesystem::path kAssets = RYN_ASSET_DIR;

// The arguments are pasted in without JSON escaping, so they must not contain a quote or a
// backslash unless the document is meant to break. Count is a number on purpose, for the check
// that Text returns only text.
std::string WithSecrets(const std::string& a, const std::string& b, const std::string& salt) {
    return R"({"secureStore": {"passPhraseA": ")" + a + R"(", "passPhraseB": ")" + b + R"(", "salt": ")" + salt +
           R"("}, "services": {"AppID": "app", "Count": 3}})";
}

TEST(ConfigTest, TheDevelopmentFileIsWellFormed) {
    const Config config = Config::Load(kAssets / "config.json");
    EXPECT_EQ(config.Secrets().passPhraseA.size(), 32u);
    EXPECT_NE(config.Secrets().passPhraseA, config.Secrets().passPhraseB);
    EXPECT_TRUE(config.Text("/services/AdBannerID").has_value());
}

TEST(ConfigTest, SecretsAreParsedAndKeptOutOfTheQueryableValues) {
    const std::string a(32, 'a');
    // Sixteen hex digits and sixteen punctuation marks make exactly the 32 characters a phrase
    // needs, and show that punctuation is kept unchanged.
    const std::string b = "0123456789ABCDEF!#%&*+-.:;<=>?@^";
    const Config config = Config::Parse(WithSecrets(a, b, "00er87Q6s5d0u7c6"), "test");
    EXPECT_EQ(std::string_view(config.Secrets().passPhraseA), a);
    EXPECT_EQ(std::string_view(config.Secrets().passPhraseB), b);
    // Sixteen digits give eight bytes. The leading 00 must survive as a byte, and the upper-case
    // A0 must read like a0.
    EXPECT_EQ(config.Secrets().salt, (std::array<std::uint8_t, 8>{0x00, 0xff, 0x10, 0xa0, 0xb1, 0xc2, 0xd3, 0xe4}));
    // Values can be queried by any caller, so the whole secrets section has to be gone from it,
    // not just hidden from Text.
    EXPECT_FALSE(config.Values().contains("secureStore"));
    EXPECT_EQ(config.Text("/services/AppID"), "app");
    EXPECT_EQ(config.Text("/services/Count"), std::nullopt) << "not text";
    EXPECT_EQ(config.Text("/services/Missing"), std::nullopt);
    // A JSON pointer has to start with a slash; a malformed one gives no value here and must not
    // throw.
    EXPECT_EQ(config.Text("no leading slash"), std::nullopt);
}

// Most bad inputs carry the word SECRET, so a message that quotes its input is caught by a plain
// search.
TEST(ConfigTest, MalformedSecretsStopWithAMessageThatQuotesNoSecret) {
    const std::string good(32, 'g');
    const std::string secretLooking = "SECRETSECRETSECRETSECRETSECRET";  // 30 characters: too short
    struct Case {
        const char* what;
        std::string text;
    };
    // Each row trips one check. Adding SECRET to the 30 characters makes 36, too long, while
    // adding the two-byte é makes exactly 32 bytes, so only the ASCII check can refuse it. The
    // non-hex salt likewise has the right 16 characters. The cut-off document matters because a
    // JSON parser's own error text tends to quote what it last read.
    const Case cases[] = {
        {"phrase A too short", WithSecrets(secretLooking, good, "0011223344556677")},
        {"phrase B too long", WithSecrets(good, secretLooking + "SECRET", "0011223344556677")},
        {"phrase not ASCII", WithSecrets(good, secretLooking + "\xc3\xa9", "0011223344556677")},
        {"salt of 7 bytes", WithSecrets(good, good, "00112233445566")},
        {"salt not hex", WithSecrets(good, good, "SECRETSECRETSECR")},
        {"secrets missing", R"({"services": {}})"},
        {"phrase not text", R"({"secureStore": {"passPhraseA": 5, "passPhraseB": "", "salt": ""}})"},
        {"not JSON", R"({"secureStore": {"passPhraseA": "SECRETSECRET)"},
    };
    for (const auto& c : cases) {
        try {
            Config::Parse(c.text, "test.json");
            // Reached only when Parse did not throw. An exception of another type passes the
            // handler below and fails the test too.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const ConfigError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("test.json"), std::string::npos) << c.what;
            EXPECT_EQ(message.find("SECRET"), std::string::npos) << c.what << ": " << message;
        }
    }
}

TEST(ConfigTest, AFileThatIsNotARegularFileIsAConfigErrorNotAHang) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("ryn-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Opening a FIFO for reading blocks until a writer appears, and /dev/zero has no end, so the
    // file's kind must be checked before anything is read.
    ASSERT_EQ(::mkfifo((folder / "fifo.json").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zero.json");
    for (const char* name : {"no-such-config.json", "fifo.json", "zero.json", "."}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Config::Load(folder / name), ConfigError);
    }
    // Removes the symbolic link itself, not the device it points to.
    std::filesystem::remove_all(folder);
}

// The asset source holds the development file; a release names its own file, which then wins.
TEST(ConfigTest, TheEnvironmentVariableOverridesTheAssetFile) {
    const std::string salt = "0011223344556677";
    const MemoryAssets assets({{Config::kAssetName, WithSecrets(std::string(32, 'a'), std::string(32, 'b'), salt)}});
    const auto release = std::filesystem::temp_directory_path() / ("ryn-release-" + std::to_string(::getpid()));
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before Load reads it.
    std::ofstream(release) << WithSecrets(std::string(32, 'c'), std::string(32, 'd'), salt);
    // The letters tell which file won: 'a' comes from the assets and 'c' from the release file. A
    // variable that is set but empty counts as unset, while one naming a missing file is an error.
    const struct {
        const char* variable;  // null: unset
        char phrase;           // the first pass phrase's letter; 0: refused
    } cases[] = {{nullptr, 'a'}, {"", 'a'}, {release.c_str(), 'c'}, {"/no/such/release.json", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable ? c.variable : "unset");
        // setenv needs a real string, so the null case has to remove the variable.
        if (c.variable) {
            ::setenv(Config::kPathVariable, c.variable, 1);
        } else {
            ::unsetenv(Config::kPathVariable);
        }
        if (c.phrase == 0) {
            EXPECT_THROW(Config::Load(assets), ConfigError) << "no falling back to the development file";
        } else {
            EXPECT_EQ(Config::Load(assets).Secrets().passPhraseA.front(), c.phrase);
        }
    }
    ::unsetenv(Config::kPathVariable);
    std::filesystem::remove(release);
    // The variable is unset by now, so only the empty asset source can answer. The full message is
    // compared because it is what tells a user which file is missing.
    try {
        Config::Load(MemoryAssets({}));
        ADD_FAILURE() << "a source without the file is refused";
    } catch (const ConfigError& error) {
        EXPECT_STREQ(error.what(), "configuration config.json: cannot be read: it does not exist");
    }
}

}  // namespace
}  // namespace ryn

// The libcrypto wrappers against published known answers: RFC 6070 (PBKDF2-HMAC-SHA1),
// NIST SP 800-38A F.2.5/F.2.6 (AES-256-CBC), RFC 4648 (Base64), RFC 1321 (MD5).
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "state/AesCbcCipher.h"
#include "state/Base64.h"
#include "state/Md5Hex.h"
#include "state/Pbkdf2.h"

namespace ryn {
namespace {

using test::BytesOf;
using test::FromHex;
using test::ToHex;

// Holds each crypto wrapper to fixed inputs and outputs, using the hex helpers so that vectors can
// be written as text. Key derivation and hashing are compared one way, while the cipher and Base64
// are also run backwards and given input they must refuse with an empty optional. The cipher tests
// share one fixture with key, vector and message. Password and salt are std::string here because
// one case contains zero bytes.
struct Pbkdf2Case {
    std::string password;
    std::string salt;
    int iterations;
    std::size_t length;
    const char* expected;
};

TEST(Pbkdf2HmacSha1Test, MatchesRfc6070) {
    using namespace std::string_literals;
    // The last row needs the s suffix: a plain literal would end at its first zero byte, leaving
    // "pass" and "sa". The lengths 20, 25 and 16 cover exactly one SHA-1 block, a second block cut
    // short, and less than one block.
    const Pbkdf2Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"s, "sa\0lt"s, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& c : cases) {
        // The cases have no names, so the expected hex identifies the one that failed.
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ToHex(Pbkdf2HmacSha1(c.password, BytesOf(c.salt), c.iterations, c.length)), c.expected);
    }
}

TEST(Pbkdf2HmacSha1Test, LongerOutputContinuesTheSameStream) {
    // The cipher key and vector are bytes 0-31 and 32-47 of one stream: a 48-byte request must
    // begin with the 20-byte answer.
    const auto salt = BytesOf("salt");
    const auto shortOut = Pbkdf2HmacSha1("password", salt, 2, 20);
    // 48 bytes take three 20-byte blocks, the last cut to 8, so asking for more must not change
    // the first block.
    const auto longOut = Pbkdf2HmacSha1("password", salt, 2, 48);
    EXPECT_TRUE(std::equal(shortOut.begin(), shortOut.end(), longOut.begin()));
}

class AesCbcCipherTest : public ::testing::Test {
protected:
    // The 64 hex digits give 32 bytes, exactly the size of the key; the copy relies on that match.
    static AesCbcCipher::Key NistKey() {
        AesCbcCipher::Key key{};
        const auto bytes = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
        std::copy(bytes.begin(), bytes.end(), key.begin());
        return key;
    }
    // The vector is simply the bytes 00, 01 and so on up to 0f.
    static AesCbcCipher::Iv NistIv() {
        AesCbcCipher::Iv iv{};
        for (std::size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<std::uint8_t>(i);
        return iv;
    }

    // Four blocks of 16 bytes, so the chaining from one block to the next is covered as well as
    // the first block's use of the vector.
    const std::vector<std::uint8_t> plain_ = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const std::string cipherHex_ =
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";
    AesCbcCipher cipher_{NistKey(), NistIv()};
};

TEST_F(AesCbcCipherTest, MatchesSp80038aAndAddsOneFullPaddingBlock) {
    const auto sealed = cipher_.Encrypt(plain_);
    ASSERT_EQ(sealed.size(), plain_.size() + 16);  // block-aligned input gets a whole block of padding
    // The published ciphertext has no padding, so only the first 64 of the 80 bytes can be
    // compared with it.
    EXPECT_EQ(ToHex(std::span(sealed).first(plain_.size())), cipherHex_);
    // The same object has just encrypted, so decryption must start from the original vector again
    // and not from where encryption ended.
    EXPECT_EQ(cipher_.Decrypt(sealed), plain_);
}

TEST_F(AesCbcCipherTest, RefusesWhatIsNotAWholePaddedMessage) {
    const auto sealed = cipher_.Encrypt(plain_);
    // The NIST ciphertext alone ends in a block whose last byte (0x10 ^ ...) is no valid padding.
    EXPECT_EQ(cipher_.Decrypt(std::span(sealed).first(plain_.size())), std::nullopt);
    // 20 is not a multiple of the 16-byte block.
    EXPECT_EQ(cipher_.Decrypt(std::span(sealed).first(20)), std::nullopt);
    // Even an empty message encrypts to one full padding block, so zero bytes cannot be a message.
    EXPECT_EQ(cipher_.Decrypt(std::span<const std::uint8_t>()), std::nullopt);
}

TEST(Base64Test, MatchesRfc4648) {
    // The lengths run through every remainder by three: one byte left over needs two padding
    // signs, two need one, and none need no padding.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(BytesOf(plain)), encoded);
        EXPECT_EQ(Base64Decode(encoded), BytesOf(plain)) << encoded;
    }
}

TEST(Base64Test, RefusesAnythingButCanonicalPaddedText) {
    // Covers missing padding, padding in the wrong place or with too few digits, two encodings
    // joined together, white space, and the '-' and '_' of the URL alphabet.
    for (const char* bad :
         {"Zg", "Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm=v", "Zm9v\n", " Zm9v", "Zm9-", "Zm9_"}) {
        EXPECT_EQ(Base64Decode(bad), std::nullopt) << '"' << bad << '"';
    }
}

TEST(Md5HexTest, MatchesRfc1321InLowerCase) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // 80 characters exceed MD5's 64-byte block, so this input also exercises carrying the state
    // from one block to the next.
    EXPECT_EQ(Md5Hex("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
              "57edf4a22be3c955ac49da2e2107b67a");
}

}  // namespace
}  // namespace ryn

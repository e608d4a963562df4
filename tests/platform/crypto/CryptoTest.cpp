/*
 * Checks the encryption and text codecs against known answers, round trips and malformed input.
 * The AES tests share one key and IV and pass them to each call, since the cipher object is
 * expected to carry nothing over. Failures are reported through the result's error with no bytes
 * beside it, while the decoders return an empty optional. Each table row names its case, so a
 * failure tells which one broke.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Crypto.h"

using namespace vq;

namespace {

// For the literals in this file: the result is used without a check, so the text must be valid
// hex.
Bytes Hex(std::string_view text) { return *Crypto::HexDecode(text); }
Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

const Bytes kKey = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kIv = Hex("000102030405060708090a0b0c0d0e0f");

}  // namespace

TEST(CryptoAes, MatchesTheKnownAnswerVectorAndAddsAWholePaddingBlock) {
    // AES-256 CBC reference vector: four blocks in, the same four blocks out, then one block of padding.
    const Bytes plain = Hex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const Bytes expected = Hex(
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    Crypto crypto;
    CryptoResult cipher = crypto.Encrypt(plain, kKey, kIv);
    ASSERT_TRUE(cipher.Ok());
    // Padding is added even when the input already ends on a block: 64 bytes become 80. Without
    // the extra block, Decrypt could not tell padding from data.
    ASSERT_EQ(cipher.bytes.size(), plain.size() + Crypto::BlockSize);
    EXPECT_EQ(Bytes(cipher.bytes.begin(), cipher.bytes.begin() + 64), expected);

    CryptoResult back = crypto.Decrypt(cipher.bytes, kKey, kIv);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back.bytes, plain);
}

TEST(CryptoAes, RoundTripsEveryLengthAroundABlockBoundary) {
    Crypto crypto;
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 1000u}) {
        Bytes plain(length);
        for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<std::uint8_t>(i * 7 + 3);
        CryptoResult cipher = crypto.Encrypt(plain, kKey, kIv);
        ASSERT_TRUE(cipher.Ok()) << length;
        // The size is the next multiple of 16 above the length: 0 and 15 give 16, while 16 gives
        // 32.
        EXPECT_EQ(cipher.bytes.size(), (length / 16 + 1) * 16) << length;
        CryptoResult back = crypto.Decrypt(cipher.bytes, kKey, kIv);
        ASSERT_TRUE(back.Ok()) << length;
        EXPECT_EQ(back.bytes, plain) << length;
    }
}

TEST(CryptoAes, ReusedCipherTakesTheKeyAndIvOfEachCall) {
    Crypto crypto;
    const Bytes plain = Text("the same text twice");
    Bytes otherIv = kIv;
    // One flipped bit in the IV changes the first cipher block, and chaining carries the
    // difference into the later ones.
    otherIv[0] ^= 1;
    const Bytes first = crypto.Encrypt(plain, kKey, kIv).bytes;
    const Bytes second = crypto.Encrypt(plain, kKey, otherIv).bytes;
    EXPECT_NE(first, second);
    // The third call repeats the first after another IV was used, so a chaining state left over
    // from the second call would show here.
    EXPECT_EQ(crypto.Encrypt(plain, kKey, kIv).bytes, first);
}

TEST(CryptoAes, RejectsBadPadding) {
    Crypto crypto;
    const Bytes cipher = crypto.Encrypt(Text("AAAAAAAAAAAAAAAA"), kKey, kIv).bytes;
    ASSERT_EQ(cipher.size(), 32u);
    // The last plain block is sixteen bytes of 0x10. In CBC, flipping a bit of the previous cipher
    // block flips the same bit of that plain block, which gives these broken paddings.
    struct Case {
        const char* name;
        std::size_t position;
        std::uint8_t lastPlainByte;
    };
    for (const Case& c : {Case{"zero length", 15, 0x00}, Case{"longer than a block", 15, 0x11},
                          Case{"inconsistent bytes", 14, 0x02}}) {
        Bytes broken = cipher;
        // The XOR turns a known 0x10 into the wanted byte. For 0x11 the mask is 0x01, and 0x10 ^
        // 0x01 is 0x11, a padding longer than a block. Position 14 leaves the final 0x10 alone and
        // spoils the byte before it, so the sixteen bytes no longer agree.
        broken[c.position] ^= static_cast<std::uint8_t>(0x10 ^ c.lastPlainByte);
        CryptoResult result = crypto.Decrypt(broken, kKey, kIv);
        EXPECT_EQ(result.error, CryptoError::BadPadding) << c.name;
        EXPECT_TRUE(result.bytes.empty()) << c.name;
    }
}

TEST(CryptoAes, RejectsWrongSizes) {
    Crypto crypto;
    const Bytes block(16, 0x41);
    struct Case {
        const char* name;
        bool encrypt;
        Bytes input, key, iv;
        CryptoError expected;
    };
    // Each row spoils one argument and leaves the others valid, so the expected error does not
    // depend on the order of the checks. Empty cipher text is refused because even an empty
    // message encrypts to one block.
    const Case cases[] = {
        {"short key", true, block, Bytes(31, 1), kIv, CryptoError::BadKeySize},
        {"long key", false, block, Bytes(33, 1), kIv, CryptoError::BadKeySize},
        {"empty iv", true, block, kKey, {}, CryptoError::BadIvSize},
        {"long iv", false, block, kKey, Bytes(17, 1), CryptoError::BadIvSize},
        {"empty cipher text", false, {}, kKey, kIv, CryptoError::BadLength},
        {"partial block", false, Bytes(17, 1), kKey, kIv, CryptoError::BadLength},
    };
    for (const Case& c : cases) {
        CryptoResult result = c.encrypt ? crypto.Encrypt(c.input, c.key, c.iv) : crypto.Decrypt(c.input, c.key, c.iv);
        EXPECT_EQ(result.error, c.expected) << c.name;
        EXPECT_FALSE(result.Ok()) << c.name;
        EXPECT_TRUE(result.bytes.empty()) << c.name;
    }
}

TEST(CryptoBase64, EncodesAndDecodesTheStandardVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Crypto::Base64Encode(Text(plain)), encoded);
        auto decoded = Crypto::Base64Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(*decoded, Text(plain));
    }
}

TEST(CryptoBase64, RoundTripsEveryByteValueInBothAlphabetEnds) {
    Bytes all(256);
    // Counting down puts 0xFF first, whose top six bits are 63, the index of '/'. The 256 bytes
    // are also one more than a multiple of three, so the text ends in padding.
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(255 - i);
    const std::string text = Crypto::Base64Encode(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Crypto::Base64Decode(text), all);
}

TEST(CryptoBase64, RejectsInvalidText) {
    // Besides wrong lengths, foreign characters and misplaced padding, the list has texts with
    // leftover bits set. In "Zh==" the h is 33, whose low four bits are not zero; accepting it
    // would give "Zg==" a second spelling.
    for (const char* bad : {"Zg=", "Zm9", "Zm9v!AAA", "Zm-_", "Zg==Zg==", "Z===", "====", "Zm=v",
                            "Zh==", "Zm9=", " Zg=", "Zm9v\n", "Zm9v Zm9v"}) {
        EXPECT_FALSE(Crypto::Base64Decode(bad)) << '"' << bad << '"';
    }
}

TEST(CryptoHex, DecodesBothCasesAndRejectsOtherText) {
    EXPECT_EQ(Crypto::HexDecode("00aBff"), (Bytes{0x00, 0xAB, 0xFF}));
    EXPECT_EQ(Crypto::HexDecode(""), Bytes{});
    // Odd lengths, spaces and a 0x prefix are refused as a whole; no partly decoded bytes come
    // back.
    for (const char* bad : {"0", "0g", "abc", " 00", "0x00"}) EXPECT_FALSE(Crypto::HexDecode(bad)) << bad;
}

TEST(CryptoUtf8, AcceptsWellFormedAndRejectsMalformedText) {
    struct Case {
        const char* name;
        std::string text;
        bool valid;
    };
    // The rows sit on both sides of the limits: F4 8F BF BF is U+10FFFF, the last code point, and
    // F4 90 80 80 would be the one after it. C0 AF spells a slash in two bytes where one is
    // enough, which UTF-8 forbids.
    const Case cases[] = {
        {"empty", "", true},
        {"ascii", "Zombie_12", true},
        {"korean", "텍스트 없다!", true},
        {"four-byte emoji", "\xF0\x9F\xA7\x9F", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", true},
        {"lone continuation byte", "a\x80", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three-byte", "\xE0\x80\xAF", false},
        {"surrogate half", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"truncated sequence", "\xE2\x82", false},
        {"invalid lead byte", "\xF8\x88\x80\x80\x80", false},
        {"continuation missing in the middle", "\xE2\x28\xA1", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Crypto::IsValidUtf8(c.text), c.valid) << c.name;
}

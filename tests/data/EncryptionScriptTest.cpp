/*
 * Checks the cipher used for the stage table, from text to AES blocks to Base64 and back, and
 * where its key and IV come from. A call's own arguments win, then the settings stage_table.key
 * and stage_table.iv, then the built-in pair. A failed call shows in two places, an empty result
 * and an error line kept in Log_Lines, so the failure tests check both. The last test compares the
 * shipped settings file with the built-in pair, since the two must stay equal.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataFixture.h"
#include "data/EncryptionScript.h"
#include "platform/core/Settings.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"

using Encryption = DataFixture;

// Padding adds 1 to 16 bytes, so n bytes become (n / 16 + 1) * 16 cipher bytes, and Base64 then
// writes 4 characters for each 3 bytes or part of them. Fifteen bytes give 16 and so 24
// characters; sixteen give 32 and so 44; thirty-two give 48 and so 64.
TEST_F(Encryption, TextsRoundTripAndGrowByWholeBlocks) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t base64Length;
    };
    const Case cases[] = {
        {"one letter", "a", 24},
        {"fifteen bytes", "123456789012345", 24},
        {"sixteen bytes: padding adds a second block", "1234567890123456", 44},
        {"five Korean letters (15 bytes)", "스테이지다", 24},
        {"thirty-two bytes", std::string(32, 'z'), 64},
        {"a stage row", "[[1,1,1,1,1,1,1,1,1,1,1,2]]", 44},
    };
    for (const Case& c : cases) {
        const std::string cipherText = EncryptionScript::get_StringEncrypt(c.text);
        EXPECT_EQ(cipherText.size(), c.base64Length) << c.name;
        EXPECT_EQ(EncryptionScript::get_StringDecrypt(cipherText), c.text) << c.name;
    }
    EXPECT_EQ(Errors_With(""), 0);
}

TEST_F(Encryption, MissingKeyOrIvMeansTheDefaultOne) {
    const vq::Bytes plain = EncryptionScript::get_toBytesg("zombie");
    const vq::Bytes key = EncryptionScript::DefaultKey(), iv = EncryptionScript::DefaultIV();
    ASSERT_EQ(key.size(), 32u);
    ASSERT_EQ(iv.size(), 16u);
    // The reference names both values; the calls below then leave out both, the key alone and the
    // IV alone, so each value must fall back by itself.
    const vq::Bytes expected = EncryptionScript::Encrypt(plain, key, iv);
    EXPECT_EQ(EncryptionScript::Encrypt(plain), expected);
    EXPECT_EQ(EncryptionScript::Encrypt(plain, {}, iv), expected);
    EXPECT_EQ(EncryptionScript::Encrypt(plain, key, {}), expected);

    // Round brackets matter here: they make 32 bytes of value 7 and 16 of value 9, where braces
    // would make two-byte lists.
    const vq::Bytes otherKey(32, 7), otherIv(16, 9);
    const vq::Bytes other = EncryptionScript::Encrypt(plain, otherKey, otherIv);
    EXPECT_NE(other, expected);
    EXPECT_EQ(EncryptionScript::Decrypt(other, otherKey, otherIv), plain);
    EXPECT_EQ(EncryptionScript::Decrypt(expected), plain);
}

TEST_F(Encryption, EmptyInputIsAnArgumentError) {
    EXPECT_TRUE(EncryptionScript::Encrypt({}).empty());
    EXPECT_TRUE(EncryptionScript::Decrypt({}).empty());
    EXPECT_TRUE(EncryptionScript::get_StringEncrypt("").empty());
    // Tests that there is no result at all, which differs from a result holding an empty text.
    EXPECT_FALSE(EncryptionScript::get_StringDecrypt(""));
    // One line for each of the four calls above; a text function that logged again on top of the
    // byte function would raise the count.
    EXPECT_EQ(Errors_With("argument error"), 4);
}

TEST_F(Encryption, BadInputGivesNothingAndAnError) {
    const std::string good = EncryptionScript::get_StringEncrypt("sixteen byte txt");
    // The plain text's padding block is sixteen 0x10 bytes; flipping the matching bit of the
    // block before it turns the last one into 0x00, which no padding allows.
    vq::Bytes cipher = *vq::Crypto::Base64Decode(good);
    // The cipher text is 32 bytes, so byte 31 is the last padding byte and byte 15 is the one that
    // CBC mixes into it: 0x10 ^ 0x10 = 0x00.
    cipher[31 - 16] ^= 0x10;
    const std::string lastBlockBroken = vq::Crypto::Base64Encode(cipher);
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };
    // Each case passes the checks before the one it aims at. The first keeps the length at 44 so
    // that only the characters are wrong, and the half block is 8 bytes in valid Base64. The last
    // case decrypts well, because Encrypt takes raw bytes, and fails only when the bytes are read
    // as text.
    const Case cases[] = {
        {"characters outside Base64", good.substr(0, 40) + "!!!!", "not valid Base64"},
        {"trailing line break", good + "\n", "not valid Base64"},
        {"half a block", vq::Crypto::Base64Encode(vq::Bytes(8, 3)), "whole number of cipher blocks"},
        {"broken padding", lastBlockBroken, "valid padding"},
        {"invalid UTF-8 inside", vq::Crypto::Base64Encode(EncryptionScript::Encrypt({0xC0, 0xAF})), "not UTF-8"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the count of one below belongs to this case alone.
        Log_Lines.clear();
        EXPECT_FALSE(EncryptionScript::get_StringDecrypt(c.text)) << c.name;
        EXPECT_EQ(Errors_With(c.error), 1) << c.name;
    }
    EXPECT_FALSE(EncryptionScript::get_toString({'a', 0xFF}));
    EXPECT_EQ(EncryptionScript::get_toString(EncryptionScript::get_toBytesg("좀비")), "좀비");
}

// The defaults are read from the settings at the time of the call: the same text enciphers
// differently right after Set, with no restart. Two hex digits make one byte, so 64 letters 'a'
// give 32 bytes of 0xAA; the IV shows that upper-case digits are accepted too.
TEST_F(Encryption, KeyAndIvComeFromTheSettings) {
    const std::string before = EncryptionScript::get_StringEncrypt("the same text");
    vq::settings::Set("stage_table.key", std::string(64, 'a'));
    vq::settings::Set("stage_table.iv", "000102030405060708090A0B0C0D0E0F");
    EXPECT_EQ(EncryptionScript::DefaultKey(), vq::Bytes(32, 0xAA));
    EXPECT_EQ(EncryptionScript::DefaultIV()[15], 0x0F);
    const std::string after = EncryptionScript::get_StringEncrypt("the same text");
    EXPECT_NE(after, before);
    EXPECT_EQ(EncryptionScript::get_StringDecrypt(after), "the same text");
    EXPECT_EQ(Errors_With(""), 0);
}

TEST_F(Encryption, MalformedKeySettingFallsBackToTheBuiltInValue) {
    const vq::Bytes builtinKey = *vq::Crypto::HexDecode(EncryptionScript::Builtin_Key_Hex);
    const vq::Bytes builtinIv = *vq::Crypto::HexDecode(EncryptionScript::Builtin_IV_Hex);
    // An empty value, a short one, and one with the key's full 64 characters whose first two are
    // not hex digits, so checking the length alone is not enough.
    for (const char* bad : {"", "abcd", "zz6bd63cb70f54db6e224adf61166511c149dbf6880847ca19b279855403880c"}) {
        vq::settings::Set("stage_table.key", bad);
        vq::settings::Set("stage_table.iv", bad);
        Log_Lines.clear();
        EXPECT_EQ(EncryptionScript::DefaultKey(), builtinKey) << bad;
        EXPECT_EQ(EncryptionScript::DefaultIV(), builtinIv) << bad;
        EXPECT_EQ(Errors_With("stage_table.key is not 64 hex digits"), 1) << bad;
        EXPECT_EQ(Errors_With("stage_table.iv is not 32 hex digits"), 1) << bad;
    }
}

// Reads the real settings file by its path, without the fixture's throw-away folder. The values
// are compared as text, so even a change of letter case in the hex digits fails.
TEST(EncryptionSettings, ShippedSettingsHoldTheBuiltInKeyAndIv) {
    // The game falls back to the built-in pair; the encoder tool reads only the settings file.
    auto text = vq::resources::ReadFile(std::string(VQ_SOURCE_ASSETS) + "/settings.json");
    ASSERT_TRUE(text);
    auto settings = vq::Json::Parse(*text);
    ASSERT_TRUE(settings);
    EXPECT_EQ((*settings)["stage_table.key"].AsString(), EncryptionScript::Builtin_Key_Hex);
    EXPECT_EQ((*settings)["stage_table.iv"].AsString(), EncryptionScript::Builtin_IV_Hex);
}

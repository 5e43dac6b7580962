/*
 * Compares the digest, base64 and AES helpers with fixed results and checks how they refuse bad
 * input.
 */
#include <gtest/gtest.h>

#include "engine/crypto/AES256Cipher.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"

TEST(Crypto, Md5MatchesTheReferenceDigests) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Crypto, Base64PadsAndRefusesOtherText) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // Refused in turn: a length that is no multiple of four, nothing but padding, padding in the
    // middle, a character outside the alphabet, and blanks.
    for (const char* text : {"Zg=", "====", "Z=g=", "Z!8=", "    "}) EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST(Crypto, AesMatchesTheOpensslCommand) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    const std::string ciphertext = "3sIQ/uDl7wWEOgIFX79NN5og22They1zJKcE+HtyGm0=";

    // Sixteen bytes fill a block exactly, so padding adds a whole second one: 32 bytes, or 44
    // characters of base64.
    EXPECT_EQ(AES256Cipher::AES_encrypt("sixteen bytes...", key), ciphertext);
    EXPECT_EQ(AES256Cipher::AES_decrypt(ciphertext, key), "sixteen bytes...");
    EXPECT_FALSE(AES256Cipher::AES_decrypt("Zm8=", key));
    // A key of the wrong length throws, whereas ciphertext that is not made of whole blocks gives
    // an empty result.
    EXPECT_THROW(AES256Cipher::AES_encrypt("text", "short"), std::invalid_argument);
}

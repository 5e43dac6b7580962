/*
 * Hashes the bytes in one call and spells the 16-byte digest as 32 lowercase hex digits.
 */
#include "engine/crypto/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[16];
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }

    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : digest) {
        // The high half goes first: 0x3f becomes "3" and then "f".
        hex += kDigits[byte / 16];
        hex += kDigits[byte % 16];
    }
    return hex;
}

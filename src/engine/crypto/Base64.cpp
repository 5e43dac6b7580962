/*
 * Converts between bytes and Base64 with OpenSSL's block functions, checking the padding itself
 * because EVP_DecodeBlock counts padded places as zero bytes.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

namespace Base64 {

std::string Encode(std::string_view bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const size_t padding = text.size() - digits.size();
    if (text.size() % 4 != 0 || padding > 2 || digits.find('=') != std::string_view::npos) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length != static_cast<int>(bytes.size())) return std::nullopt;
    // "QQ==" decodes to three bytes, of which the two that stand for padding are dropped, leaving
    // "A".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Base64

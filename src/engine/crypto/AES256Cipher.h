#pragma once

#include <optional>
#include <string>
#include <string_view>

/// AES-256 in CBC mode with PKCS7 padding and the all-zero initialisation vector that our peers expect.
/// A key is 32 bytes of text; any other length throws std::invalid_argument.
namespace AES256Cipher {

/// The ciphertext in Base64.
std::string AES_encrypt(std::string_view input, std::string_view key);

/// Nothing when `base64` is not a ciphertext made with this key.
std::optional<std::string> AES_decrypt(std::string_view base64, std::string_view key);

}  // namespace AES256Cipher

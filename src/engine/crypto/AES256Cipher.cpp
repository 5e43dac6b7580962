/*
 * Encrypts and decrypts short texts in memory through OpenSSL, with Base64 on the outside. Both
 * directions share one routine that differs only in a flag: encrypting encodes its result,
 * decrypting decodes its input first. A wrong key length throws, while a failing cipher gives an
 * empty optional.
 */
#include "engine/crypto/AES256Cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "engine/crypto/Base64.h"

namespace AES256Cipher {
namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kBlockSize = 16;

// The numbers are the flag that EVP_CipherInit_ex takes, so they must stay as they are.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> Transform(std::string_view input, std::string_view key, Direction direction) {
    if (key.size() != kKeySize) throw std::invalid_argument("An AES-256 key must be 32 bytes long");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const unsigned char zeroVector[kBlockSize] = {};
    // Padding adds 1 to 16 bytes, so 16 bytes of input become 32. The spare block leaves room for
    // that.
    std::string output(input.size() + kBlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    const bool done = EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), zeroVector,
                                        static_cast<int>(direction)) &&
                      EVP_CipherUpdate(cipher.get(), out, &body, Bytes(input), static_cast<int>(input.size())) &&
                      EVP_CipherFinal_ex(cipher.get(), out + body, &tail);
    // Decrypting ends here when the input is no whole number of blocks or the padding at its end
    // does not check out.
    if (!done) return std::nullopt;

    // The final step writes behind the body, so both lengths together are what was really
    // produced.
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string AES_encrypt(std::string_view input, std::string_view key) {
    // Encrypting takes any input once the key has the right size, so only a failing library ends here, and value()
    // throws then.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    return Base64::Encode(Transform(input, key, Direction::Encrypt).value());
}

std::optional<std::string> AES_decrypt(std::string_view base64, std::string_view key) {
    const std::optional<std::string> ciphertext = Base64::Decode(base64);
    return ciphertext ? Transform(*ciphertext, key, Direction::Decrypt) : std::nullopt;
}

}  // namespace AES256Cipher

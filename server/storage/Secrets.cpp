/*
 * Makes random keys, and the two kinds of hash under which secrets are stored. A random key gets
 * one quick SHA-256, while a password gets a salted, many-round stretch whose rounds and salt are
 * stored beside the hash. Checking a password splits that text, stretches the offered one with the
 * same parts and compares the results.
 */
#include "server/storage/Secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <array>
#include <atomic>
#include <charconv>
#include <span>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

std::string ToHex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Atomic because passwords may be stretched on several threads at once.
std::atomic<int64_t> stretches = 0;

}  // namespace

std::string RandomKey(size_t bytes) {
    std::vector<unsigned char> key(bytes);
    if (RAND_bytes(key.data(), key.size()) != 1) throw std::runtime_error("no secure random numbers");
    return ToHex(key);
}

std::string Fingerprint(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
    SHA256(Bytes(text), text.size(), hash.data());
    return ToHex(hash);
}

std::string Stretch(std::string_view text, std::string_view salt, int rounds) {
    // Counted before the work, so a stretch that fails is counted too.
    ++stretches;
    std::array<unsigned char, 32> hash{};
    if (PKCS5_PBKDF2_HMAC(text.data(), static_cast<int>(text.size()), Bytes(salt), static_cast<int>(salt.size()),
                          rounds, EVP_sha512(), hash.size(), hash.data()) != 1)
        throw std::runtime_error("cannot stretch a password");
    return ToHex(hash);
}

int64_t StretchesSoFar() {
    return stretches;
}

std::string HashPassword(std::string_view password, int rounds) {
    // The salt goes into the stretch as its hexadecimal text, not as the bytes behind it, and
    // MatchesPassword does the same.
    const std::string salt = RandomKey();
    return fmt::format("{}:{}:{}", rounds, salt, Stretch(password, salt, rounds));
}

bool MatchesPassword(std::string_view password, std::string_view stored) {
    const std::optional<StoredPassword> parts = ReadStoredPassword(stored);
    // The rounds come from the stored text, so passwords stored with another number of rounds
    // still match.
    return parts && IsSameHash(Stretch(password, parts->m_strSalt, parts->m_nRounds), parts->m_strHash);
}

std::optional<StoredPassword> ReadStoredPassword(std::string_view stored) {
    const size_t first = stored.find(':');
    const size_t last = stored.rfind(':');
    int rounds = 0;
    // Reading stops at the first colon; without a leading number, or with one too large, rounds
    // stays 0 and the text is refused below.
    std::from_chars(stored.data(), stored.data() + stored.size(), rounds);
    if (first == last || rounds < 1) return std::nullopt;
    // For "1000:ab:cd" the colons are at 4 and 7, which gives the salt "ab" and the hash "cd".
    // Both are views into `stored`, which must outlive them.
    return StoredPassword{rounds, stored.substr(first + 1, last - first - 1), stored.substr(last + 1)};
}

bool IsSameHash(std::string_view actual, std::string_view expected) {
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
    return actual.size() == expected.size() && CRYPTO_memcmp(actual.data(), expected.data(), actual.size()) == 0;
}

}  // namespace server

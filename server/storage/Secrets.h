#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// 128 bits, or as many bytes as asked for, from the system's secure generator, in hexadecimal. Never repeatable from
/// the game's seed.
std::string RandomKey(size_t bytes = 16);

/// SHA-256 in hexadecimal: how a random key is stored.
std::string Fingerprint(std::string_view text);

/// PBKDF2 in hexadecimal: a fingerprint that is slow to guess at.
std::string Stretch(std::string_view text, std::string_view salt, int rounds);
/// How many times this process has stretched a text, on any thread: what its password checks have cost.
int64_t StretchesSoFar();

/// "rounds:salt:hash", with a fresh salt: how a password is stored.
std::string HashPassword(std::string_view password, int rounds);
bool MatchesPassword(std::string_view password, std::string_view stored);

/// The parts of a stored password.
struct StoredPassword {
    int m_nRounds = 0;
    std::string_view m_strSalt;
    std::string_view m_strHash;
};
/// Nothing when `stored` is not a stored password.
std::optional<StoredPassword> ReadStoredPassword(std::string_view stored);
/// Compares in a time that tells nothing of where they differ.
bool IsSameHash(std::string_view actual, std::string_view expected);

}  // namespace server

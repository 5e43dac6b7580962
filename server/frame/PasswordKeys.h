#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// The password keys of one request. A key takes a long while to derive, and every other request would wait for it if
/// it were derived in the request's turn. So a game request gives up its turn by throwing `Wanted`, all that it did is
/// undone, and it is served again from the start once the key is there.
class PasswordKeys {
public:
    /// What a request is missing. It is not a std::exception, so that nothing takes it for a fault.
    struct Wanted {
        std::string m_strSecret;
        /// Nothing when a fresh one will do.
        std::optional<std::string> m_strSalt;
        int m_nRounds = 0;
    };

    /// When `mayWait` is false, a key is derived as soon as it is asked for: for work from inside the process.
    explicit PasswordKeys(bool mayWait) : m_bMayWait(mayWait) {}

    /// PBKDF2 in hexadecimal.
    std::string Stretch(std::string_view secret, std::string_view salt, int rounds);
    /// How a new credential stores `secret`: "rounds:salt:hash", with a fresh salt. Asked again for the same secret, it
    /// gives the same answer, as a request's next turn must.
    std::string Hash(std::string_view secret, int rounds);
    /// Whether `secret` is the password that `stored` was made of, by HashPassword or by Hash.
    bool Matches(std::string_view secret, std::string_view stored);

    /// Derives what a turn of the request was missing, between its turns.
    void Derive(const Wanted& wanted);

private:
    struct Key {
        Wanted m_Input;
        /// The input's salt, or the fresh one drawn for it.
        std::string m_strSalt;
        std::string m_strHash;
    };

    /// Throws `Wanted` unless the key is derived already or may be derived now.
    const Key& Require(Wanted wanted);

    bool m_bMayWait;
    std::vector<Key> m_Keys;
};

}  // namespace server

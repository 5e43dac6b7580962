#include "server/frame/PasswordKeys.h"

#include <fmt/format.h>
#include <algorithm>

#include "server/storage/Secrets.h"

namespace server {
namespace {

// A request needs one or two keys. One that keeps asking for more gets them in its turn, slowly but surely.
constexpr size_t kMaxWanted = 4;

}  // namespace

std::string PasswordKeys::Stretch(std::string_view secret, std::string_view salt, int rounds) {
    return Require({std::string(secret), std::string(salt), rounds}).m_strHash;
}

std::string PasswordKeys::Hash(std::string_view secret, int rounds) {
    const Key& key = Require({std::string(secret), std::nullopt, rounds});
    return fmt::format("{}:{}:{}", rounds, key.m_strSalt, key.m_strHash);
}

bool PasswordKeys::Matches(std::string_view secret, std::string_view stored) {
    const std::optional<StoredPassword> password = ReadStoredPassword(stored);
    return password && IsSameHash(Stretch(secret, password->m_strSalt, password->m_nRounds), password->m_strHash);
}

void PasswordKeys::Derive(const Wanted& wanted) {
    Key key{wanted, wanted.m_strSalt.value_or(RandomKey()), ""};
    key.m_strHash = server::Stretch(key.m_Input.m_strSecret, key.m_strSalt, key.m_Input.m_nRounds);
    m_Keys.push_back(std::move(key));
}

const PasswordKeys::Key& PasswordKeys::Require(Wanted wanted) {
    const auto derived = std::ranges::find_if(m_Keys, [&](const Key& key) {
        return key.m_Input.m_strSecret == wanted.m_strSecret && key.m_Input.m_strSalt == wanted.m_strSalt &&
               key.m_Input.m_nRounds == wanted.m_nRounds;
    });
    if (derived != m_Keys.end()) return *derived;
    if (m_bMayWait && m_Keys.size() < kMaxWanted) throw std::move(wanted);
    Derive(wanted);
    return m_Keys.back();
}

}  // namespace server

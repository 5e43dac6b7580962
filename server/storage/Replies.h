#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server {

class Database;

/// The forms that a member's session has had answered, so that a retried one is not carried out again.
class Replies {
public:
    /// Member 0 stands for everyone who is not signed in.
    Replies(Database& database, int64_t member) : m_Database(database), m_nMember(member) {}

    /// Nothing for a new form; empty text for one so old that only the fact of its answer is left.
    std::optional<std::string> Find(const std::string& fingerprint);
    void Add(const std::string& fingerprint, const std::string& reply);
    void Clear();

private:
    Database& m_Database;
    int64_t m_nMember;
};

}  // namespace server

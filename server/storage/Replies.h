#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server {

class Database;

/// The forms that a member's session has had answered, so that a retried one is not carried out again.
///
/// The game numbers its forms, higher each time, and a retry repeats its form byte for byte, number and all. So only
/// the latest replies are kept whole; of the older ones only the highest number is left, and whatever comes with a
/// number no higher is a copy whose answer is gone.
class Replies {
public:
    /// A form as it was sent.
    struct Form {
        std::string m_strFingerprint;
        int64_t m_nSequence = 0;
    };

    Replies(Database& database, int64_t member) : m_Database(database), m_nMember(member) {}

    /// Nothing for a new form; empty text for one so old that only the fact of its answer is left.
    std::optional<std::string> Find(const Form& form);
    void Add(const Form& form, const std::string& reply);
    void Clear();

private:
    Database& m_Database;
    int64_t m_nMember;
};

}  // namespace server

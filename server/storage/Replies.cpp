/*
 * Looks a form up by its fingerprint among one member's stored replies, and thins them after each
 * insertion. The newest 64 rows keep their text, and one row without text carries the highest
 * number of those emptied. Find leans on that row to tell an old copy from a new form, so both
 * statements that thin the table must keep it.
 */
#include "server/storage/Replies.h"

#include "server/storage/Database.h"

namespace server {
namespace {

// Far more than a client ever has in flight.
constexpr int kKeptReplies = 64;

}  // namespace

std::optional<std::string> Replies::Find(const Form& form) {
    auto row = m_Database.Query("SELECT body FROM replies WHERE member = ? AND fingerprint = ?", m_nMember,
                                form.m_strFingerprint);
    if (row.executeStep()) return row.getColumn(0).getString();
    // With an emptied row numbered 120, an unmatched form numbered 120 or less counts as answered,
    // and 121 as new.
    auto older = m_Database.Query("SELECT 1 FROM replies WHERE member = ? AND body IS NULL AND sequence >= ?",
                                  m_nMember, form.m_nSequence);
    if (older.executeStep()) return "";
    return std::nullopt;
}

void Replies::Add(const Form& form, const std::string& reply) {
    m_Database.Execute("INSERT INTO replies (member, fingerprint, body, sequence) VALUES (?, ?, ?, ?)", m_nMember,
                       form.m_strFingerprint, reply, form.m_nSequence);

    // Those past the latest lose their text, and then all but the highest numbered of them go.
    m_Database.Execute(R"(UPDATE replies SET body = NULL WHERE id IN (
                              SELECT id FROM replies WHERE member = ? AND body IS NOT NULL
                              ORDER BY id DESC LIMIT -1 OFFSET ?))",
                       m_nMember, kKeptReplies);
    // Rows without a number never become the one kept, since they could not be compared with later
    // forms.
    m_Database.Execute(R"(DELETE FROM replies WHERE member = ?1 AND body IS NULL AND id NOT IN (
                              SELECT id FROM replies WHERE member = ?1 AND body IS NULL AND sequence IS NOT NULL
                              ORDER BY sequence DESC LIMIT 1))",
                       m_nMember);
}

void Replies::Clear() {
    m_Database.Execute("DELETE FROM replies WHERE member = ?", m_nMember);
}

}  // namespace server

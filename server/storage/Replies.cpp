#include "server/storage/Replies.h"

#include "server/storage/Database.h"

namespace server {
namespace {

// Far more than a client ever has in flight.
constexpr int kKeptReplies = 64;

}  // namespace

std::optional<std::string> Replies::Find(const std::string& fingerprint) {
    auto row =
        m_Database.Query("SELECT body FROM replies WHERE member = ? AND fingerprint = ?", m_nMember, fingerprint);
    if (!row.executeStep()) return std::nullopt;
    return row.getColumn(0).getString();
}

void Replies::Add(const std::string& fingerprint, const std::string& reply) {
    m_Database.Execute("INSERT INTO replies (member, fingerprint, body) VALUES (?, ?, ?)", m_nMember, fingerprint,
                       reply);
    m_Database.Execute(R"(UPDATE replies SET body = NULL WHERE id IN (
                              SELECT id FROM replies WHERE member = ? AND body IS NOT NULL
                              ORDER BY id DESC LIMIT -1 OFFSET ?))",
                       m_nMember, kKeptReplies);
}

void Replies::Clear() {
    m_Database.Execute("DELETE FROM replies WHERE member = ?", m_nMember);
}

}  // namespace server

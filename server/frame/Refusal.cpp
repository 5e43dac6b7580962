#include "server/frame/Refusal.h"

namespace server {

std::string Refusal::ToReply(const std::string& text, const std::string& salt) const {
    return m_Sign ? m_Sign(m_strErrorId, text, salt) : Reply<Text>::Failure(m_strErrorId, text).Signed(salt);
}

void Require(bool condition, const char* errorId) {
    if (!condition) throw Refusal(errorId);
}

}  // namespace server

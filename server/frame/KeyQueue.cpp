#include "server/frame/KeyQueue.h"

#include <algorithm>

namespace server {

KeyQueue::KeyQueue(size_t atWork, size_t inLine, std::chrono::milliseconds patience)
    : m_nAtWork(atWork), m_nInLine(inLine), m_Patience(patience) {}

bool KeyQueue::Enter() {
    std::unique_lock lock(m_Lock);
    if (m_nBusy < m_nAtWork && m_Line.empty()) {
        ++m_nBusy;
        return true;
    }
    if (m_Line.size() >= m_nInLine) return false;
    const uint64_t ticket = m_nNextTicket++;
    m_Line.push_back(ticket);
    const bool served =
        m_Changed.wait_for(lock, m_Patience, [&] { return m_nBusy < m_nAtWork && m_Line.front() == ticket; });
    std::erase(m_Line, ticket);
    // The next in line may go now, whether this one has taken a key or given up its place.
    m_Changed.notify_all();
    if (served) ++m_nBusy;
    return served;
}

void KeyQueue::Leave() {
    {
        const std::lock_guard lock(m_Lock);
        --m_nBusy;
    }
    m_Changed.notify_all();
}

}  // namespace server

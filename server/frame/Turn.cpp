#include "server/frame/Turn.h"

namespace server {

Turn::Held::Held(Turn& turn, Line line) : m_Turn(turn) {
    m_Turn.Take(line);
}

Turn::Held::~Held() {
    m_Turn.Give();
}

size_t Turn::Waiting() {
    const std::lock_guard lock(m_Lock);
    return m_Lines[0].size() + m_Lines[1].size();
}

void Turn::Take(Line line) {
    const auto own = static_cast<size_t>(line);
    std::unique_lock lock(m_Lock);
    // Nobody waits while it is free, as it is handed on whenever somebody does.
    if (!m_bTaken) {
        m_bTaken = true;
        m_nLast = own;
        return;
    }
    Waiter waiter;
    m_Lines[own].push_back(&waiter);
    waiter.m_Woken.wait(lock, [&waiter] { return waiter.m_bGiven; });
}

void Turn::Give() {
    const std::lock_guard lock(m_Lock);
    const size_t other = 1 - m_nLast;
    const size_t next = m_Lines[other].empty() ? m_nLast : other;
    if (m_Lines[next].empty()) {
        m_bTaken = false;
        return;
    }
    Waiter* waiter = m_Lines[next].front();
    m_Lines[next].pop_front();
    m_nLast = next;
    waiter->m_bGiven = true;
    // Under the lock: the waiter, on its own stack, cannot see that it was given the turn and go before this is done.
    waiter->m_Woken.notify_one();
}

}  // namespace server

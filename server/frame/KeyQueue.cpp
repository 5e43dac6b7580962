#include "server/frame/KeyQueue.h"

#include <algorithm>

namespace server {

KeyQueue::KeyQueue(size_t atWork, size_t inLine, std::chrono::milliseconds patience)
    : m_nAtWork(atWork), m_nInLine(inLine), m_Patience(patience) {}

bool KeyQueue::Enter(const std::string& holder) {
    std::unique_lock lock(m_Lock);
    if (m_nBusy < m_nAtWork && m_Line.empty()) {
        Take(holder);
        return true;
    }
    Waiter self{holder, m_nNextTicket++};
    if (m_Line.size() >= m_nInLine) {
        const auto last =
            std::ranges::max_element(m_Line, {}, [this](const Waiter* waiter) { return RankOf(*waiter); });
        if (RankOf(self) > RankOf(**last)) return false;
        (*last)->m_bTurnedAway = true;
        m_Line.erase(last);
        m_Changed.notify_all();
    }
    m_Line.push_back(&self);
    const bool served = m_Changed.wait_for(
        lock, m_Patience, [&] { return self.m_bTurnedAway || (m_nBusy < m_nAtWork && IsFirst(self)); });
    // The newcomer that took its place has taken it out of the line.
    if (self.m_bTurnedAway) return false;
    std::erase(m_Line, &self);
    if (served) Take(holder);
    // The next in line may go now, whether this one has taken a key or given up its place, and another request of
    // the same holder now ranks behind the others.
    m_Changed.notify_all();
    return served;
}

void KeyQueue::Leave() {
    {
        const std::lock_guard lock(m_Lock);
        --m_nBusy;
    }
    m_Changed.notify_all();
}

size_t KeyQueue::Waiting() {
    const std::lock_guard lock(m_Lock);
    return m_Line.size();
}

KeyQueue::Rank KeyQueue::RankOf(const Waiter& waiter) const {
    const auto last = m_LastKeys.find(waiter.m_strHolder);
    return {last == m_LastKeys.end() ? 0 : last->second->second, waiter.m_nTicket};
}

bool KeyQueue::IsFirst(const Waiter& waiter) const {
    return &waiter == *std::ranges::min_element(m_Line, {}, [this](const Waiter* other) { return RankOf(*other); });
}

void KeyQueue::Take(const std::string& holder) {
    ++m_nBusy;
    const uint64_t key = ++m_nKeysTaken;
    if (const auto known = m_LastKeys.find(holder); known != m_LastKeys.end()) {
        known->second->second = key;
        m_Latest.splice(m_Latest.begin(), m_Latest, known->second);
        return;
    }
    m_Latest.emplace_front(holder, key);
    m_LastKeys.emplace(holder, m_Latest.begin());
    // The holder forgotten had its key before any that is remembered, and it ranks with those that had none, which
    // keeps the order of all others.
    if (m_Latest.size() > kRemembered) {
        m_LastKeys.erase(m_Latest.back().first);
        m_Latest.pop_back();
    }
}

}  // namespace server

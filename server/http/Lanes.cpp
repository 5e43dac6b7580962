#include "server/http/Lanes.h"

#include <algorithm>

#include "server/http/Limits.h"

namespace server {
namespace {

constexpr size_t kMember = static_cast<size_t>(Lane::Member);
constexpr size_t kOpen = static_cast<size_t>(Lane::Open);
constexpr size_t kPages = static_cast<size_t>(Lane::Pages);

}  // namespace

Lanes::Lanes(int responders, size_t waiting, size_t perMember)
    : m_nResponders(static_cast<size_t>(std::max(responders, 2))), m_nWaiting(waiting), m_nPerMember(perMember) {
    for (size_t thread = 0; thread < m_nResponders; ++thread) m_Threads.emplace_back([this] { Work(); });
}

Lanes::~Lanes() {
    Stop();
}

bool Lanes::Push(Lane lane, int64_t member, Job job, bool isFollowed, Job then) {
    {
        const std::lock_guard lock(m_Lock);
        if (m_bStopping) return false;
        switch (lane) {
            case Lane::Member: {
                // Bounded as a whole too, as each request that waits holds one of the server's places. A member
                // within what the game sends has no more than it waiting, and is turned away only once twice as many
                // members within it as the lane holds each have one waiting, so that no crowd past it, however many
                // accounts send it, turns away a player, nor does a crowd of fewer accounts within it. Past half of
                // the lane, a member past it with one waiting already has no more, so that the floods of many
                // accounts together take no more than that.
                Board(member, isFollowed);
                const bool isWithin = !IsPastTheGame(member);
                const auto found = m_ByMember.find(member);
                bool isTurnedAway = false;
                if (found == m_ByMember.end()) {
                    isTurnedAway = isWithin ? m_ByMember.size() - m_nPastWaiting >= 2 * m_nWaiting
                                            : m_ByMember.size() >= m_nWaiting;
                } else if (!isWithin) {
                    isTurnedAway = found->second.size() >= m_nPerMember || m_nMemberJobs >= m_nWaiting / 2;
                }
                if (isTurnedAway) {
                    Land(member, isFollowed);
                    return false;
                }
                Uncount(member);
                std::deque<Request>& own = found == m_ByMember.end() ? m_ByMember[member] : found->second;
                if (own.empty()) m_MemberTurns.push_back(member);
                own.push_back({std::move(job), std::move(then), isFollowed});
                ++m_nMemberJobs;
                Count(member);
                break;
            }
            case Lane::Open:
            case Lane::Pages: {
                std::deque<Held>& line = lane == Lane::Open ? m_Open : m_Pages;
                if (line.size() >= m_nWaiting) return false;
                // Past its share, an account's sign-ins wait only while the lane is less than half full, so that a
                // crowd at one account never takes more than half of it from every other sign-in.
                if (lane == Lane::Open && member != 0) {
                    size_t& own = m_OpenByHolder[member];
                    if (own >= m_nPerMember && line.size() >= m_nWaiting / 2) return false;
                    ++own;
                }
                line.push_back({lane == Lane::Open ? member : 0, {std::move(job), std::move(then)}});
                break;
            }
        }
    }
    m_Pushed.notify_one();
    return true;
}

void Lanes::Stop() {
    {
        const std::lock_guard lock(m_Lock);
        m_bStopping = true;
    }
    m_Pushed.notify_all();
    for (std::thread& thread : m_Threads) {
        if (thread.joinable()) thread.join();
    }
    // Dropped outside the lock, as a job may hold what takes a lock of its own to let go.
    std::unordered_map<int64_t, std::deque<Request>> members;
    std::deque<Held> open;
    std::deque<Held> pages;
    {
        const std::lock_guard lock(m_Lock);
        members.swap(m_ByMember);
        open.swap(m_Open);
        pages.swap(m_Pages);
        m_MemberTurns.clear();
        m_OpenByHolder.clear();
        m_InFlight.clear();
        m_nMemberJobs = 0;
        m_nPastWaiting = 0;
        m_nPastAtWork = 0;
    }
}

size_t Lanes::Waiting() {
    const std::lock_guard lock(m_Lock);
    return m_nMemberJobs + m_Open.size() + m_Pages.size();
}

void Lanes::Work() {
    std::unique_lock lock(m_Lock);
    for (;;) {
        Taken taken;
        m_Pushed.wait(lock, [&] { return m_bStopping || Take(taken); });
        Request& work = taken.m_Request;
        if (!work.m_Job) return;
        ++m_AtWork[taken.m_nLane];
        lock.unlock();
        work.m_Job();
        work.m_Job = nullptr;
        lock.lock();
        if (taken.m_nLane == kMember) {
            m_MembersAtWork.erase(taken.m_nMember);
            if (taken.m_bPast) --m_nPastAtWork;
            Land(taken.m_nMember, work.m_bFollowed);
        }
        // The answer goes out only now, as its client may send the next at once: were this one still counted, a game
        // with its check on the way would be taken for one that sends more than it does.
        if (work.m_Then) {
            lock.unlock();
            m_Pushed.notify_one();
            work.m_Then();
            work.m_Then = nullptr;
            lock.lock();
        }
        --m_AtWork[taken.m_nLane];
        // This thread looks again at once; another may now take a lane that was at its share, or the member's next.
        m_Pushed.notify_one();
    }
}

bool Lanes::HasRoomFor(size_t lane) const {
    // The open lane may take all but one responder, so that the line at the password keys behind it works as it
    // would alone; the pages lane a quarter of them, as a crowd of pages would otherwise take the cores that read
    // the players' requests; and the two together all but one.
    const size_t newcomers = m_AtWork[kOpen] + m_AtWork[kPages];
    if (newcomers + 1 >= m_nResponders) return false;
    return lane == kOpen ? !m_Open.empty() : !m_Pages.empty() && m_AtWork[kPages] < Quarter();
}

size_t Lanes::Quarter() const {
    return std::max<size_t>(1, m_nResponders / 4);
}

bool Lanes::IsPastTheGame(int64_t member) const {
    const auto flight = m_InFlight.find(member);
    return flight != m_InFlight.end() &&
           (flight->second.m_nRequests > limits::kInFlightOfTheGame || flight->second.m_nFollowed > 0);
}

void Lanes::Board(int64_t member, bool isFollowed) {
    Uncount(member);
    Flight& flight = m_InFlight[member];
    ++flight.m_nRequests;
    if (isFollowed) ++flight.m_nFollowed;
    Count(member);
}

void Lanes::Land(int64_t member, bool isFollowed) {
    Uncount(member);
    Flight& flight = m_InFlight[member];
    --flight.m_nRequests;
    if (isFollowed) --flight.m_nFollowed;
    if (flight.m_nRequests == 0) m_InFlight.erase(member);
    Count(member);
}

void Lanes::Uncount(int64_t member) {
    if (m_ByMember.contains(member) && IsPastTheGame(member)) --m_nPastWaiting;
}

void Lanes::Count(int64_t member) {
    if (m_ByMember.contains(member) && IsPastTheGame(member)) ++m_nPastWaiting;
}

std::deque<int64_t>::iterator Lanes::NextMember() {
    // Those past what the game sends take a few responders at most: the game's turn is one at a time, so more of them
    // at work would not serve them sooner, only keep more turns ahead of a player's request when it comes.
    const bool mayTakePast = m_nPastAtWork < Quarter();
    auto past = m_MemberTurns.end();
    for (auto next = m_MemberTurns.begin(); next != m_MemberTurns.end(); ++next) {
        if (m_MembersAtWork.contains(*next)) continue;
        if (!IsPastTheGame(*next)) return next;
        if (mayTakePast && past == m_MemberTurns.end()) past = next;
    }
    return past;
}

bool Lanes::Take(Taken& taken) {
    for (size_t step = 0; step < kLaneCount; ++step) {
        const size_t candidate = (m_nNextLane + step) % kLaneCount;
        if (candidate == kMember) {
            const auto next = NextMember();
            if (next == m_MemberTurns.end()) continue;
            const int64_t member = *next;
            m_MemberTurns.erase(next);
            m_MembersAtWork.insert(member);
            taken.m_nMember = member;
            taken.m_bPast = IsPastTheGame(member);
            if (taken.m_bPast) ++m_nPastAtWork;
            std::deque<Request>& own = m_ByMember[member];
            taken.m_Request = std::move(own.front());
            own.pop_front();
            --m_nMemberJobs;
            // Back of the round, behind every other member that waits.
            if (own.empty()) {
                Uncount(member);
                m_ByMember.erase(member);
            } else {
                m_MemberTurns.push_back(member);
            }
        } else {
            if (!HasRoomFor(candidate)) continue;
            std::deque<Held>& line = candidate == kOpen ? m_Open : m_Pages;
            const int64_t holder = line.front().m_nHolder;
            taken.m_Request = std::move(line.front().m_Request);
            line.pop_front();
            if (holder != 0) {
                const auto own = m_OpenByHolder.find(holder);
                if (--own->second == 0) m_OpenByHolder.erase(own);
            }
        }
        m_nNextLane = (candidate + 1) % kLaneCount;
        taken.m_nLane = candidate;
        return true;
    }
    return false;
}

}  // namespace server

#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace server {

/// Where a request waits for a responder.
enum class Lane {
    /// Requests whose session has been proved, served in turn member by member.
    Member,
    /// Everything else that may need the game: sign-ins, registrations, the configuration, pages drawn in its turn.
    Open,
    /// What needs no game state: the table download and the plain pages.
    Pages,
};

/// The threads that answer requests, and the lanes in which requests wait for them. The responders take the lanes in
/// rotation, and the members' lane member by member, one request of each member at work at a time, so that a crowd in
/// one lane holds up a request in another by about one request at each free responder, and one member's flood holds
/// up another member by one request of its own. A member who sends more than the game does waits behind every member
/// who sends no more, and such members take a quarter of the responders at most, so that many accounts that each do
/// hold up a player by no more than the few requests at work. Each lane, and each member, holds a bounded number of
/// requests. The pages take at most a quarter of the responders, and the open and the pages lanes never take every
/// responder between them: one is always left for the members, so that no crowd of newcomers or pages, however slow its
/// work, keeps a player's game waiting for more than the game's turn.
class Lanes {
public:
    using Job = std::function<void()>;

    /// `waiting` is how many requests the open lane, and the pages lane, may each hold besides those at work, and how
    /// many members may have requests waiting in the members' lane; `perMember` how many one member may have waiting
    /// there.
    Lanes(int responders, size_t waiting, size_t perMember);
    ~Lanes();
    Lanes(const Lanes&) = delete;
    Lanes& operator=(const Lanes&) = delete;

    /// False, and the job dropped, when its lane is full. `member` tells the members' lane whose request it is, and
    /// the open lane which account it names, if any (0 for none); `isFollowed`, that another request of the member's
    /// had come behind this one on its connection. In the members' lane, a member within what the game sends is turned
    /// away only once twice `waiting` others within it have requests waiting, however many past it wait. A member past
    /// it with nothing waiting is turned away once `waiting` members of either kind have; and with a request waiting,
    /// once `perMember` of theirs wait, or half of `waiting` wait in all. Once the open lane is half full, an account
    /// with `perMember` waiting there has none, so that a crowd that signs in to one account never fills it. `then`,
    /// the answer's going out, runs on the same responder once the member's request is no longer counted on its way:
    /// a game that sends its next the moment it has the answer is never taken for one past what it sends.
    bool Push(Lane lane, int64_t member, Job job, bool isFollowed = false, Job then = {});
    /// Finishes the jobs at work; those still waiting are dropped, never begun.
    void Stop();
    /// How many jobs wait for a responder, in all lanes.
    size_t Waiting();

private:
    static constexpr size_t kLaneCount = 3;

    void Work();
    /// What a member has on its way: requests waiting or at work, and those of them that another followed.
    struct Flight {
        size_t m_nRequests = 0;
        size_t m_nFollowed = 0;
    };
    /// A request as it waits and is taken: its job, the answer's going out after it, and, in the members' lane,
    /// whether another request of the member's had come behind it on its connection.
    struct Request {
        Job m_Job;
        Job m_Then;
        bool m_bFollowed = false;
    };
    /// A job that a responder has taken, and where from.
    struct Taken {
        Request m_Request;
        size_t m_nLane = 0;
        int64_t m_nMember = 0;
        /// Whether its member was past what the game sends when it was taken.
        bool m_bPast = false;
    };
    /// The next job that may begin, taken from its lane, or none.
    bool Take(Taken& taken);
    /// What the pages, and the members past what the game sends, may each take of the responders.
    size_t Quarter() const;
    bool IsPastTheGame(int64_t member) const;
    /// A request of `member`'s is on its way, or is no longer. Either may move a member who has requests waiting from
    /// within what the game sends to past it, or back, and so changes their count.
    void Board(int64_t member, bool isFollowed);
    void Land(int64_t member, bool isFollowed);
    /// Takes a member out of the count of those past the game who have requests waiting, before a change, or adds them
    /// back after it if they still are.
    void Uncount(int64_t member);
    void Count(int64_t member);
    /// Whether the open or the pages lane has a request waiting and a responder that it may take.
    bool HasRoomFor(size_t lane) const;
    /// The first member in turn with a request waiting and none at work, one within what the game sends before any
    /// past it, and one past it only while those past it have fewer than a quarter of the responders at work.
    std::deque<int64_t>::iterator NextMember();

    const size_t m_nResponders;
    const size_t m_nWaiting;
    const size_t m_nPerMember;
    std::mutex m_Lock;
    std::condition_variable m_Pushed;
    bool m_bStopping = false;
    std::unordered_map<int64_t, std::deque<Request>> m_ByMember;
    std::unordered_map<int64_t, Flight> m_InFlight;
    /// How many of the members with requests waiting are past what the game sends.
    size_t m_nPastWaiting = 0;
    /// The members with requests waiting, the one to be served next first.
    std::deque<int64_t> m_MemberTurns;
    /// Those with a request at work: each member has one at a time, as the game sends them.
    std::unordered_set<int64_t> m_MembersAtWork;
    /// How many of those were past what the game sends when their request was taken.
    size_t m_nPastAtWork = 0;
    size_t m_nMemberJobs = 0;
    struct Held {
        int64_t m_nHolder = 0;
        Request m_Request;
    };
    std::deque<Held> m_Open;
    std::deque<Held> m_Pages;
    /// How many of the open lane's requests wait for each account that they name.
    std::unordered_map<int64_t, size_t> m_OpenByHolder;
    size_t m_AtWork[kLaneCount] = {};
    /// The lane that the next responder looks at first.
    size_t m_nNextLane = 0;
    std::vector<std::thread> m_Threads;
};

}  // namespace server

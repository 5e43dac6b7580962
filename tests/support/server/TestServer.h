#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "data/records/player/CPlayerInfoInfoResultData.h"
#include "engine/core/Random.h"
#include "server/http/WebMessages.h"
#include "server/player/Player.h"
#include "tests/support/engine/TempFolder.h"
#include "tests/support/server/TestAccount.h"

namespace server {
class GameServer;
class HttpServer;
struct Route;
}  // namespace server

/// The real server on threads of its own in this process, on a free port and with a fresh database.
class TestServer {
public:
    using Clock = std::function<int64_t()>;

    /// Wednesday, 15 January 2025, at noon of the game day.
    static constexpr int64_t kStartTime = 1'736'910'000;

    /// Without a clock, time stands at kStartTime. One that is handed in is read from the server's threads.
    explicit TestServer(uint64_t seed = 1, Clock clock = [] { return kStartTime; });
    ~TestServer();

    /// Ends in a slash, and stays the same across restarts.
    const std::string& Url() const { return m_strUrl; }
    int Port() const { return m_nPort; }
    std::string DatabasePath() const { return m_Folder.Path() + "/server.db"; }

    int64_t Now() const { return m_Clock() + m_nSkipped; }
    /// Moves the server's time ahead of its clock.
    void Advance(int64_t seconds) { m_nSkipped += seconds; }

    /// Connections are refused until `Start`, which begins anew from the database.
    void Stop();
    void Start();
    void Restart();
    /// Restarts with this many threads to answer requests, so that a test can keep them all busy, and with as many
    /// requests let wait in the open lane, and in the pages lane, as `waitingInLane` says (0 for the server's own).
    void UseResponders(int count, size_t waitingInLane = 0);
    /// While held, a responder that takes anything but a game request waits before it draws the answer.
    void HoldPages();
    void LetPagesGo();
    /// Where a game request of this type would wait, or its answer if it needs none, as its network thread works it
    /// out.
    server::Route RouteOf(const std::string& type, const std::string& form);
    /// The requests that the responders are at work on, and those that wait for one.
    int Answering() const { return m_nAnswering; }
    size_t Waiting() const;
    /// Those of the requests at work that wait for the game's turn.
    size_t WaitingForTheTurn() const;

    /// Changes limits, maintenance, events or the table bundle, now and across restarts.
    void Configure(const std::function<void(server::Configuration&)>& change);
    /// Runs an event, from now on for a year: `percent` 200 doubles.
    void StartEvent(const std::string& effect, int percent);
    /// The next requests are carried out, but their replies are lost on the way.
    void DropReplies(int count = 1) { m_nRepliesToDrop = count; }
    /// From now on, about one game request in `oneIn` goes astray, and the sender hears nothing: a third never arrive,
    /// a third are carried out but their replies are lost, and a third arrive a few seconds late, before the next
    /// request that comes after that. `seed` chooses which, so that a run repeats. 0 ends it, and brings in what is
    /// late.
    void LoseAtRandom(int oneIn, uint64_t seed = 0);
    /// From now on, about one reply to a game request in `oneIn` is spoiled on its way back, in one of the ways of
    /// SpoiledReply.h, after the request has been carried out. `seed` chooses which and how. 0 ends it.
    void SpoilAtRandom(int oneIn, uint64_t seed = 0);
    void ExpireSessions();
    /// How many requests of this type have arrived, retries included.
    int RequestCount(const std::string& type) const;

    /// A new account of a kind from PreparedAccounts.h, such as "beginner" or "veteran".
    TestAccount Prepare(const std::string& kind);
    /// Looks at or changes what is stored, with no request.
    void Run(const std::function<void(server::World&)>& work);
    void Edit(int64_t member, const std::function<void(server::Player&)>& work);
    /// What `playerinfo` would say at this moment.
    CPlayerInfoInfoResultData StateOf(int64_t member);

private:
    enum class Mishap { None, RequestLost, ReplyLost, RequestLate };
    struct LateRequest {
        server::WebRequest request;
        int64_t due;
    };

    server::WebResponse Serve(const server::WebRequest& request);
    server::Route Sort(const server::WebRequest& request);
    Mishap NextMishap();
    void MaybeSpoil(const std::string& type, server::WebResponse& response);
    /// Carries out the late requests that are due by `time`.
    void BringInLate(int64_t time);
    void HoldPort();

    TempFolder m_Folder;
    uint64_t m_nSeed;
    Clock m_Clock;
    server::Configuration m_Config;
    std::atomic<int64_t> m_nSkipped = 0;
    std::atomic<int> m_nRepliesToDrop = 0;
    std::mutex m_MishapLock;
    int m_nMishapOneIn = 0;
    Random m_MishapRandom;
    std::vector<LateRequest> m_LateRequests;
    int m_nSpoilOneIn = 0;
    Random m_SpoilRandom;
    mutable std::mutex m_CountsLock;
    std::map<std::string, int> m_RequestCounts;
    int m_nResponders = 0;
    size_t m_nWaitingInLane = 0;
    std::atomic<int> m_nAnswering = 0;
    std::mutex m_HoldLock;
    std::condition_variable m_LetGo;
    bool m_bPagesHeld = false;
    int m_nPort = 0;
    int m_nPortHolder = -1;
    std::string m_strUrl;
    std::unique_ptr<server::GameServer> m_hGame;
    std::unique_ptr<server::HttpServer> m_hListener;
};

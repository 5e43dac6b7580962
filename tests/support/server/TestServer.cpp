/*
 * Runs a game server behind an HTTP listener inside the test's process, and stands between the two
 * to hold, lose, delay or spoil traffic. The listener passes each request to Sort, where the game
 * may answer it directly, or to Serve, where the mishaps happen. The listener's handlers and the
 * test share this state, with separate locks for held pages, mishaps and counts. Tests reach the
 * world through Run. The game has to outlive the listener, whose handlers call into it.
 */
#include "tests/support/server/TestServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <limits>

#include "data/GameDay.h"
#include "engine/core/Log.h"
#include "server/GameServer.h"
#include "server/accounts/PlayerState.h"
#include "server/accounts/SignIn.h"
#include "server/http/Form.h"
#include "server/http/HttpServer.h"
#include "tests/support/server/PreparedAccounts.h"
#include "tests/support/server/SpoiledReply.h"

using namespace server;

TestServer::TestServer(uint64_t seed, Clock clock) : m_nSeed(seed), m_Clock(std::move(clock)) {
    m_Config.m_nPasswordRounds = 1;
    m_Config.m_bRunsCalendar = false;
    // Tests, journeys and monkeys make many accounts and guess wrong on purpose, all from one address.
    SignInLimits& unlimited = m_Config.m_SignIn;
    unlimited.m_nFreeTriesPerAccount = unlimited.m_nFreeTriesPerAddress = unlimited.m_nAccountsPerHour =
        std::numeric_limits<int>::max();
    Start();
}

TestServer::~TestServer() {
    // The listener goes first, because its handlers use the game and the members of this object.
    m_hListener.reset();
    if (m_nPortHolder >= 0) close(m_nPortHolder);
}

void TestServer::Start() {
    if (m_hListener) return;
    // Assignment alone would build the new game while the old one still existed. Until this point
    // a stopped server keeps its game, so Run still works between Stop and Start.
    m_hGame.reset();
    // Each start takes the next seed: a server made with 5 runs on 5, and after a restart on 6.
    m_hGame = std::make_unique<GameServer>(
        GameServer::Options{DatabasePath(), m_nSeed++, [this] { return Now(); }, m_Config});
    HttpOptions options{.m_nResponders = m_nResponders};
    // A 0 leaves the listener's own default in force.
    if (m_nWaitingInLane > 0) options.m_nWaitingInLane = m_nWaitingInLane;
    m_hListener = std::make_unique<HttpServer>(
        m_nPort, [this](const WebRequest& request) { return Serve(request); }, options,
        [this](const WebRequest& request) { return Sort(request); });
    // Keeps the port actually taken, so that a later start asks for the same one and clients'
    // addresses still hold.
    m_nPort = m_hListener->Port();
    m_strUrl = m_hListener->Url();
}

void TestServer::Stop() {
    m_hListener.reset();
    // The holder is made at the first stop and kept until destruction, so later stops reuse it.
    if (m_nPortHolder < 0) HoldPort();
}

void TestServer::Restart() {
    Stop();
    Start();
}

void TestServer::UseResponders(int count, size_t waitingInLane) {
    m_nResponders = count;
    m_nWaitingInLane = waitingInLane;
    Restart();
}

// A socket that is bound but does not listen keeps other tests off the port, and yet lets this server return to it.
void TestServer::HoldPort() {
    m_nPortHolder = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    // Without this, connections of the old listener that linger in TIME_WAIT could make the bind
    // fail.
    setsockopt(m_nPortHolder, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(m_nPort));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::ignore = bind(m_nPortHolder, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

namespace {

// Later than a quick resend, and sooner than the first offer to send again counts down.
constexpr int64_t kLateSeconds = 3;

}  // namespace

void TestServer::HoldPages() {
    const std::lock_guard lock(m_HoldLock);
    m_bPagesHeld = true;
}

void TestServer::LetPagesGo() {
    {
        const std::lock_guard lock(m_HoldLock);
        m_bPagesHeld = false;
    }
    // Wakes every held page, since they all wait on this one condition, and does so after
    // unlocking so that they need not wait for the lock again.
    m_LetGo.notify_all();
}

size_t TestServer::Waiting() const {
    return m_hListener ? m_hListener->Waiting() : 0;
}

size_t TestServer::WaitingForTheTurn() const {
    return m_hGame ? m_hGame->WaitingForTheTurn() : 0;
}

WebResponse TestServer::Serve(const WebRequest& request) {
    ++m_nAnswering;
    // Lowers the count on every way out, including an exception. Pages being held are counted too,
    // because the count rises before the wait.
    const std::unique_ptr<std::atomic<int>, void (*)(std::atomic<int>*)> answered(
        &m_nAnswering, [](std::atomic<int>* count) { --*count; });
    if (!request.m_bPost) {
        std::unique_lock lock(m_HoldLock);
        // The condition is checked before the first wait, so pages pass straight through when
        // nothing is held.
        m_LetGo.wait(lock, [this] { return !m_bPagesHeld; });
    }
    WebResponse lost{.m_nStatus = 502, .m_strBody = "Lost on the way\n"};
    const std::string type = Form(request.m_strQuery).Get("type");
    // There is no timer for late requests: they arrive just ahead of the next request that comes
    // once they are due. One held at second 100 is due at 103.
    BringInLate(Now());
    // Only the game's requests go astray: they are what the game sends again, and a lost picture would only be
    // logged as the fault that it is.
    const Mishap mishap = request.m_bPost ? NextMishap() : Mishap::None;
    if (mishap == Mishap::RequestLost || mishap == Mishap::RequestLate) {
        Log::Info("The request {} is {} on its way to the server", type,
                  mishap == Mishap::RequestLate ? "held" : "lost");
        if (mishap == Mishap::RequestLate) {
            const std::lock_guard lock(m_MishapLock);
            m_LateRequests.push_back({request, Now() + kLateSeconds});
        }
        // The game has not seen this request, so it is not counted; a late one is counted when it
        // arrives.
        return lost;
    }

    WebResponse response = m_hGame->Serve(request);
    // Taken only after the game has answered, so that requests do not queue here for the game.
    // MaybeSpoil takes m_MishapLock while this lock is held, so no code may take the two in the
    // opposite order.
    const std::lock_guard lock(m_CountsLock);
    ++m_RequestCounts[type];
    // The game has already acted on the request and it has been counted; only the client believes
    // that it failed.
    if (mishap == Mishap::ReplyLost) {
        Log::Info("The reply to {} is lost on its way from the server", type);
        return lost;
    }
    if (request.m_bPost) MaybeSpoil(type, response);
    // A count of 2 drops the next two replies that get this far, pages included.
    if (m_nRepliesToDrop == 0) return response;
    --m_nRepliesToDrop;
    return lost;
}

Route TestServer::RouteOf(const std::string& type, const std::string& form) {
    // Asks the game directly, past this class's own Sort, so mishap settings have no effect and
    // nothing is counted.
    return m_hGame->Sort({.m_bPost = true,
                          .m_strSiteUrl = m_strUrl,
                          .m_strPath = "/protocol/",
                          .m_strQuery = "type=" + type,
                          .m_strBody = form,
                          .m_strClientAddress = "127.0.0.1"});
}

Route TestServer::Sort(const WebRequest& request) {
    {
        // While requests or replies go astray, every one goes the whole way, so that each may meet its mishap.
        const std::lock_guard lock(m_MishapLock);
        if (m_nMishapOneIn > 0 || m_nSpoilOneIn > 0 || !m_LateRequests.empty() || m_nRepliesToDrop > 0) return {};
    }
    Route route = m_hGame->Sort(request);
    if (route.m_Answer) {
        // Requests answered at this stage do not pass through Serve, so they are counted here.
        const std::lock_guard lock(m_CountsLock);
        ++m_RequestCounts[Form(request.m_strQuery).Get("type")];
    }
    return route;
}

void TestServer::LoseAtRandom(int oneIn, uint64_t seed) {
    {
        const std::lock_guard lock(m_MishapLock);
        m_nMishapOneIn = oneIn;
        m_MishapRandom.Seed(seed);
    }
    // Turning mishaps off delivers every request still held, as none is due later than this time.
    // It has to follow the block above, because BringInLate takes the same lock.
    if (oneIn == 0) BringInLate(std::numeric_limits<int64_t>::max());
}

void TestServer::SpoilAtRandom(int oneIn, uint64_t seed) {
    const std::lock_guard lock(m_MishapLock);
    m_nSpoilOneIn = oneIn;
    m_SpoilRandom.Seed(seed);
}

void TestServer::MaybeSpoil(const std::string& type, WebResponse& response) {
    const std::lock_guard lock(m_MishapLock);
    // The draw comes last, so replies that cannot be spoiled do not use up random numbers and
    // shift later choices. A setting of 1 draws 0 each time and spoils every reply with status
    // 200.
    if (m_nSpoilOneIn <= 0 || response.m_nStatus != 200 || m_SpoilRandom.Range(0, m_nSpoilOneIn) != 0) return;
    const auto way = static_cast<Spoil>(m_SpoilRandom.Range(0, kWaysToSpoil));
    Log::Info("The reply to {} is spoiled on its way from the server ({})", type, static_cast<int>(way));
    // Signs with the server's own salt, so that a reply signed again passes the client's check.
    response.m_strBody = SpoilReply(std::move(response.m_strBody), way, m_SpoilRandom, m_Config.m_strReplySalt);
}

// A game in lockstep sends one request at a time, so the same seed picks the same requests.
TestServer::Mishap TestServer::NextMishap() {
    const std::lock_guard lock(m_MishapLock);
    // A setting of 4 draws from 0 to 3, and only 0 brings a mishap.
    if (m_nMishapOneIn <= 0 || m_MishapRandom.Range(0, m_nMishapOneIn) != 0) return Mishap::None;
    // Draws 1, 2 or 3, which have to be the values of the three mishaps other than None.
    return static_cast<Mishap>(m_MishapRandom.Range(1, 4));
}

void TestServer::BringInLate(int64_t time) {
    std::vector<LateRequest> due;
    {
        const std::lock_guard lock(m_MishapLock);
        for (auto late = m_LateRequests.begin(); late != m_LateRequests.end();) {
            if (late->due > time) {
                ++late;
                continue;
            }
            // Taken off the list under the lock, so that two requests arriving together cannot
            // deliver the same late one twice.
            due.push_back(std::move(*late));
            late = m_LateRequests.erase(late);
        }
    }
    for (const LateRequest& late : due) {
        const std::string type = Form(late.request.m_strQuery).Get("type");
        Log::Info("The request {} arrives late", type);
        // Runs without the mishap lock, so other requests are not held up. The reply is discarded,
        // since the sender was told long ago that the request was lost.
        m_hGame->Serve(late.request);
        const std::lock_guard lock(m_CountsLock);
        ++m_RequestCounts[type];
    }
}

int TestServer::RequestCount(const std::string& type) const {
    const std::lock_guard lock(m_CountsLock);
    return Lookup(m_RequestCounts, type);
}

void TestServer::Configure(const std::function<void(Configuration&)>& change) {
    change(m_Config);
    // Hands over the whole of m_Config, which also stays here so that the next Start uses the same
    // settings.
    m_hGame->Configure([this](Configuration& config) { config = m_Config; });
}

void TestServer::StartEvent(const std::string& effect, int percent) {
    const auto event = MakeShared<CEventData>();
    Run([&](World& world) { event->ev_sid = ToText(world.NextSerial()); });
    event->ev_effect = effect;
    event->ev_value = ToText(percent);
    // Starts a second in the past, so that the event is already running when this returns.
    event->ev_startdate = ToText(Now() - 1);
    event->ev_enddate = ToText(Now() + 365 * GameDay::kSecondsPerDay);
    Configure([&](Configuration& config) { config.m_Events.insert(config.m_Events.begin(), event); });
}

void TestServer::ExpireSessions() {
    Run([](World& world) { world.Accounts().EndAllSessions(); });
}

TestAccount TestServer::Prepare(const std::string& kind) {
    TestAccount account{.m_strId = "", .m_strPassword = "open sesame"};
    // Creating, preparing and adding the credential happen in one turn, so no other work on the
    // world sees the player half made.
    Run([&](World& world) {
        Player& player = PreparePlayer(world, kind);
        account.m_nSerial = player.Serial();
        account.m_strId = AddGuestCredential(player, account.m_strPassword);
    });
    return account;
}

void TestServer::Run(const std::function<void(World&)>& work) {
    m_hGame->Run(work);
}

void TestServer::Edit(int64_t member, const std::function<void(Player&)>& work) {
    Run([&](World& world) { work(world.PlayerOf(member)); });
}

CPlayerInfoInfoResultData TestServer::StateOf(int64_t member) {
    CPlayerInfoInfoResultData state;
    // The description is made within the player's turn, so it shows one moment and not a mixture
    // of states.
    Edit(member, [&](Player& player) {
        player.CatchUp();
        state = DescribePlayer(player);
    });
    return state;
}

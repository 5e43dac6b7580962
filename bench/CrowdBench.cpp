// A player beside each crowd that has been seen to hurt the real server, one crowd at a time and all at once.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "app/LocalServer.h"
#include "bench/ServerLoad.h"
#include "protocol/requests/AccountRequests.h"
#include "protocol/requests/StoryRequests.h"
#include "tests/support/engine/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// How long each crowd stays, and how long after it has gone the server's memory is read again.
constexpr auto kCrowdTime = 20s;
constexpr auto kAfterCrowd = 5s;
constexpr auto kCheckPause = 50ms;
constexpr auto kSignInPause = 1s;

constexpr int kPastTheMost = 1100;  // connections, more than the server keeps open at once
constexpr int kOnTheirOwn = 6;      // the player, the neighbour, two owners, the other player and the guessers' target
constexpr int kOwners = 10;
constexpr int kDecoys = 5;
constexpr int kRegulars = 24;
constexpr int kRush = 128;
constexpr int kManyDownloaders = 256;
constexpr int kGuessers = 500;
constexpr int kShortConnectionsAMinute = 100'000;
constexpr int kSmallBuffer = 4 << 10;
constexpr int kAccountsAnAddress = 20;
// Those who guess at an owner's password, each with a made-up device token of its own, from a few addresses.
constexpr int kTokenGuessers = 32;
constexpr int kConnectionsAGuesser = 32;
constexpr int kGuessersAddresses = 8;
constexpr auto kRegistrationPause = 2s;
// Members who each keep more requests on their way at once than the game ever does, and members who each keep one.
constexpr int kPipeliners = 256;
constexpr int kPipelinesAMember = 2;
constexpr int kPipelineDepth = 4;
constexpr int kOneEach = 320;
constexpr int kMembersAThread = 64;

constexpr const char* kPassword = "0123456789ab";
constexpr const char* kTooManyTries = "IDS_ERROR_TOO_MANY_TRIES";
constexpr const char* kNeighbourAddress = "127.0.0.3";
constexpr const char* kOtherPlayerAddress = "127.0.0.2";
// Those who sign in with the right password come from an address of their own, so that all at once the guessers at
// 127.0.0.1 do not turn them away unheard.
constexpr const char* kRegularsAddress = "127.0.4.1";
constexpr const char* kRushAddress = "127.0.4.2";
constexpr const char* kRegistrarAddress = "127.0.4.3";

/// The crowds, a bit of the argument each.
enum Crowds {
    kUnreadBundles = 1 << 0,
    kSippedBundles = 1 << 1,
    kOwnerGuessers = 1 << 2,
    kGuessersAfterRestart = 1 << 3,
    kRegularSignIns = 1 << 4,
    kSignInRush = 1 << 5,
    kLongBodies = 1 << 6,
    kWrongDigests = 1 << 7,
    kOddsPages = 1 << 8,
    kTheRest = 1 << 9,
    kAllAtOnce = (1 << 10) - 1,
    kMadeUpTokens = 1 << 10,
    kPipelining = 1 << 11,
    kOneRequestEach = 1 << 12,
};

/// A reply, when the answer had one (status 200); 503 says that the server was busy, and 0 that nothing came.
template <class Request>
struct Heard {
    int m_nStatus = 0;
    Shared<Reply<typename Request::Payload>> m_Reply;
};

template <class Request>
Heard<Request> Ask(TestClient& client, const TestClient::Fields& fields) {
    const TestClient::Answer answer = client.Post(Request::kType.m_strTag, client.Encode<Request>(fields));
    if (answer.m_nStatus != 200) return {answer.m_nStatus, nullptr};
    return {answer.m_nStatus, Reply<typename Request::Payload>::Parse(TestClient::Verified(answer))};
}

/// Asks again while the server is busy, for a minute at most; throws unless the request then succeeds.
template <class Request>
typename Request::Payload OkOnceFree(TestClient& client, const TestClient::Fields& fields) {
    for (const auto end = Clock::now() + 60s; Clock::now() < end; std::this_thread::sleep_for(20ms)) {
        const Heard<Request> heard = Ask<Request>(client, fields);
        if (heard.m_nStatus == kServiceUnavailable) continue;
        if (!heard.m_Reply || !heard.m_Reply->IsSuccess()) {
            throw std::runtime_error(fmt::format("{} was refused: {} {}", Request::kType.m_strTag, heard.m_nStatus,
                                                 heard.m_Reply ? heard.m_Reply->DATA->ERROR_CODE.Str() : ""));
        }
        return *heard.m_Reply->DATA->RESULT_DATA;
    }
    throw std::runtime_error(fmt::format("{} found the server busy for a minute", Request::kType.m_strTag));
}

/// The players whom the crowds sign in as, registered once on a database that each run starts from a copy of. An
/// address makes no more than 20 accounts an hour, so they are made from several.
class Cast {
public:
    Cast() {
        const LocalServer server(Database());
        std::vector<TestAccount> made(
            static_cast<size_t>(kOnTheirOwn + kOwners + kDecoys + kRegulars + kRush + kOneEach));
        std::vector<std::string> tokens(made.size());
        std::atomic<size_t> next = 0;
        {
            // As many at once as the server derives keys, a few.
            const Crowd registrars(3, [&](const std::atomic<bool>&) {
                for (size_t guest = next++; guest < made.size(); guest = next++) {
                    TestClient registrar(server.Url(), fmt::format("127.0.9.{}", 1 + guest / kAccountsAnAddress));
                    const CRegisterInfoResultData registered = OkOnceFree<CRegisterInfo>(
                        registrar, {{"m_strExternalID", "#GUEST#"}, {"m_strPassword", kPassword}});
                    made[guest] = {.m_strId = registered.mb_id, .m_strPassword = kPassword};
                    tokens[guest] = registered.DEVICE_TOKEN;
                }
            });
        }
        auto taken = made.begin();
        const auto take = [&](int count) {
            const auto from = taken;
            taken += count;
            return std::vector<TestAccount>(from, taken);
        };
        m_Player = take(1)[0];
        m_Neighbour = take(1)[0];
        m_Owner = take(1)[0];
        m_TokenOwner = take(1)[0];
        m_OtherPlayer = take(1)[0];
        m_Target = take(1)[0];
        m_Owners = take(kOwners);
        m_Decoys = take(kDecoys);
        m_Regulars = take(kRegulars);
        m_Rush = take(kRush);
        const auto members = taken - made.begin();
        m_Members = take(kOneEach);
        m_MemberTokens.assign(tokens.begin() + members, tokens.end());
    }

    std::string Database() const { return m_Folder.Path() + "/server.db"; }

    TestAccount m_Player, m_Neighbour, m_Owner, m_TokenOwner, m_OtherPlayer, m_Target;
    std::vector<TestAccount> m_Owners, m_Decoys, m_Regulars, m_Rush;
    /// Those who keep requests on their way, and the device tokens that their registrations gave them.
    std::vector<TestAccount> m_Members;
    std::vector<std::string> m_MemberTokens;

private:
    TempFolder m_Folder;
};

const Cast& TheCast() {
    static const Cast cast;
    return cast;
}

/// The real server as a child, on a copy of the cast's database, with the player signed in, and the crowds beside it.
/// Each crowd is made ready first, then all set out at once and stay for kCrowdTime.
class Siege {
public:
    Siege() {
        // The server cuts the crowds' connections off under them, and a write to one must not end the program.
        signal(SIGPIPE, SIG_IGN);
        // Each connection takes a descriptor.
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);

        for (const auto& file :
             std::filesystem::directory_iterator(std::filesystem::path(TheCast().Database()).parent_path())) {
            std::filesystem::copy_file(file.path(), std::filesystem::path(m_Folder.Path()) / file.path().filename());
        }
        Start();
        TestClient player(Url());
        m_Player = *OkOnceFree<CLoginInfo>(player, SignInFields(TheCast().m_Player.m_strId, kPassword)).MEMBER_DATA;
    }

    /// Starts the server again on the same database, so that it forgets all that it keeps in memory.
    void Restart() {
        m_hServer.reset();
        Start();
    }

    const std::string& Url() const { return m_hServer->Url(); }
    int Port() const { return PortOf(Url()); }
    pid_t Process() const { return m_hServer->ProcessId(); }
    /// A client with the player's session.
    TestClient Player() const {
        TestClient player(Url());
        player.Adopt(m_Player);
        return player;
    }

    /// A count that is reported at the end by its name.
    std::atomic<int>& Count(const std::string& name) { return m_Counts[name]; }
    void Add(int people, Crowd::Work work) { m_Ready.emplace_back(people, std::move(work)); }

    void Go() {
        m_End = Clock::now() + kCrowdTime;
        for (const auto& [people, work] : m_Ready) m_Crowds.push_back(std::make_unique<Crowd>(people, work));
    }
    Clock::time_point End() const { return m_End; }
    /// Tells them all to stop first, so that none goes on while another is waited for.
    void Disperse() {
        for (const std::unique_ptr<Crowd>& crowd : m_Crowds) crowd->Stop();
        m_Crowds.clear();
    }

    void Report(benchmark::State& state) const {
        for (const auto& [name, count] : m_Counts) state.counters[name] = count.load();
    }

private:
    void Start() { m_hServer = std::make_unique<LocalServer>(m_Folder.Path() + "/server.db"); }

    TempFolder m_Folder;
    std::unique_ptr<LocalServer> m_hServer;
    CMemberData m_Player;
    std::map<std::string, std::atomic<int>> m_Counts;
    std::vector<std::pair<int, Crowd::Work>> m_Ready;
    Clock::time_point m_End;
    std::vector<std::unique_ptr<Crowd>> m_Crowds;
};

enum class Outcome { In, TooManyTries, Refused, Busy, Unanswered };

/// What came of a sign-in, and when the server said to wait, for how many seconds.
struct SignIn {
    Outcome m_Outcome = Outcome::Unanswered;
    int m_nWait = 0;
};

SignIn TrySignIn(const std::string& url, const std::string& from, const TestClient::Fields& fields) {
    TestClient client(url, from);
    const Heard<CLoginInfo> heard = Ask<CLoginInfo>(client, fields);
    if (!heard.m_Reply) return {heard.m_nStatus == kServiceUnavailable ? Outcome::Busy : Outcome::Unanswered};
    if (heard.m_Reply->IsSuccess()) return {Outcome::In};
    if (heard.m_Reply->DATA->ERROR_CODE.Str() != kTooManyTries) return {Outcome::Refused};
    const std::string said = heard.m_Reply->DATA->ERROR_DESC.Str();
    const size_t digits = said.find_first_of("0123456789");
    return {Outcome::TooManyTries, digits == std::string::npos ? 1 : std::stoi(said.substr(digits))};
}

/// Counts what came of the sign-ins of one kind of player: `who_in`, `who_refused` (told to wait), `who_503` and
/// `who_tries`.
class SignIns {
public:
    SignIns(Siege& siege, const std::string& who)
        : m_nTries(siege.Count(who + "_tries")),
          m_nIn(siege.Count(who + "_in")),
          m_nRefused(siege.Count(who + "_refused")),
          m_nBusy(siege.Count(who + "_503")) {}

    void Note(Outcome outcome) const {
        ++m_nTries;
        if (outcome == Outcome::In) ++m_nIn;
        if (outcome == Outcome::TooManyTries) ++m_nRefused;
        if (outcome == Outcome::Busy) ++m_nBusy;
    }

private:
    std::atomic<int>& m_nTries;
    std::atomic<int>& m_nIn;
    std::atomic<int>& m_nRefused;
    std::atomic<int>& m_nBusy;
};

/// A player of this machine who signs in as the game does: once, and later again as the same device, with the token
/// that the first sign-in gave it.
class Owner {
public:
    Owner(const std::string& url, TestAccount account, std::string from = "")
        : m_Account(std::move(account)), m_strFrom(std::move(from)) {
        TestClient client(url, m_strFrom);
        m_Welcome = OkOnceFree<CLoginInfo>(client, SignInFields(m_Account.m_strId, m_Account.m_strPassword));
    }

    Outcome Return(const std::string& url) const {
        TestClient::Fields fields = SignInFields(m_Account.m_strId, m_Account.m_strPassword);
        fields.emplace_back("m_strDeviceToken", m_Welcome.DEVICE_TOKEN);
        return TrySignIn(url, m_strFrom, fields).m_Outcome;
    }

private:
    TestAccount m_Account;
    std::string m_strFrom;
    CLoginInfoResultData m_Welcome;
};

/// Signs `owner` in again each kSignInPause until `over`.
void ReturnEachSecond(const Siege& siege, const Owner& owner, const SignIns& signIns, const std::atomic<bool>& over) {
    while (Rest(over, kSignInPause)) signIns.Note(owner.Return(siege.Url()));
}

/// Names the account to guess at next, and the address to guess from.
using NextGuess = std::function<std::pair<std::string, std::string>()>;

/// Guesses wrong once, and says how long to wait before the next guess: not at all once one was heard, and when the
/// server says to wait (`waits` counts those), until just before it runs out, as it is named in whole seconds, and
/// then a little at a time, so as to be heard as soon as it is over. A refused guess costs the guesser nothing.
std::chrono::milliseconds GuessOnce(const Siege& siege, const NextGuess& next, std::atomic<int>& waits) {
    const auto [account, from] = next();
    const SignIn guess = TrySignIn(siege.Url(), from, SignInFields(account, "not it"));
    if (guess.m_Outcome == Outcome::Refused) return 0ms;
    if (guess.m_Outcome == Outcome::TooManyTries) ++waits;
    return std::max<std::chrono::milliseconds>(std::chrono::seconds(guess.m_nWait - 1), 50ms);
}

/// Owners who have signed in from here before, each signing in again every second as the same device, and a guesser
/// at their accounts or others' who guesses straight away until the server says to wait, before the crowds set out,
/// and then whenever the wait runs out.
void GuessBeside(Siege& siege, const std::vector<Owner>& owners, const std::string& who, const NextGuess& next) {
    std::atomic<int>& waits = siege.Count(who + "_guesser_waits");
    std::chrono::milliseconds pause = 0ms;
    for (int guess = 0; guess < 100 && waits == 0; ++guess) {
        pause = GuessOnce(siege, next, waits);
        if (waits == 0) std::this_thread::sleep_for(pause);
    }
    siege.Add(1, [&siege, next, &waits, pause](const std::atomic<bool>& over) mutable {
        while (Rest(over, pause)) pause = GuessOnce(siege, next, waits);
    });
    const SignIns signIns(siege, who);
    for (const Owner& owner : owners) {
        siege.Add(1, [&siege, owner, signIns](const std::atomic<bool>& over) {
            ReturnEachSecond(siege, owner, signIns, over);
        });
    }
}

/// One wrong guess at the owner's account from 127.0.0.1, where the owner has signed in, and then one from a new
/// loopback address each time.
void GuessAtOwner(Siege& siege) {
    const Owner owner(siege.Url(), TheCast().m_Owner);
    auto guesses = std::make_shared<int>(0);
    GuessBeside(siege, {owner}, "owner", [guesses] {
        const int guess = (*guesses)++;
        const std::string from = guess == 0 ? "127.0.0.1" : fmt::format("127.2.{}.{}", guess / 250, 1 + guess % 250);
        return std::pair{TheCast().m_Owner.m_strId, from};
    });
}

/// Ten owners sign in once from 127.0.0.1, the server restarts, and then from 127.0.0.1 come wrong guesses at other
/// accounts, straight away until the address must wait and then whenever the wait runs out.
void GuessAtOthersAfterRestart(Siege& siege) {
    std::vector<Owner> owners;
    for (const TestAccount& account : TheCast().m_Owners) owners.emplace_back(siege.Url(), account);
    siege.Restart();
    auto guesses = std::make_shared<size_t>(0);
    GuessBeside(siege, owners, "owners", [guesses] {
        return std::pair{TheCast().m_Decoys[(*guesses)++ % kDecoys].m_strId, std::string("127.0.0.1")};
    });
}

/// Connections of a kind, `Connections` or `Askers`, kept by one thread; `counter` counts those that the server was
/// done with.
template <class Kept, class... Settings>
void AddKept(Siege& siege, const std::string& counter, Settings... settings) {
    std::atomic<int>& ended = siege.Count(counter);
    siege.Add(1, [&siege, &ended, settings...](const std::atomic<bool>& over) {
        Kept kept(siege.Port(), settings...);
        kept.Keep(over);
        ended += kept.Ended();
    });
}

/// 1100 connections that ask for the table bundle and leave it unread behind a buffer of 4 KiB, or read a byte of it
/// each second, each opened again as soon as it is cut off (`hoarders_cut`, `sippers_cut`).
void HoardBundles(Siege& siege, size_t sip, const std::string& counter) {
    AddKept<Askers>(siege, counter, kPastTheMost,
                    Askers::Manner{.m_strRequest = Request(siege.Port(), fmt::format("GET /{}", kBundle)),
                                   .m_nSip = sip,
                                   .m_nReceiveBuffer = kSmallBuffer,
                                   .m_Round = sip > 0 ? 1000ms : 10ms});
}

void LeaveBundlesUnread(Siege& siege) {
    HoardBundles(siege, 0, "hoarders_cut");
}

void SipBundles(Siege& siege) {
    HoardBundles(siege, 1, "sippers_cut");
}

/// A player at another loopback address whose server check comes every half second (`neighbour_tries`, `_503`).
void CheckFromNextDoor(Siege& siege) {
    TestClient neighbour(siege.Url(), kNeighbourAddress);
    neighbour.Adopt(
        *OkOnceFree<CLoginInfo>(neighbour, SignInFields(TheCast().m_Neighbour.m_strId, kPassword)).MEMBER_DATA);
    neighbour.KeepConnection();
    std::atomic<int>& tries = siege.Count("neighbour_tries");
    std::atomic<int>& busy = siege.Count("neighbour_503");
    siege.Add(1, [neighbour, &tries, &busy](const std::atomic<bool>& over) mutable {
        while (Rest(over, 500ms)) {
            ++tries;
            if (neighbour.Post("checkserverdata", neighbour.Encode<CCheckServerDataInfo>()).m_nStatus ==
                kServiceUnavailable) {
                ++busy;
            }
        }
    });
}

/// 24 threads that sign in to their own accounts with the right password alone as fast as the server answers, and
/// another player of this machine who signs in each second from 127.0.0.2, as the game does (`other_...`).
void SignInOverAndOver(Siege& siege) {
    const SignIns regulars(siege, "regulars");
    for (const TestAccount& account : TheCast().m_Regulars) {
        siege.Add(1, [&siege, account, regulars](const std::atomic<bool>& over) {
            while (!over) {
                regulars.Note(
                    TrySignIn(siege.Url(), kRegularsAddress, SignInFields(account.m_strId, kPassword)).m_Outcome);
            }
        });
    }
    const Owner other(siege.Url(), TheCast().m_OtherPlayer, kOtherPlayerAddress);
    const SignIns signIns(siege, "other");
    siege.Add(
        1, [&siege, other, signIns](const std::atomic<bool>& over) { ReturnEachSecond(siege, other, signIns, over); });
}

/// 128 players who sign in at once with the password alone, as on devices that have not signed in before, and when
/// the server is busy try again as the game does: after a countdown of 5 s, then 10, and so on up to a minute, and a
/// random while up to half the countdown again (`rush_first_try`, and `rush_in` by the crowd's end).
void RushToSignIn(Siege& siege) {
    std::atomic<int>& first = siege.Count("rush_first_try");
    std::atomic<int>& in = siege.Count("rush_in");
    uint32_t seed = 0;
    for (const TestAccount& account : TheCast().m_Rush) {
        siege.Add(1, [&siege, account, &first, &in, seed = ++seed](const std::atomic<bool>& over) {
            const auto attempt = [&] {
                return TrySignIn(siege.Url(), kRushAddress, SignInFields(account.m_strId, kPassword)).m_Outcome ==
                       Outcome::In;
            };
            if (attempt()) {
                ++first;
                ++in;
                return;
            }
            std::mt19937 dice(seed);
            for (int retry = 1;; ++retry) {
                const std::chrono::milliseconds countdown = std::min(5s * retry, std::chrono::seconds(60));
                const auto spread = std::chrono::milliseconds(
                    static_cast<int64_t>(std::uniform_real_distribution<double>(0, 0.5)(dice) * countdown.count()));
                if (!Rest(over, countdown + spread)) return;
                if (attempt()) {
                    ++in;
                    return;
                }
            }
        });
    }
}

/// 1000 connections that each send 1 MiB of a body declared a byte longer, again as soon as the server cuts them off.
void SendLongBodiesOverAndOver(Siege& siege) {
    siege.Add(1, [&siege](const std::atomic<bool>& over) {
        while (!over && Clock::now() < siege.End()) {
            SendLongBodies(siege.Port(), kManyConnections, std::min(siege.End(), Clock::now() + 6s));
        }
    });
}

/// 1100 connections that each send a request and read its answer, and then again on a new connection, as fast as the
/// server answers.
void AskOverAndOver(Siege& siege, const std::string& request, const std::string& counter) {
    AddKept<Askers>(siege, counter, kPastTheMost,
                    Askers::Manner{.m_strRequest = request, .m_nSip = 16 << 10, .m_Round = 1ms});
}

/// The player's own server check with its digest spoiled.
void PostWrongDigests(Siege& siege) {
    std::string form = siege.Player().Encode<CCheckServerDataInfo>();
    const size_t hash = form.find("m_strHash=") + std::string_view("m_strHash=").size();
    form[hash] = form[hash] == '0' ? '1' : '0';
    AskOverAndOver(siege, Request(siege.Port(), "POST /protocol/?type=checkserverdata", form),
                   "wrong_digests_answered");
}

void FetchOdds(Siege& siege) {
    AskOverAndOver(siege, Request(siege.Port(), "GET /gateway.dev?page=heroratio"), "odds_answered");
}

/// What else came all at once: 1000 silent connections, 1000 that send a byte a second, 64 and then 256 more clients
/// that download the bundle over and over, 500 threads that guess a password, and 100,000 short connections a minute.
void GatherTheRest(Siege& siege) {
    const std::string check = Request(siege.Port(), "POST /protocol/?type=checkserverdata");
    AddKept<Connections>(siege, "silent_cut", kManyConnections, check, 0ms);
    AddKept<Connections>(siege, "trickling_cut", kManyConnections, check, 1000ms);
    std::atomic<int>& downloads = siege.Count("downloads");
    siege.Add(kDownloaders + kManyDownloaders,
              [&siege, &downloads](const std::atomic<bool>& over) { Download(siege.Url(), kBundle, downloads, over); });
    std::atomic<int>& guesses = siege.Count("guesses");
    siege.Add(kGuessers, [&siege, &guesses](const std::atomic<bool>& over) {
        GuessWrong(siege.Url(), TheCast().m_Target.m_strId, guesses, over);
    });
    std::atomic<int>& opened = siege.Count("short_connections");
    siege.Add(1, [&siege, &opened](const std::atomic<bool>& over) {
        const auto start = Clock::now();
        for (int64_t made = 0; !over; ++made) {
            while (!over && Clock::now() < start + made * 60'000'000us / kShortConnectionsAMinute) {
                std::this_thread::sleep_for(1ms);
            }
            try {
                const SlowClient connection(siege.Port(), "");
                ++opened;
            } catch (const std::runtime_error&) {
            }
        }
    });
}

/// 32 guessers at an owner's password, from 8 loopback addresses, each with 32 connections that send it over and over,
/// as soon as the server is done with each, and each guesser with a made-up device token of its own
/// (`token_guesses_answered`). Beside them the owner signs in each second as the game does, with the device's real
/// token (`token_owner_...`), a player registers every 2 s (`registrations_...`) and a game asks for the configuration
/// each second (`config_...`).
void GuessWithMadeUpTokens(Siege& siege) {
    std::mt19937 dice(kTokenGuessers);
    for (int guesser = 0; guesser < kTokenGuessers; ++guesser) {
        std::string token;
        while (token.size() < 64) token += "0123456789abcdef"[dice() % 16];
        TestClient::Fields fields = SignInFields(TheCast().m_TokenOwner.m_strId, "not it");
        fields.emplace_back("m_strDeviceToken", token);
        const std::string form = TestClient(siege.Url()).Encode<CLoginInfo>(fields);
        AddKept<Askers>(siege, "token_guesses_answered", kConnectionsAGuesser,
                        Askers::Manner{.m_strRequest = Request(siege.Port(), "POST /protocol/?type=login", form),
                                       .m_nSip = 16 << 10,
                                       .m_Round = 1ms,
                                       .m_strFrom = fmt::format("127.0.6.{}", 1 + guesser % kGuessersAddresses)});
    }
    const Owner owner(siege.Url(), TheCast().m_TokenOwner);
    const SignIns signIns(siege, "token_owner");
    siege.Add(
        1, [&siege, owner, signIns](const std::atomic<bool>& over) { ReturnEachSecond(siege, owner, signIns, over); });
    std::atomic<int>& registrations = siege.Count("registrations_tries");
    std::atomic<int>& registered = siege.Count("registrations_in");
    std::atomic<int>& registrationsBusy = siege.Count("registrations_503");
    siege.Add(1, [&siege, &registrations, &registered, &registrationsBusy](const std::atomic<bool>& over) {
        while (Rest(over, kRegistrationPause)) {
            TestClient registrar(siege.Url(), kRegistrarAddress);
            const Heard<CRegisterInfo> heard =
                Ask<CRegisterInfo>(registrar, {{"m_strExternalID", "#GUEST#"}, {"m_strPassword", kPassword}});
            ++registrations;
            registered += heard.m_Reply && heard.m_Reply->IsSuccess();
            registrationsBusy += heard.m_nStatus == kServiceUnavailable;
        }
    });
    std::atomic<int>& configs = siege.Count("config_tries");
    std::atomic<int>& configsBusy = siege.Count("config_503");
    siege.Add(1, [&siege, &configs, &configsBusy](const std::atomic<bool>& over) {
        while (Rest(over, kSignInPause)) {
            TestClient game(siege.Url());
            ++configs;
            configsBusy += Ask<CConfigInfo>(game, {}).m_nStatus == kServiceUnavailable;
        }
    });
}

/// The first `count` of the cast's members, signed in with their devices' tokens, each with `connections` that keep
/// `depth` server checks on their way, as fast as the server answers (`members_answered`, `members_503`,
/// `members_closed`).
void KeepChecksOnTheirWay(Siege& siege, int count, int connections, int depth) {
    std::vector<TestClient> members;
    for (int member = 0; member < count; ++member) {
        const TestAccount& account = TheCast().m_Members[static_cast<size_t>(member)];
        TestClient::Fields fields = SignInFields(account.m_strId, account.m_strPassword);
        fields.emplace_back("m_strDeviceToken", TheCast().m_MemberTokens[static_cast<size_t>(member)]);
        TestClient client(siege.Url());
        client.Adopt(*OkOnceFree<CLoginInfo>(client, fields).MEMBER_DATA);
        members.push_back(std::move(client));
    }
    std::atomic<int>& answered = siege.Count("members_answered");
    std::atomic<int>& busy = siege.Count("members_503");
    std::atomic<int>& closed = siege.Count("members_closed");
    for (size_t from = 0; from < members.size(); from += kMembersAThread) {
        std::vector<TestClient> share(
            members.begin() + static_cast<ptrdiff_t>(from),
            members.begin() + static_cast<ptrdiff_t>(std::min(members.size(), from + kMembersAThread)));
        siege.Add(1, [&siege, share, connections, depth, &answered, &busy, &closed](const std::atomic<bool>& over) {
            Pipelines pipelines(siege.Port(), share, connections, depth,
                                [](TestClient& member) { return member.Encode<CCheckServerDataInfo>(); });
            pipelines.Keep(over);
            answered += pipelines.Answered();
            busy += pipelines.Busy();
            closed += pipelines.Ended();
        });
    }
}

/// 256 members with four checks on their way on each of two connections, which the server keeps open for them.
void PipelineChecks(Siege& siege) {
    KeepChecksOnTheirWay(siege, kPipeliners, kPipelinesAMember, kPipelineDepth);
}

/// 320 members with one check each on its way, the next sent as soon as the last is answered.
void CheckOneAtATime(Siege& siege) {
    KeepChecksOnTheirWay(siege, kOneEach, 1, 1);
}

struct Gathering {
    int m_nCrowds;
    void (*m_Gather)(Siege&);
};

// The others are made ready after the restart, on the server they will meet, but for the owner whom a guesser keeps
// out, who then has signed in before it.
constexpr Gathering kGatherings[] = {
    {kOwnerGuessers, &GuessAtOwner},
    {kGuessersAfterRestart, &GuessAtOthersAfterRestart},
    {kUnreadBundles, &LeaveBundlesUnread},
    {kSippedBundles, &SipBundles},
    {kUnreadBundles | kSippedBundles, &CheckFromNextDoor},
    {kRegularSignIns, &SignInOverAndOver},
    {kSignInRush, &RushToSignIn},
    {kLongBodies, &SendLongBodiesOverAndOver},
    {kWrongDigests, &PostWrongDigests},
    {kOddsPages, &FetchOdds},
    {kTheRest, &GatherTheRest},
    {kMadeUpTokens, &GuessWithMadeUpTokens},
    {kPipelining, &PipelineChecks},
    {kOneRequestEach, &CheckOneAtATime},
};

/// A player's server check every 50 ms from outside the real server, for kCrowdTime beside the argument's crowds:
/// 1100 connections that leave the bundle unread; the same reading a byte a second; a guesser at an owner's account;
/// after a restart, a guesser at other accounts from the owners' address; 24 threads signing in with the right
/// password; 128 players signing in at once; 1000 long bodies; 1100 connections posting a wrong digest; 1100 fetching
/// the summon odds; all of those and more at once; 32 guessers with made-up device tokens; 256 members who keep eight
/// checks each on their way; 320 who keep one each. With what the server holds kAfterCrowd after the crowd has gone
/// (`after_mib`), and its peak from its start until then (`peak_mib`). The goals: `p99_ms` under 50 beside each alone
/// and under 100 all at once, no `busy_503`, `peak_mib` under 256 and `after_mib` under 96.
void ServerBesideCrowds(benchmark::State& state) {
    const int crowds = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Siege siege;
        for (const Gathering& gathering : kGatherings) {
            if (crowds & gathering.m_nCrowds) gathering.m_Gather(siege);
        }
        TestClient player = siege.Player();
        player.KeepConnection();
        {
            Timings timings(state);
            siege.Go();
            while (Clock::now() < siege.End()) {
                timings.TimeCheck(player);
                std::this_thread::sleep_for(kCheckPause);
            }
            siege.Disperse();
        }
        // What the crowd sent may still be read after it has gone, so the peak is read last.
        std::this_thread::sleep_for(kAfterCrowd);
        state.counters["after_mib"] = static_cast<double>(Mebibytes(siege.Process(), "VmRSS:"));
        state.counters["peak_mib"] = static_cast<double>(Mebibytes(siege.Process(), "VmHWM:"));
        siege.Report(state);
    }
}
BENCHMARK(ServerBesideCrowds)
    ->Arg(kUnreadBundles)
    ->Arg(kSippedBundles)
    ->Arg(kOwnerGuessers)
    ->Arg(kGuessersAfterRestart)
    ->Arg(kRegularSignIns)
    ->Arg(kSignInRush)
    ->Arg(kLongBodies)
    ->Arg(kWrongDigests)
    ->Arg(kOddsPages)
    ->Arg(kAllAtOnce)
    ->Arg(kMadeUpTokens)
    ->Arg(kPipelining)
    ->Arg(kOneRequestEach)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

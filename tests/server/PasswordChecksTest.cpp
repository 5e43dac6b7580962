#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "server/accounts/NewPlayer.h"
#include "server/storage/Secrets.h"
#include "tests/support/server/ServerTest.h"

using namespace server;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kGuestLogin = 4;
constexpr auto kKeyTime = 250ms;

/// As many rounds as take about kKeyTime to derive on this machine.
int RoundsForKeyTime() {
    constexpr int kTrial = 50'000;
    Stretch("password", "salt", 1);
    const auto start = Clock::now();
    Stretch("password", "salt", kTrial);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return std::max(kTrial, static_cast<int>(kTrial * std::chrono::duration<double>(kKeyTime).count() / seconds));
}

template <class Work>
Clock::duration TimeOf(const Work& work) {
    const auto start = Clock::now();
    work();
    return Clock::now() - start;
}

TestClient::Fields Login(const TestAccount& account, const std::string& password) {
    return {{"m_strMemberID", account.m_strId}, {"m_strPassword", password}, {"m_nLoginType", kGuestLogin}};
}

Clock::duration Median(std::vector<Clock::duration> times) {
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    return times[times.size() / 2];
}

/// The game's real cost of a password, or near it, where a slip in who waits for it shows.
class PasswordChecksTest : public ServerTest {
protected:
    PasswordChecksTest() : m_nRounds(RoundsForKeyTime()) {
        m_Server.Configure([this](Configuration& config) { config.m_nPasswordRounds = m_nRounds; });
    }

    /// Accounts with the password "pw", made with no request, so that none of them has had a key yet.
    std::vector<TestAccount> StoredAccounts(const std::string& prefix, int count) {
        std::vector<TestAccount> accounts;
        m_Server.Run([&](World& world) {
            const std::string stored = HashPassword("pw", m_nRounds);
            for (int account = 0; account < count; ++account) {
                accounts.push_back({.m_strId = prefix + " " + ToText(account), .m_strPassword = "pw"});
                world.Accounts().AddCredential("rollcall", accounts.back().m_strId,
                                               {CreatePlayer(world).Serial(), stored});
            }
        });
        return accounts;
    }

    /// Posts every sign-in at once, each from a thread of its own, and counts those that did not get in.
    int RefusedOfAllAtOnce(const std::vector<std::string>& forms) {
        std::atomic<int> refused = 0;
        std::vector<std::thread> players;
        for (const std::string& form : forms) {
            players.emplace_back([&] {
                if (m_Stranger.Post(CLoginInfo::kType.m_strTag, form).m_nStatus != 200) ++refused;
            });
        }
        for (std::thread& player : players) player.join();
        return refused;
    }

    int m_nRounds;
    TestClient m_Stranger{m_Server.Url()};
};

/// Players who sign in to their own accounts with their passwords, over and over with no pause, from 127.0.0.1, and
/// keep the keys and the line full.
class SigningInOverAndOver {
public:
    static constexpr int kPlayers = 24;

    SigningInOverAndOver(const std::string& url, const std::vector<TestAccount>& accounts) {
        for (const TestAccount& account : accounts) {
            m_Players.emplace_back([this, url, account] {
                TestClient own(url);
                const auto form = [&] { return own.Encode<CLoginInfo>(Login(account, account.m_strPassword)); };
                while (!m_bDone) m_nSignedIn += own.Post(CLoginInfo::kType.m_strTag, form()).m_nStatus == 200;
            });
        }
    }
    ~SigningInOverAndOver() {
        m_bDone = true;
        for (std::thread& player : m_Players) player.join();
    }

    /// Until each of them has had a key, some rank with whoever had none.
    void WaitUntilEachSignedInTwice() const {
        const auto giveUp = Clock::now() + 60s;
        while (m_nSignedIn < 2 * std::ssize(m_Players) && Clock::now() < giveUp) std::this_thread::sleep_for(10ms);
    }

private:
    std::atomic<bool> m_bDone = false;
    std::atomic<int> m_nSignedIn = 0;
    std::vector<std::thread> m_Players;
};

// One stranger guesses at another's password and one registers, while a player plays on about as quickly as alone.
TEST_F(PasswordChecksTest, OtherPlayersGoOnWhilePasswordsAreChecked) {
    const TestAccount target = m_Stranger.RegisterGuest();
    std::vector<Clock::duration> alone;
    for (int request = 0; request < 9; ++request) alone.push_back(TimeOf([&] { m_Client.PlayerInfo(); }));
    std::atomic<int> busy = 2;
    std::thread guessing([&] {
        TestClient guesser(m_Server.Url());
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_EQ(guesser.Error<CLoginInfo>(Login(target, "letmein")), "IDS_ERROR_LOGIN_REFUSED");
        }
        --busy;
    });
    std::thread registering([&] {
        TestClient newcomer(m_Server.Url());
        for (int attempt = 0; attempt < 3; ++attempt) {
            newcomer.Ok<CRegisterInfo>({{"m_strExternalID", "#GUEST#"}, {"m_strPassword", "new pw"}});
        }
        --busy;
    });
    std::vector<Clock::duration> waits;
    while (busy > 0) waits.push_back(TimeOf([&] { m_Client.PlayerInfo(); }));
    guessing.join();
    registering.join();

    ASSERT_GE(waits.size(), 3);
    EXPECT_LT(Median(waits), Median(alone) + kKeyTime / 3);
    m_Stranger.SignIn(target);
}

// A crowd of strangers that sign in with wrong passwords all at once, far more than there are threads to answer
// with, leaves a player's request to be answered at once: only a few keys are derived at a time, and a sign-in past
// them is told to come back later.
TEST_F(PasswordChecksTest, ACrowdOfSignInsHoldsUpNobodyElse) {
    constexpr int kCrowd = 160;
    const TestAccount target = m_Stranger.RegisterGuest();
    std::vector<std::string> guesses;
    for (int guess = 0; guess < kCrowd; ++guess) guesses.push_back(m_Stranger.Encode<CLoginInfo>(Login(target, "no")));
    std::atomic<int> refused = 0;
    std::vector<std::thread> crowd;
    for (const std::string& guess : guesses) {
        crowd.emplace_back([&] {
            const TestClient::Answer answer = m_Stranger.Post(CLoginInfo::kType.m_strTag, guess);
            if (answer.m_nStatus == 503) ++refused;
        });
    }
    std::this_thread::sleep_for(kKeyTime / 2);
    Clock::duration longest{};
    for (int request = 0; request < 5; ++request) longest = std::max(longest, TimeOf([&] { m_Client.PlayerInfo(); }));
    for (std::thread& stranger : crowd) stranger.join();

    EXPECT_LT(longest, 1s);
    EXPECT_GT(refused, 0);
    // The owner still signs in once the crowd has gone.
    m_Stranger.SignIn(target);
}

// A crowd that signs in with the right passwords all at once, a few times as many as the keys derived at a time, waits
// its turn and gets in, where it used to be told to come back.
TEST_F(PasswordChecksTest, AnHonestCrowdWaitsItsTurnAtTheKeys) {
    const int crowd = 3 * static_cast<int>(std::max(2u, std::thread::hardware_concurrency() / 4));
    std::vector<std::string> forms;
    for (int player = 0; player < crowd; ++player) {
        TestClient client(m_Server.Url());
        forms.push_back(client.Encode<CLoginInfo>(Login(client.RegisterGuest(), "0123456789ab")));
    }
    EXPECT_EQ(RefusedOfAllAtOnce(forms), 0);
}

// A device that brings its token needs no key: however many sign in with passwords, and however many come back at
// once after a restart, it gets in at once.
TEST_F(PasswordChecksTest, ADeviceWithItsTokenNeedsNoKey) {
    constexpr int kCrowd = 128;
    constexpr int kQuickRounds = 1000;
    m_Server.Configure([](Configuration& config) { config.m_nPasswordRounds = kQuickRounds; });
    std::vector<std::string> forms;
    for (int player = 0; player < kCrowd; ++player) {
        TestClient client(m_Server.Url());
        const TestAccount account = client.RegisterGuest();
        TestClient::Fields login = Login(account, account.m_strPassword);
        login.emplace_back("m_strDeviceToken", client.Ok<CLoginInfo>(login).DEVICE_TOKEN);
        forms.push_back(client.Encode<CLoginInfo>(login));
    }
    m_Server.Configure([this](Configuration& config) { config.m_nPasswordRounds = m_nRounds; });
    m_Server.Restart();
    const int64_t stretches = StretchesSoFar();
    EXPECT_EQ(RefusedOfAllAtOnce(forms), 0);
    EXPECT_EQ(StretchesSoFar(), stretches);

    // Players who sign in with their passwords, over and over, fill the keys, and the device still gets in each time.
    TestClient owner(m_Server.Url(), "127.0.0.2");
    const TestAccount account = owner.RegisterGuest();
    TestClient::Fields login = Login(account, account.m_strPassword);
    login.emplace_back("m_strDeviceToken", owner.Ok<CLoginInfo>(login).DEVICE_TOKEN);
    int kept = 0;
    {
        const SigningInOverAndOver crowd(m_Server.Url(), StoredAccounts("hammer", SigningInOverAndOver::kPlayers));
        std::this_thread::sleep_for(2 * kKeyTime);
        for (int attempt = 0; attempt < 18; ++attempt) {
            kept += owner.Post(CLoginInfo::kType.m_strTag, owner.Encode<CLoginInfo>(login)).m_nStatus != 200;
        }
    }
    EXPECT_EQ(kept, 0);
}

// While players sign in to their own accounts with their passwords over and over, a sign-in to another account with
// its password alone, as on a new device, and a registration from another address each go ahead of them in line and
// get in, where they used to be told to come back as long as the crowd went on.
TEST_F(PasswordChecksTest, ACrowdThatKeepsSigningInLetsAnotherAccountIn) {
    const std::vector<TestAccount> others = StoredAccounts("other", 3);
    std::vector<int> statuses;
    {
        const SigningInOverAndOver crowd(m_Server.Url(), StoredAccounts("hammer", SigningInOverAndOver::kPlayers));
        crowd.WaitUntilEachSignedInTwice();
        for (const TestAccount& other : others) {
            TestClient newcomer(m_Server.Url(), "127.0.0.2");
            statuses.push_back(
                newcomer
                    .Post(CLoginInfo::kType.m_strTag, newcomer.Encode<CLoginInfo>(Login(other, other.m_strPassword)))
                    .m_nStatus);
        }
        for (const char* from : {"127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
            TestClient newcomer(m_Server.Url(), from);
            const TestClient::Fields registration = {{"m_strExternalID", "#GUEST#"}, {"m_strPassword", "new pw"}};
            statuses.push_back(
                newcomer.Post(CRegisterInfo::kType.m_strTag, newcomer.Encode<CRegisterInfo>(registration)).m_nStatus);
        }
    }
    EXPECT_THAT(statuses, testing::Each(200));
}

// A registration's one key makes its credential, which reads as a stored password always has.
TEST_F(PasswordChecksTest, ARegistrationDerivesOneKeyAndKeepsTheStoredForm) {
    TestAccount account{.m_strPassword = "pw"};
    const int64_t before = StretchesSoFar();
    account.m_strId = m_Stranger.Ok<CRegisterInfo>({{"m_strExternalID", "#GUEST#"}, {"m_strPassword", "pw"}}).mb_id;
    EXPECT_EQ(StretchesSoFar() - before, 1);
    m_Stranger.SignIn(account);
    EXPECT_EQ(StretchesSoFar() - before, 2);

    TestAccount older{.m_strId = "older", .m_strPassword = "kept"};
    m_Server.Run([&](World& world) {
        const Members::Credential credential{CreatePlayer(world).Serial(), HashPassword("kept", m_nRounds)};
        world.Accounts().AddCredential("rollcall", older.m_strId, credential);
    });
    m_Stranger.SignIn(older);
    EXPECT_EQ(m_Stranger.Error<CLoginInfo>(Login(older, "kept!")), "IDS_ERROR_LOGIN_REFUSED");
}

}  // namespace

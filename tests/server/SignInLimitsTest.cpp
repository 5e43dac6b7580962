#include <functional>
#include <vector>

#include "server/storage/Secrets.h"
#include "tests/support/server/ServerTest.h"

using namespace server;
using testing::HasSubstr;

namespace {

constexpr int kGuestLogin = 4;
constexpr int kGoogle = 1;
constexpr const char* kLoginRefused = "IDS_ERROR_LOGIN_REFUSED";
constexpr const char* kTooManyTries = "IDS_ERROR_TOO_MANY_TRIES";
constexpr const char* kTooManyAccounts = "IDS_ERROR_TOO_MANY_ACCOUNTS";

/// The limits that a real server keeps, which the test server loosens for all other tests.
class SignInLimitsTest : public ServerTest {
protected:
    SignInLimitsTest() {
        m_Server.Configure([](Configuration& config) { config.m_SignIn = {}; });
    }

    /// The refusal of a guest's sign-in from that loopback address; "" when it gets in.
    std::string SignIn(const std::string& from, const TestAccount& account, const std::string& password,
                       const std::string& deviceToken = "") {
        return Attempt(from, account, password, deviceToken)->DATA->ERROR_CODE;
    }

    /// The token that a sign-in with the right password gives the device.
    std::string DeviceToken(const std::string& from, const TestAccount& account) {
        const auto reply = Attempt(from, account, account.m_strPassword, "");
        EXPECT_TRUE(reply->IsSuccess());
        return reply->IsSuccess() ? reply->DATA->RESULT_DATA->DEVICE_TOKEN.Str() : "";
    }

    Shared<CLoginInfoResult> Attempt(const std::string& from, const TestAccount& account, const std::string& password,
                                     const std::string& deviceToken) {
        return TestClient(m_Server.Url(), from)
            .Send<CLoginInfo>({{"m_strMemberID", account.m_strId},
                               {"m_strPassword", password},
                               {"m_nLoginType", kGuestLogin},
                               {"m_strDeviceToken", deviceToken}});
    }

    /// Guesses at the account from a new address each second, which is heard whenever the account's wait has run out;
    /// returns how many were heard.
    int GuessFromEverNewAddresses(const TestAccount& target, int64_t seconds, const std::function<void()>& meanwhile) {
        int heard = 0;
        for (int64_t second = 0; second < seconds; ++second) {
            const std::string from = fmt::format("127.0.{}.{}", 1 + second / 200, 10 + second % 200);
            const std::string answer = SignIn(from, target, "guess");
            EXPECT_TRUE(answer == kTooManyTries || answer == kLoginRefused) << answer;
            heard += answer == kLoginRefused;
            meanwhile();
            m_Server.Advance(1);
        }
        return heard;
    }

    const SignInLimits m_Limits;
};

// A guesser waits longer after each wrong password, and until then is refused unheard. The owner is kept out no longer
// than the longest wait, and a right password then clears the account's count.
TEST_F(SignInLimitsTest, EachWrongPasswordPastTheFreeOnesWaitsLonger) {
    const std::string guesser = "127.0.0.2";
    for (int wrong = 0; wrong < m_Limits.m_nFreeTriesPerAccount; ++wrong) {
        EXPECT_EQ(SignIn(guesser, m_Account, "guess"), kLoginRefused);
    }
    int wait = m_Limits.m_nFirstWaitSeconds;
    for (const int expected : {2, 4, 8, 16, 32, 64, 128, 256, 300, 300}) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(wait, expected);
        const int64_t stretches = StretchesSoFar();
        m_Server.Advance(wait - 1);
        EXPECT_EQ(SignIn(guesser, m_Account, "guess"), kTooManyTries);
        EXPECT_EQ(SignIn("127.0.0.3", m_Account, m_Account.m_strPassword), kTooManyTries);
        EXPECT_EQ(StretchesSoFar(), stretches);
        m_Server.Advance(1);
        EXPECT_EQ(SignIn(guesser, m_Account, "guess"), kLoginRefused);
        wait = std::min(2 * wait, m_Limits.m_nLongestWaitSeconds);
    }

    const auto refusal =
        TestClient(m_Server.Url(), guesser)
            .Send<CLoginInfo>(
                {{"m_strMemberID", m_Account.m_strId}, {"m_strPassword", "guess"}, {"m_nLoginType", kGuestLogin}})
            ->DATA;
    EXPECT_EQ(refusal->ERROR_CODE, kTooManyTries);
    EXPECT_THAT(refusal->ERROR_DESC.Str(), HasSubstr("wait 300 s"));

    m_Server.Advance(m_Limits.m_nLongestWaitSeconds);
    EXPECT_EQ(SignIn("127.0.0.3", m_Account, m_Account.m_strPassword), "");
    for (int wrong = 0; wrong < m_Limits.m_nFreeTriesPerAccount; ++wrong) {
        EXPECT_EQ(SignIn("127.0.0.3", m_Account, "typo"), kLoginRefused);
    }
    EXPECT_EQ(SignIn("127.0.0.3", m_Account, m_Account.m_strPassword), kTooManyTries);
}

// A guesser who tries again whenever the wait runs out, from the address that every player here shares and then from
// ever new ones, keeps no owner out who brings their device's token; a password alone still waits.
TEST_F(SignInLimitsTest, AGuesserKeepsNoOwnerWithTheirDeviceOut) {
    const std::string shared = "127.0.0.1";
    const std::string token = DeviceToken(shared, m_Account);
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(SignIn(shared, m_Account, "guess"), kLoginRefused);
    int refused = 0;
    int second = 0;
    const int heard = GuessFromEverNewAddresses(m_Account, 120, [&] {
        if (++second % 5 != 0) return;
        // From home, and from wherever else the owner takes the device.
        refused += SignIn(shared, m_Account, m_Account.m_strPassword, token) != "";
        refused += SignIn("127.0.0.3", m_Account, m_Account.m_strPassword, token) != "";
    });
    EXPECT_EQ(refused, 0);
    EXPECT_GT(heard, m_Limits.m_nFreeTriesPerAccount + 3);

    SignIn("127.0.0.98", m_Account, "guess");
    // The wait holds for all else: a password without the token, or with a wrong one or another account's, which are
    // read as no token at all.
    const TestAccount other = m_Server.Prepare("beginner");
    const std::string otherToken = DeviceToken("127.0.0.3", other);
    for (const std::string& wrong : {std::string(), token.substr(1) + "0", otherToken}) {
        SCOPED_TRACE(wrong);
        EXPECT_EQ(SignIn(shared, m_Account, m_Account.m_strPassword, wrong), kTooManyTries);
        EXPECT_EQ(SignIn(shared, m_Account, "guess", wrong), kTooManyTries);
    }
    EXPECT_EQ(SignIn("127.0.0.3", other, other.m_strPassword, otherToken), "");
    EXPECT_EQ(SignIn("127.0.0.3", other, "guess", token), kLoginRefused);
    // Nor does the owner's sign-in give the guesser its free tries back.
    EXPECT_EQ(SignIn("127.0.0.99", m_Account, "guess"), kTooManyTries);
}

// Which device may sign in to which account is stored, so that after a restart, when the waits are forgotten and a
// guesser at others' accounts soon makes the shared address wait, the owners still get in.
TEST_F(SignInLimitsTest, AfterARestartOneGuesserKeepsNoOwnerOut) {
    const std::string shared = "127.0.0.1";
    struct Owner {
        TestAccount m_Account;
        std::string m_strToken;
    };
    std::vector<Owner> owners;
    for (int owner = 0; owner < 10; ++owner) {
        const TestAccount account = m_Server.Prepare("beginner");
        owners.push_back({account, DeviceToken(shared, account)});
    }
    std::vector<TestAccount> targets;
    for (int target = 0; target < 5; ++target) targets.push_back(m_Server.Prepare("beginner"));
    m_Server.Restart();

    for (int wrong = 0; wrong <= m_Limits.m_nFreeTriesPerAddress; ++wrong) {
        SignIn(shared, targets[wrong % targets.size()], "guess");
    }
    int refused = 0;
    for (int64_t second = 0; second < 60; second += 5) {
        SignIn(shared, targets[second % targets.size()], "guess");
        for (const Owner& owner : owners) {
            refused += SignIn(shared, owner.m_Account, owner.m_Account.m_strPassword, owner.m_strToken) != "";
        }
        m_Server.Advance(5);
    }
    EXPECT_EQ(refused, 0);
    SignIn(shared, targets[0], "guess");
    EXPECT_EQ(SignIn(shared, owners[0].m_Account, owners[0].m_Account.m_strPassword), kTooManyTries);
}

// An address that tries a few passwords at each of many accounts waits too, while others sign in from elsewhere.
TEST_F(SignInLimitsTest, AnAddressThatGuessesAtManyAccountsWaits) {
    const std::string guesser = "127.0.0.4";
    const int perAccount = m_Limits.m_nFreeTriesPerAccount - 1;
    for (int wrong = 0; wrong < m_Limits.m_nFreeTriesPerAddress; wrong += perAccount) {
        const TestAccount target = m_Server.Prepare("beginner");
        for (int guess = 0; guess < perAccount && wrong + guess < m_Limits.m_nFreeTriesPerAddress; ++guess) {
            EXPECT_EQ(SignIn(guesser, target, "guess"), kLoginRefused);
        }
    }
    EXPECT_EQ(SignIn(guesser, m_Account, m_Account.m_strPassword), kTooManyTries);
    EXPECT_EQ(SignIn("127.0.0.5", m_Account, m_Account.m_strPassword), "");
    m_Server.Advance(m_Limits.m_nFirstWaitSeconds);
    EXPECT_EQ(SignIn(guesser, m_Account, m_Account.m_strPassword), "");
}

// Every player on one machine shares its address, so its wait must not keep out those who have signed in from there
// before, nor a guest made there a moment ago, who both bring their devices' tokens.
TEST_F(SignInLimitsTest, AnAddressThatWaitsStillLetsInTheAccountsAtHomeThere) {
    const std::string home = "127.0.0.9";
    const std::string token = DeviceToken(home, m_Account);
    for (int wrong = 0; wrong < m_Limits.m_nFreeTriesPerAddress; ++wrong) {
        SignIn(home, m_Server.Prepare("beginner"), "guess");
    }
    EXPECT_EQ(SignIn(home, m_Server.Prepare("beginner"), "guess"), kTooManyTries);
    EXPECT_EQ(SignIn(home, m_Account, m_Account.m_strPassword), kTooManyTries);

    EXPECT_EQ(SignIn(home, m_Account, m_Account.m_strPassword, token), "");
    const auto made =
        TestClient(m_Server.Url(), home).Ok<CRegisterInfo>({{"m_strExternalID", "#GUEST#"}, {"m_strPassword", "pw"}});
    EXPECT_EQ(SignIn(home, {.m_strId = made.mb_id.Str(), .m_strPassword = "pw"}, "pw", made.DEVICE_TOKEN.Str()), "");
}

// Registering and a platform's first sign-in both make an account, and both count.
TEST_F(SignInLimitsTest, AnAddressMakesSoManyAccountsAnHour) {
    TestClient farm(m_Server.Url(), "127.0.0.6");
    const TestClient::Fields guest = {{"m_strExternalID", "#GUEST#"}, {"m_strPassword", "pw"}};
    const auto platform = [](int account) {
        return TestClient::Fields{
            {"m_nLoginType", kGoogle}, {"m_strMemberID", "farmed " + ToText(account)}, {"m_strAccessToken", "t"}};
    };
    for (int made = 0; made < m_Limits.m_nAccountsPerHour; ++made) {
        EXPECT_EQ(made % 2 == 0 ? farm.Error<CRegisterInfo>(guest) : farm.Error<CLoginInfo>(platform(made)), "");
    }
    const int64_t stretches = StretchesSoFar();
    EXPECT_EQ(farm.Error<CRegisterInfo>(guest), kTooManyAccounts);
    EXPECT_EQ(farm.Error<CLoginInfo>(platform(-1)), kTooManyAccounts);
    EXPECT_EQ(StretchesSoFar(), stretches);
    // What exists opens as ever, and other addresses have allowances of their own.
    EXPECT_EQ(farm.Error<CLoginInfo>(platform(1)), "");
    EXPECT_EQ(TestClient(m_Server.Url(), "127.0.0.7").Error<CRegisterInfo>(guest), "");

    m_Server.Advance(3600);
    EXPECT_EQ(farm.Error<CRegisterInfo>(guest), "");
}

}  // namespace

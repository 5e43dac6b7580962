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
    std::string SignIn(const std::string& from, const TestAccount& account, const std::string& password) {
        return TestClient(m_Server.Url(), from)
            .Error<CLoginInfo>(
                {{"m_strMemberID", account.m_strId}, {"m_strPassword", password}, {"m_nLoginType", kGuestLogin}});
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

// A guesser who tries again whenever the wait runs out would keep the owner out for good; where the owner has signed in
// before, the account's wait does not hold, until a wrong password comes from there too.
TEST_F(SignInLimitsTest, GuessesElsewhereKeepNoOwnerOutWhereTheyHaveSignedIn) {
    const std::string owner = "127.0.0.3";
    EXPECT_EQ(SignIn(owner, m_Account, m_Account.m_strPassword), "");
    for (int wrong = 0; wrong <= m_Limits.m_nFreeTriesPerAccount; ++wrong) SignIn("127.0.0.2", m_Account, "guess");
    EXPECT_EQ(SignIn("127.0.0.2", m_Account, "guess"), kTooManyTries);
    EXPECT_EQ(SignIn("127.0.0.8", m_Account, m_Account.m_strPassword), kTooManyTries);
    EXPECT_EQ(SignIn(owner, m_Account, m_Account.m_strPassword), "");
    // Nor does the owner's sign-in give the guesser its free tries back.
    EXPECT_EQ(SignIn("127.0.0.2", m_Account, "guess"), kTooManyTries);
    EXPECT_EQ(SignIn(owner, m_Account, "typo"), kLoginRefused);
    EXPECT_EQ(SignIn(owner, m_Account, m_Account.m_strPassword), kTooManyTries);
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
// before, nor a guest made there a moment ago.
TEST_F(SignInLimitsTest, AnAddressThatWaitsStillLetsInTheAccountsAtHomeThere) {
    const std::string home = "127.0.0.9";
    EXPECT_EQ(SignIn(home, m_Account, m_Account.m_strPassword), "");
    for (int wrong = 0; wrong < m_Limits.m_nFreeTriesPerAddress; ++wrong) {
        SignIn(home, m_Server.Prepare("beginner"), "guess");
    }
    EXPECT_EQ(SignIn(home, m_Server.Prepare("beginner"), "guess"), kTooManyTries);

    EXPECT_EQ(SignIn(home, m_Account, m_Account.m_strPassword), "");
    const auto made =
        TestClient(m_Server.Url(), home).Ok<CRegisterInfo>({{"m_strExternalID", "#GUEST#"}, {"m_strPassword", "pw"}});
    EXPECT_EQ(SignIn(home, {.m_strId = made.mb_id.Str(), .m_strPassword = "pw"}, "pw"), "");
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

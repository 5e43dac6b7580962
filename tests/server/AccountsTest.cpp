/*
 * Runs a server and sends it real requests about accounts: registration, names, sign-in, linking,
 * sessions, coupons, invitations, error reports and maintenance. Most tests act through
 * `m_Client`, which plays the fixture's own account, and use a second client for whatever comes
 * from another person or device. Tests that depend on time move the server's clock forward instead
 * of waiting. Refusals are compared by their exact error code where the reason matters.
 */
#include <algorithm>
#include <mutex>

#include "data/GameDay.h"
#include "data/rules/AccountRules.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "engine/system/Files.h"
#include "protocol/requests/StoreRequests.h"
#include "tests/support/server/ServerTest.h"

using namespace server;
using testing::HasSubstr;

namespace {

// Values sent as m_nLoginType.
constexpr int kGoogle = 1;
constexpr int kDirect = 5;
constexpr int kApple = 6;

// Adds to the fixture's client one that starts without an account, for registering, for signing in
// from elsewhere and for calls that need no session.
class AccountsTest : public ServerTest {
protected:
    // Builds a sign-in with a platform's token. A `link` other than 0 is the serial of the member
    // to whom the platform's ID shall be attached; 0 asks for a plain sign-in.
    static TestClient::Fields Platform(int type, const std::string& id, const std::string& token, int64_t link = 0) {
        return {{"m_nLoginType", type},
                {"m_strMemberID", id},
                {"m_strAccessToken", token},
                {"m_strLinkID", link == 0 ? "" : ToText(link)}};
    }

    TestClient m_Stranger{m_Server.Url()};
};

TEST_F(AccountsTest, ANewGuestCanPlayAndIsAskedForANameUntilItHasOne) {
    m_Stranger.RegisterGuest();
    const auto state = m_Stranger.PlayerInfo();
    // A null in any text member, or in any block of the reply below, fails under its own name.
    for (const auto& [name, member] : Json::TextMembers(*state.PLAYER_INFO)) EXPECT_FALSE(member->IsNull()) << name;
    // Going through the written JSON reaches the top-level blocks by name, whatever their types
    // are.
    const JsonValue blocks = JsonValue::Parse(Json::Write(state));
    for (const auto& [block, value] : blocks.Members()) EXPECT_FALSE(value.IsNull()) << block;
    // REGIST stays "Y" for as long as the player still has to choose a name; setting one below
    // ends that.
    EXPECT_EQ(state.PLAYER_INFO->REGIST, "Y");
    EXPECT_EQ(AsLong(state.PLAYER_INFO->pl_logindate), m_Server.Now());
    EXPECT_EQ(state.PLAYER_SETTING_INFO->ps_shop_package3_recv, "-1");
    EXPECT_GT(state.HERO_INFO[0]->hr_sid_i(), 1);
    // The first deck already holds the second hero of the list, so a new guest can play without
    // arranging anything.
    EXPECT_TRUE(state.DECK_INFO[0]->ContainsSID(state.HERO_INFO[1]->hr_sid_i()));

    m_Stranger.Ok<CSetPlayerInfoInfo>({{"m_strMode", "NICK"}, {"m_strValue", "별빛_7"}});
    EXPECT_EQ(m_Stranger.PlayerInfo().PLAYER_INFO->pl_name, "별빛_7");
    EXPECT_NE(m_Stranger.PlayerInfo().PLAYER_INFO->REGIST, "Y");
}

TEST_F(AccountsTest, NamesAreCheckedAndASecondOneIsPaidFor) {
    SignIn("veteran");
    // The unfit names include one of a single character, one of thirteen, one with colour markup
    // and one that is not valid UTF-8. The last name is fit but belongs to somebody.
    const std::pair<const char*, const char*> refusals[] = {{"", "IDS_ERROR_NAME_UNFIT"},
                                                            {"A", "IDS_ERROR_NAME_UNFIT"},
                                                            {"Thirteen_long", "IDS_ERROR_NAME_UNFIT"},
                                                            {"[ff0000]Red", "IDS_ERROR_NAME_UNFIT"},
                                                            {"bad\xff\xfe", "IDS_ERROR_NAME_UNFIT"},
                                                            {"VETERAN", "IDS_ERROR_NAME_TAKEN"}};
    for (const auto& [name, error] : refusals) {
        EXPECT_EQ(m_Client.Error<CChangeNickNameInfo>({{"m_strNickName", name}}), error) << name;
    }
    // NICK sets the first name for nothing, so it has to refuse a player who already has one.
    EXPECT_NE(m_Client.Error<CSetPlayerInfoInfo>({{"m_strMode", "NICK"}, {"m_strValue", "ForFree"}}), "");

    // A change costs 100: 199 pays for Posy and leaves 99, which is one too few for Tansy.
    SetBalance(eItemType::Cash, 199);
    EXPECT_EQ(m_Client.Ok<CChangeNickNameInfo>({{"m_strNickName", "Posy"}}).ITEM_RESULT->CashRet, "99");
    EXPECT_EQ(m_Client.Error<CChangeNickNameInfo>({{"m_strNickName", "Tansy"}}), Errors::kNotEnoughCash);
    // Neither the name that was given up nor the one that could not be paid for stays reserved.
    TestClient other = SignIn("beginner");
    EXPECT_EQ(other.PlayerInfo().PLAYER_INFO->pl_name, "Beginner");
    // Tansy was refused to the first player for lack of money, so another one must be able to take
    // it.
    EXPECT_EQ(other.Error<CChangeNickNameInfo>({{"m_strNickName", "Tansy"}}), "");
}

TEST_F(AccountsTest, TheSecondSkinNeedsItsPackage) {
    const TestClient::Fields skin = {{"m_strMode", "COSTUME"}, {"m_strValue", 1}};
    // The refusal comes first, so the success below can only be due to the edited setting.
    EXPECT_EQ(m_Client.Error<CSetPlayerInfoInfo>(skin), Errors::kNotEarned);
    Edit([](Player& player) { player.Setting().ps_shop_package5_recv = "0"; });
    m_Client.Ok<CSetPlayerInfoInfo>(skin);
    EXPECT_EQ(State().PLAYER_INFO->pl_tobble_skin, "1");
}

TEST_F(AccountsTest, AnIdIsRegisteredOnceAndOpensOnlyToItsPassword) {
    // The apostrophe shows that an ID is stored and looked up as plain text, even with a character
    // that ends a string in SQL.
    const TestClient::Fields registration = {{"m_strExternalID", "o'hara"}, {"m_strPassword", "correct horse"}};
    EXPECT_EQ(m_Stranger.Ok<CRegisterInfo>(registration).mb_id, "o'hara");
    EXPECT_EQ(m_Stranger.Error<CRegisterInfo>(registration), "IDS_ERROR_ID_TAKEN");
    // Only o'hara was registered here, yet an ID that begins like this one counts as taken too.
    EXPECT_EQ(m_Stranger.Error<CRegisterInfo>({{"m_strExternalID", "guest-99"}, {"m_strPassword", "x"}}),
              "IDS_ERROR_ID_TAKEN");

    const auto login = [this](const char* id, const char* password) {
        return m_Stranger.Send<CLoginInfo>(
            {{"m_nLoginType", kDirect}, {"m_strMemberID", id}, {"m_strPassword", password}});
    };
    EXPECT_FALSE(login("o'hara", "wrong horse")->IsSuccess());
    EXPECT_FALSE(login("o'hara", "")->IsSuccess());
    // Put unescaped into a query this ID would match every row; it has to be compared as a mere
    // name.
    EXPECT_FALSE(login("' OR '1'='1", "correct horse")->IsSuccess());
    const std::string authKey = login("o'hara", "correct horse")->DATA->RESULT_DATA->MEMBER_DATA->auth_key;

    // SQLite in WAL mode may still hold the newest rows in the log beside the database, so both
    // files are searched. Finding the ID proves that the account is in these bytes; without that,
    // the missing password and session key would prove nothing.
    const std::string stored = *Files::Read(m_Server.DatabasePath()) + *Files::Read(m_Server.DatabasePath() + "-wal");
    EXPECT_TRUE(stored.find("o'hara") != std::string::npos);
    EXPECT_TRUE(stored.find("horse") == std::string::npos);
    EXPECT_TRUE(stored.find(authKey) == std::string::npos);
}

TEST_F(AccountsTest, APlatformsTokenIsThatAccountsPassword) {
    // The first sign-in with an unknown platform ID creates the account, and its token is what
    // later sign-ins are measured against.
    const auto first = m_Stranger.Ok<CLoginInfo>(Platform(kApple, "pip", "token")).MEMBER_DATA;
    EXPECT_EQ(m_Stranger.Error<CLoginInfo>(Platform(kApple, "pip", "forged")), "IDS_ERROR_LOGIN_REFUSED");
    // The same ID on another platform is another account, so the platform is part of the identity.
    EXPECT_NE(m_Stranger.Ok<CLoginInfo>(Platform(kGoogle, "pip", "token")).MEMBER_DATA->mb_sid, first->mb_sid);

    // The reply carries an ID and a password of the account itself, and these open it again
    // without the platform's token.
    const auto again = m_Stranger.Ok<CLoginInfo>(
        {{"m_nLoginType", kApple}, {"m_strMemberID", first->mb_id}, {"m_strPassword", first->mb_passwd}});
    EXPECT_EQ(again.MEMBER_DATA->mb_sid, first->mb_sid);
}

TEST_F(AccountsTest, LinkingNeedsProofOfBothAccounts) {
    const int64_t mine = m_Account.m_nSerial;
    // Signs the second client in as the owner of the Google ID "thief", which the next two checks
    // need: once as a session of the wrong member, once as an ID that is already in use.
    m_Stranger.Adopt(*m_Stranger.Ok<CLoginInfo>(Platform(kGoogle, "thief", "t")).MEMBER_DATA);
    // Naming another member's serial is not enough: the session sent along has to be that member's
    // own.
    EXPECT_EQ(m_Stranger.Error<CLoginInfo>(Platform(kGoogle, "thief2", "t", mine)), Errors::kSessionExpired);
    // The session is right this time, but the platform account already belongs to another member.
    EXPECT_EQ(m_Client.Error<CLoginInfo>(Platform(kGoogle, "thief", "t", mine)), "IDS_ERROR_LINK_TAKEN");

    // Now both proofs are there. The guest ID is kept beside the new Google ID, so the account has
    // gained a way in and lost none.
    const auto linked = m_Client.Ok<CLoginInfo>(Platform(kGoogle, "me", "mine", mine)).MEMBER_DATA;
    EXPECT_EQ(linked->mb_google_id, "me");
    EXPECT_EQ(linked->mb_guest_id, m_Account.m_strId);
    // An account takes one ID per platform; a second Google ID is refused and does not replace the
    // first.
    EXPECT_EQ(m_Client.Error<CLoginInfo>(Platform(kGoogle, "me too", "mine", mine)), "IDS_ERROR_LINK_EXISTS");
    // Linking goes through the sign-in request but must leave the current session alive.
    EXPECT_EQ(m_Client.Error<CCheckServerDataInfo>(), "");
    // From a client that knows nothing of the guest account, the platform's token alone now leads
    // to the same member.
    EXPECT_EQ(AsLong(m_Stranger.Ok<CLoginInfo>(Platform(kGoogle, "me", "mine")).MEMBER_DATA->mb_sid), mine);
}

TEST_F(AccountsTest, ASessionEndsWithASecondLoginOrWhenItExpires) {
    // An account has one session at a time: signing in here ends that of `m_Client`, which is told
    // the reason, different from that of a session that ran out.
    m_Stranger.SignIn(m_Account);
    EXPECT_EQ(m_Client.Error<CCheckServerDataInfo>(), Errors::kSignedInElsewhere);
    EXPECT_EQ(m_Stranger.Error<CCheckServerDataInfo>(), "");
    m_Server.ExpireSessions();
    EXPECT_EQ(m_Stranger.Error<CCheckServerDataInfo>(), Errors::kSessionExpired);
    EXPECT_EQ(m_Stranger.Error<CCheckServerDataInfo>({{"m_strAuth_key", ""}}), Errors::kSessionExpired);
}

TEST_F(AccountsTest, ACouponPaysOnce) {
    // Spaces around a code and the case of its letters do not count, so this and WELCOME below are
    // one coupon, and the second use is refused.
    const auto reply = m_Client.Ok<CCheckCodeInfo>({{"m_strCode", " welcome "}});
    EXPECT_EQ(reply.ITEM_RESULT->CashAdd, "300");
    EXPECT_EQ(reply.ITEM_RESULT->CoinAdd, "10000");
    EXPECT_EQ(m_Client.Error<CCheckCodeInfo>({{"m_strCode", "WELCOME"}}), "IDS_ERROR_COUPON_USED");
    // A well-formed invite code for member 77 is answered like any unknown coupon.
    EXPECT_EQ(m_Client.Error<CCheckCodeInfo>({{"m_strCode", AccountRules::InviteCode("77")}}),
              "IDS_ERROR_COUPON_UNKNOWN");
}

TEST_F(AccountsTest, AnInvitationPaysTheGuestAndMailsTheHostUntilTheMailExpires) {
    // Codes that players have already passed on must keep working: "F", the member, and MD5("7") = 8f1...
    EXPECT_EQ(AccountRules::InviteCode("7"), "F78F1");
    // The code is made from the host's serial, so the host could enter it too, which is tried
    // first.
    const TestClient::Fields code = {{"m_strCode", AccountRules::InviteCode(ToText(m_Account.m_nSerial))}};
    EXPECT_EQ(m_Client.Error<CCheckCodeInfo>(code), "IDS_ERROR_OWN_INVITE");
    TestClient guest = SignIn("beginner");
    EXPECT_EQ(guest.Ok<CCheckCodeInfo>(code).ITEM_RESULT->CashAdd, "100");
    // A guest can be invited once; otherwise each repetition would pay both sides again.
    EXPECT_EQ(guest.Error<CCheckCodeInfo>(code), "IDS_ERROR_ALREADY_INVITED");

    // The mail itself only names a group. What it holds lies in a separate list, where the entry
    // with the same im_group carries the amount.
    const auto box = m_Client.Ok<CCheckServerDataInfo>().MAIL_INFO;
    const auto mail = box->MAIL_LIST.back();
    EXPECT_EQ(mail->mi_title, "Your friend has arrived!");
    EXPECT_EQ(
        FindBy<CNoticeItemData>(box->NOTICE_ITEM_LIST, &CNoticeItemData::im_group, AsLong(mail->im_group))->im_cnt,
        "100");

    // After thirty days the mail and its contents must both be gone, or the list would keep
    // entries that no mail refers to.
    m_Server.Advance(30 * GameDay::kSecondsPerDay);
    const auto later = m_Client.Ok<CCheckServerDataInfo>().MAIL_INFO;
    EXPECT_FALSE(FindBy<CMailData>(later->MAIL_LIST, &CMailData::mi_sid, AsLong(mail->mi_sid)));
    EXPECT_FALSE(FindBy<CNoticeItemData>(later->NOTICE_ITEM_LIST, &CNoticeItemData::im_group, AsLong(mail->im_group)));
}

// Anyone may file a report, with any bytes in it.
TEST_F(AccountsTest, AReportIsLoggedOnOneLineOfPrintableText) {
    std::vector<std::string> lines;
    std::mutex linesLock;
    // The report may be logged by a thread other than the test's, so the listener asks for the
    // lines of all threads and takes a lock for each.
    const Log::Listener listener(
        [&](Log::Level, const std::string& line) {
            const std::lock_guard lock(linesLock);
            if (line.starts_with("Report from")) lines.push_back(line);
        },
        Log::Listener::Threads::All);
    // Holds line breaks followed by what looks like a log line of its own, a byte that UTF-8 never
    // uses, a lead byte without its continuation, and the character that reverses the direction of
    // text.
    const std::string forged = "crash\n\r\n12:00:00 error The server lost its database\xff\xc3\x28\u202e";
    // Makes the report far longer than the line may become, so that shortening is tested along
    // with escaping.
    const std::string report = forged + std::string(5000, 'x');
    m_Stranger.Ok<CErrorReportingInfo>({{"m_strErrorData", report}});

    ASSERT_EQ(lines.size(), 1U);
    const std::string& line = lines[0];
    // The ellipsis takes three bytes in UTF-8, which the next check cuts off before it asks for
    // printable ASCII. This has to be an ASSERT, since cutting relies on it.
    ASSERT_TRUE(line.ends_with("x…"));
    EXPECT_TRUE(std::ranges::all_of(line.substr(0, line.size() - 3),
                                    [](unsigned char byte) { return byte >= ' ' && byte < 0x7f; }));
    // Control characters and broken bytes appear as \x and two digits. The byte after \xc3 is an
    // ordinary parenthesis, 0x28, and so stays as it is.
    EXPECT_THAT(line, HasSubstr(R"(crash\x0a\x0d\x0a12:00:00 error The server lost its database\xff\xc3()"));
    // This character is valid UTF-8, so it is written as one code point and not as three bytes.
    EXPECT_THAT(line, HasSubstr(R"(\u{202e}xxx)"));
    EXPECT_LT(line.size(), 2100U);
}

// A crowd of reports, which anyone may send as fast as the server answers, would otherwise write megabytes of the log
// a second until the disk is full.
TEST_F(AccountsTest, NoCrowdOfReportsFillsTheLog) {
    int reports = 0;
    int notices = 0;
    std::mutex countLock;
    const Log::Listener listener(
        [&](Log::Level, const std::string& line) {
            const std::lock_guard lock(countLock);
            reports += line.starts_with("Report from") ? 1 : 0;
            notices += line.starts_with("More reports") ? 1 : 0;
        },
        Log::Listener::Threads::All);
    const TestClient::Fields report = {{"m_strErrorData", std::string(2000, 'x')}};
    // Each report is answered with success, even when it is no longer logged.
    for (int sent = 0; sent < 100; ++sent) m_Stranger.Ok<CErrorReportingInfo>(report);
    // Of a hundred reports twenty are logged, and a single notice stands for the other eighty. The
    // exchange sets the count back to 0, so that the check after the minute counts only the new
    // report.
    EXPECT_EQ(std::exchange(reports, 0), 20);
    EXPECT_EQ(notices, 1);

    // One minute on the server's clock makes room again.
    m_Server.Advance(60);
    m_Stranger.Ok<CErrorReportingInfo>(report);
    EXPECT_EQ(reports, 1);
}

TEST_F(AccountsTest, MaintenanceClosesEverythingButTheConfiguration) {
    // Shows that the request works beforehand, so the refusal that follows comes from maintenance
    // alone.
    EXPECT_EQ(m_Client.Ok<CLoadPaymentItemTableInfo>().PAYMENT_ITEM_LIST[0]->pi_code, "1000");
    m_Server.Configure([](Configuration& config) { config.m_Published.MAINTENANCE_MODE = "REPAIRS"; });
    EXPECT_EQ(m_Client.Error<CLoadPaymentItemTableInfo>(), Errors::kMaintenance);
    // A client must learn of the maintenance and where to read about it, so the configuration is
    // answered even without a session.
    const auto config = m_Stranger.Ok<CConfigInfo>();
    EXPECT_EQ(config.MAINTENANCE_MODE, "REPAIRS");
    EXPECT_EQ(config.TEXTASSET_VERSION, "126");
    EXPECT_THAT(config.MAINTENANCE_URL.Str(), HasSubstr(m_Server.Url()));

    // Three characters are no maintenance, however many bytes they take.
    m_Server.Configure([](Configuration& config) { config.m_Published.MAINTENANCE_MODE = "ÀÉÎ"; });
    // The three letters take six bytes in UTF-8, so counting bytes would give another length.
    EXPECT_EQ(m_Client.Ok<CLoadPaymentItemTableInfo>().PAYMENT_ITEM_LIST[0]->pi_code, "1000");
}

}  // namespace

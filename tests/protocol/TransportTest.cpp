/*
 * Drives the request transport against a local HTTP server and checks the form that is sent, the
 * retry of lost posts, the checks on replies and what reaches logs and reports. The fixture queues
 * an answer on m_Server, sends a request, lets Finish run it to its end, and compares the events
 * that Witness noted, in their order. A post that gets no usable connection is handed to the fail
 * event and parked in m_Parked until a test sends it again. The retry countdown, the tutorial
 * packet and the session live in static or singleton state, so tests set the values they depend on
 * before they send.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "data/services/BridgeServices.h"
#include "data/services/CrashServices.h"
#include "data/services/ShellServices.h"
#include "engine/core/Random.h"
#include "engine/crypto/Md5.h"
#include "engine/json/JsonValue.h"
#include "engine/net/HttpClient.h"
#include "protocol/InternetData.h"
#include "protocol/Send.h"
#include "protocol/requests/AccountRequests.h"
#include "protocol/requests/ArenaRequests.h"
#include "protocol/requests/StoryRequests.h"
#include "tests/protocol/ProtocolTest.h"
#include "tests/support/engine/ExpectedErrors.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Stands in for all the layers above, and notes what reaches them in order.
struct Witness : ShellServices, CrashServices, BridgeServices {
    Witness() {
        ShellServices::Install();
        CrashServices::Install();
        BridgeServices::Install();
    }

    // The delay that comes with the flag is dropped, so the tests fix the order of overlay changes
    // but not their timing.
    void ShowLoading(bool show, float) override { Note(show ? "overlay on" : "overlay off"); }
    // Keeps the code alone. A failure without an ERROR_CODE therefore shows up as "box " with
    // nothing after the space.
    void ShowServerError(const Text& code, const Text&, Action) override { Note("box " + code.Str()); }
    void Track(const Text& event, const std::vector<TrackingValue>&) override { Note(event); }
    // Reports are appended apart from m_Events. They don't show in the event lists, and Take
    // doesn't clear them.
    void ErrorReporting(const Text& report) override { m_strReports += report.Str(); }

    void Note(const std::string& event) { m_Events.push_back(event); }
    // Hands over the events and leaves the list empty, so a second call in a test sees just what
    // happened since the first.
    std::vector<std::string> Take() { return std::exchange(m_Events, {}); }

    std::vector<std::string> m_Events;
    std::string m_strReports;
};

// Takes the place of the retry box: lost posts land in m_Parked, and Retry or SecondsUntilSent
// sends them on when the test says so. Both empty m_Parked first, so a post that fails again can
// be parked anew for the next call.
class TransportTest : public ProtocolTest {
protected:
    TransportTest() {
        InternetData::Instance().SetConnectionFailEvent([this](const CRetryObject& post) { m_Parked = post; });
    }

    Exchange<CRespinInfoResultData> SendRespin() {
        // The reply handler runs on success alone. A success whose payload lacks pl_respin is
        // noted as "respin " with an empty value.
        return Send(&Server::Respin, CRespinInfo(),
                    [this](const CRespinInfoResultData& reply) { m_Witness.Note("respin " + reply.pl_respin.Str()); });
    }

    std::vector<std::string> Finish() {
        FinishHttpRequests();
        return m_Witness.Take();
    }

    /// As the retry box does once its countdown has run out, and for as long as the re-post may wait after it.
    void Retry() {
        // Half the countdown is the longest wait that the transport adds, for example 30 seconds
        // after a countdown of 60. It is read before the re-post, because the outcome of that post
        // changes RETRY_TIMER_SECOND.
        const float spread = InternetData::RETRY_TIMER_SECOND / 2;
        // With nothing parked, value() throws and the test fails here instead of sending an empty
        // post.
        const CRetryObject post = std::exchange(m_Parked, std::nullopt).value();
        InternetData::Instance().POST_RETRY(post.strURL, post.hPostData, post.m_OnLoadCompleteMsg);
        RunSeconds(spread + kFrame);
        FinishHttpRequests();
    }

    /// Seconds from the re-post of a parked form until it is on its way.
    float SecondsUntilSent() {
        const CRetryObject post = std::exchange(m_Parked, std::nullopt).value();
        InternetData::Instance().POST_RETRY(post.strURL, post.hPostData, post.m_OnLoadCompleteMsg);
        int frames = 0;
        // The condition is tested before the first frame, so a post that leaves at once counts as
        // 0 frames. The limit of 3600 frames ends the loop if the post is not sent at all.
        for (; HttpClient::Instance().InFlight() == 0 && frames < 3600; ++frames) RunFrames(1);
        // Lets the post run to its end. While the server still answers 503 this parks it again,
        // which is what allows calls in a loop.
        FinishHttpRequests();
        return static_cast<float>(frames) * kFrame;
    }

    Witness m_Witness;
    std::optional<CRetryObject> m_Parked;
};

TEST_F(TransportTest, PostsAnEscapedFormWithTheCommonFields) {
    // Covers the three kinds of value. A space becomes + and the bytes of the accented letter
    // become %C3%A9, a null value drops its field from the form, and an empty text is sent as
    // "b=".
    InternetData::Instance().POST(m_Server.Url(), {{"a", "x &=\xC3\xA9"}, {"unset", nullptr}, {"b", ""}}, nullptr,
                                  false);
    FinishHttpRequests();

    StubHttpServer::Received post = m_Server.Requests().at(0);
    EXPECT_EQ(post.m_strBody,
              "a=x+%26%3D%C3%A9&b=&m_strlc_=English&m_stros_=a&m_nPSQ_=1&m_strCPVER_=GOOGLE&m_strvr_=98&m_strasvr_=0&"
              "m_strsv_=1");
    EXPECT_EQ(post.m_Headers["Content-Type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(post.m_Headers["Accept-Encoding"], "gzip");
    EXPECT_EQ(post.m_Headers["User-Agent"], "gzip");
}

TEST_F(TransportTest, RetriesTheSameFormWithAGrowingBackOff) {
    m_Server.Answer("busy", 503);
    SendRespin();
    // A lost post shows no box and doesn't reach the reply handler; the overlay just goes away.
    EXPECT_THAT(Finish(), ElementsAre("overlay on", "overlay off"));
    // A form built afresh would now carry 1800 as its login time. The comparison of the first and
    // last body below shows that a retry sends the stored form unchanged.
    SessionData::Instance().MEMBER_DATA->server_time = "1800";
    // The first failure has already set 5, and each further one adds 5. The second 60 shows that
    // the countdown stops growing there.
    for (const int seconds : {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 60}) {
        EXPECT_EQ(InternetData::RETRY_TIMER_SECOND, seconds);
        Retry();
    }

    AnswerSuccess(R"({"pl_respin":"2"})");
    Retry();
    EXPECT_EQ(m_Witness.Take().back(), "respin 2");
    // An answered post ends the back-off, so the next loss starts again from 5.
    EXPECT_EQ(InternetData::RETRY_TIMER_SECOND, 0);
    EXPECT_EQ(m_Server.Requests().back().m_strBody, m_Server.Requests().front().m_strBody);

    SendRespin();
    Finish();
    EXPECT_EQ(LastForm()["m_nPSQ_"], "17");  // 1, two more for the first post and one for each of 14 retries
}

// The countdown is the same on every device, so a crowd that was turned away at once must not come back at once. What
// the player sends with OK goes at once.
TEST_F(TransportTest, ReSendsAfterTheCountdownAreSpread) {
    m_Server.Answer("busy", 503);
    SendRespin();
    Finish();
    std::vector<float> delays;
    for (int device = 0; device < 40; ++device) {
        // The failed post of the previous pass has raised the countdown, so it is put back to give
        // all 40 samples the same range of 0 to 2.5 seconds.
        InternetData::RETRY_TIMER_SECOND = 5;
        delays.push_back(SecondsUntilSent());
    }
    std::ranges::sort(delays);
    // The extra frame allows for counting in whole frames.
    EXPECT_LE(delays.back(), 2.5f + kFrame);
    EXPECT_GT(delays.back() - delays.front(), 1.5f);
    // Compares the 31st with the 11th of the 40 sorted delays. A crowd bunched at one moment with
    // a few stragglers would pass the check on the extremes but fail this one.
    EXPECT_GT(delays[delays.size() * 3 / 4] - delays[delays.size() / 4], 0.5f);

    // A countdown of 0 stands for a post sent by the player, which must be under way before a
    // single frame has passed.
    InternetData::RETRY_TIMER_SECOND = 0;
    EXPECT_EQ(SecondsUntilSent(), 0);
}

// A run of the game that a seed chose, lost replies and all, must repeat from that seed to be looked into.
TEST_F(TransportTest, TheSpreadOfReSendsRepeatsFromTheGamesSeed) {
    m_Server.Answer("busy", 503);
    SendRespin();
    Finish();
    const auto spread = [this](uint64_t seed) {
        // The delays are drawn from the cosmetic generator. Seeding inside the lambda undoes the
        // draws of earlier calls, without which the second spread(7) would go on where the first
        // one stopped.
        Random::Cosmetic().Seed(seed);
        std::vector<float> delays;
        for (int post = 0; post < 4; ++post) {
            InternetData::RETRY_TIMER_SECOND = 20;
            delays.push_back(SecondsUntilSent());
        }
        return delays;
    };
    const std::vector<float> first = spread(7);
    EXPECT_EQ(spread(7), first);
    // Rules out a constant delay, which would satisfy the comparison above as well.
    EXPECT_NE(spread(8), first);
}

TEST_F(TransportTest, RetriesAtTheFallbackHost) {
    Settings& settings = Settings::Instance();
    // Names under .invalid are reserved and don't resolve, so the first post fails without
    // reaching any server. The first request that m_Server sees is then the retry.
    settings.m_strServerPath = "http://primary.invalid/";
    settings.m_strPrimaryHost = "http://primary.invalid/";
    settings.m_strFallbackHost = m_Server.Url();
    SendRespin();
    Finish();
    Retry();
    EXPECT_EQ(m_Server.Requests().at(0).m_strTarget, "//protocol/?type=respin");
}

// A lost server check goes to its OnConnectionLost handler instead of the retry box. It must leave
// m_Parked empty and the countdown at 0, so that it doesn't lengthen the wait of other requests.
TEST_F(TransportTest, AFailedServerCheckIsNotParked) {
    m_Server.Answer("", 500);
    SendQuietly(&Server::CheckServerData, CCheckServerDataInfo(), [this] {
        m_Witness.Note("checked");
    }).OnConnectionLost([this] { m_Witness.Note("lost"); });

    EXPECT_THAT(Finish(), ElementsAre("overlay off", "lost"));
    EXPECT_FALSE(m_Parked);
    EXPECT_EQ(InternetData::RETRY_TIMER_SECOND, 0);
}

TEST_F(TransportTest, EveryBadReplyBecomesAFailure) {
    const std::string unhashed = R"({"HASH":"","RESULT":"SUCCESS","DATA":{"RESULT_DATA":{"pl_respin":"2"}}})";
    // Index 9 lies just behind the opening quote of the empty HASH value. The digest is taken over
    // the envelope while that value is still empty, then put in its place.
    const std::string good = std::string(unhashed).insert(9, Md5Hex(unhashed + "pepper"));
    const std::string secureError = "box RECEIVE_DATA_SECURE_ERROR";
    // Pairs a reply with the last event it must cause. The altered reply uses rfind because the
    // digest, which comes earlier, may contain a 2 as well. An EMERGENCY envelope needs a HASH
    // key, but its value is not compared. A signed envelope gets past the digest check, so a
    // payload of the wrong kind there is a PARSING_ERROR.
    const std::pair<std::string, std::string> cases[] = {
        {good, "respin 2"},
        {std::string(good).replace(good.rfind('2'), 1, "3"), secureError},
        {good.substr(0, good.size() - 1), secureError},
        {unhashed, secureError},
        {"<html>Bad gateway</html>", secureError},
        {"", secureError},
        {R"({"RESULT":"EMERGENCY","DATA":{"ERROR_CODE":"DOWN"}})", secureError},
        {R"({"RESULT":"EMERGENCY","HASH":"any","DATA":{"ERROR_CODE":"DOWN"}})", "box DOWN"},
        {Signed(R"({"RESULT":"SUCCESS","DATA":{"RESULT_DATA":{"pl_respin":2}}})"), "box PARSING_ERROR"},
        {Signed(R"({"RESULT":"SUCCESS","DATA":{"RESULT_DATA":"2"}})"), "box PARSING_ERROR"},
        {Signed(R"({"RESULT":"SUCCESS","DATA":[{"RESULT_DATA":{}}]})"), "box PARSING_ERROR"},
        // The digest check itself cannot read an envelope of the wrong kind.
        {Signed(R"({"RESULT":true,"DATA":{}})"), secureError},
        {Signed(R"({"RESULT":"FAIL"})"), "box "},
    };
    const ExpectedErrors errors;
    for (const auto& [reply, outcome] : cases) {
        m_Server.Answer(reply);
        m_Witness.m_strReports.clear();
        SendRespin();
        EXPECT_THAT(Finish(), ElementsAre("overlay on", "overlay off", outcome)) << reply;
        // Only a reply that fails the digest check is reported to the operator this way; one that
        // can't be parsed or that carries an error code of its own is not.
        EXPECT_EQ(m_Witness.m_strReports.starts_with("Server Error :"), outcome == secureError) << reply;
    }
}

TEST_F(TransportTest, AProfileWithoutEveryKeyIsABrokenReply) {
    CPlayerInfoResultData_PlayerInfo profile;
    // Fills in all text members, so that the one emptied below is the sole difference between the
    // two profiles.
    for (const auto& [name, member] : Json::TextMembers(profile)) *member = "1";
    const std::string whole = Json::Write(profile);
    profile.pl_logindate = Text();
    // Omit leaves the null member's key out altogether, which is the case under test.
    const std::string lacking = Json::Write(profile, Json::Unset::Omit);
    const auto success = [](const std::string& payload) {
        return R"({"RESULT":"SUCCESS","DATA":{"RESULT_DATA":)" + payload + "}}";
    };
    // Null texts print as nothing, so a plain success reads "SUCCESS" followed by two spaces.
    const auto outcome = [](const auto& reply) {
        return fmt::format("{} {} {}", reply->RESULT, reply->DATA->ERROR_CODE, reply->DATA->ERROR_DESC);
    };
    const std::string missing = "FAIL PARSING_ERROR missing key at /DATA/RESULT_DATA/";

    const std::pair<std::string, std::string> players[] = {
        {success(R"({"PLAYER_INFO":)" + whole + "}"), "SUCCESS  "},
        {success("{}"), missing + "PLAYER_INFO"},
        {success(R"({"PLAYER_INFO":)" + lacking + "}"), missing + "PLAYER_INFO/pl_logindate"},
        {R"({"RESULT":"FAIL","DATA":{"ERROR_CODE":"IDS_BUSY"}})", "FAIL IDS_BUSY "},
    };
    for (const auto& [json, expected] : players) {
        EXPECT_EQ(outcome(Reply<CPlayerInfoInfoResultData>::Parse(json)), expected) << json;
    }
    // With an empty payload the error names pl_sid inside the absent opponent, whereas the player
    // reply above names the absent object itself.
    const std::pair<std::string, std::string> opponents[] = {
        {success(R"({"PLAYER_INFO_OPPONENT":)" + whole + "}"), "SUCCESS  "},
        {success("{}"), missing + "PLAYER_INFO_OPPONENT/pl_sid"},
    };
    for (const auto& [json, expected] : opponents) {
        EXPECT_EQ(outcome(Reply<CStartArenaInfoResultData>::Parse(json)), expected) << json;
    }
}

TEST_F(TransportTest, TheCallerOfARejectedReplyGetsAFailureInItsPlaceAndTheOperatorAReport) {
    std::string log;
    const Log::Listener listener([&](Log::Level, const std::string& line) { log += line + "\n"; });
    const ExpectedErrors errors;
    // The text is altered after signing, so its digest no longer fits.
    const std::string tampered = Signed(R"({"RESULT":"SUCCESS","DATA":{}})").replace(2, 6, "result");
    m_Server.Answer(tampered);
    std::vector<std::string> replies;
    const std::string url = m_Server.Url() + "/protocol/?type=respin";
    InternetData::Instance().POST(
        url, {{"m_nMemberSID", "11"}, {"m_strAuth_key", "secret-key"}},
        [&](const std::string& reply) { replies.push_back(reply); }, false);
    FinishHttpRequests();

    // Asserted rather than expected, since replies[0] is read next.
    ASSERT_THAT(replies, ElementsAre(testing::StartsWith(
                             R"({"RESULT":"FAIL","DATA":{"ERROR_CODE":"RECEIVE_DATA_SECURE_ERROR","ERROR_DESC":")")));
    const JsonValue data = JsonValue::Parse(replies[0])["DATA"];
    // Exactly two members, and a description that reads back unchanged, show that the localized
    // text was escaped properly when the substitute reply was put together.
    EXPECT_EQ(Count(data.Members()), 2);
    EXPECT_EQ(data["ERROR_DESC"].AsString(), SessionData::Instance().GetString("RECEIVE_DATA_SECURE_ERROR"));
    EXPECT_THAT(log, HasSubstr("RECV = " + tampered + "\n"));
    // The report holds the address, the form and the raw reply. The auth key is masked, while the
    // member number stays readable.
    EXPECT_EQ(m_Witness.m_strReports,
              "Server Error :" + url +
                  "&&m_nMemberSID=11&m_strAuth_key=***&m_strlc_=English&m_stros_=a&m_nPSQ_=1&m_strCPVER_=GOOGLE&"
                  "m_strvr_=98&m_strasvr_=0&m_strsv_=1&\n" +
                  tampered);

    // Nobody to tell, nothing to report.
    InternetData::Instance().POST(url, {}, nullptr, false);
    FinishHttpRequests();
    // The first post took number 1 and moved the count on by two, so a report on this second post
    // would contain m_nPSQ_=3.
    EXPECT_THAT(m_Witness.m_strReports, Not(HasSubstr("m_nPSQ_=3")));
}

TEST_F(TransportTest, NoSecretReachesALogLineOrACrashReport) {
    std::string log;
    const Log::Listener listener([&](Log::Level, const std::string& line) { log += line; });
    const ExpectedErrors errors;
    CLoginInfo login;
    login.m_strMemberID = "rowan";
    // The quote inside the password is escaped in JSON. Masking that stopped at the first quote
    // would let the rest through.
    login.m_strPassword = "a\"secret";
    login.m_strAccessToken = "secret-token";
    // Ends in the middle of a value, and also has a space before a colon and an escaped quote, so
    // masking can't rely on well-formed JSON.
    const std::string cutShort =
        R"({"RESULT":"FAIL","DATA":{"mb_passwd" : "\"secret", "CMS_ENCRYPT_KEY":"secret", "auth_key":"secret)";

    // Sends the reply cut short, complete with a wrong digest, and complete with a valid one,
    // since these take different paths through logging and reporting.
    for (const std::string& reply : {cutShort, cutShort + R"("},"HASH":"wrong"})", Signed(cutShort + R"("}})")}) {
        m_Server.Answer(reply);
        Send(&Server::Login, login);
        Finish();
    }
    // This and the next check prove that the login was logged and reported at all; otherwise the
    // absence of secrets would mean nothing.
    EXPECT_THAT(log, HasSubstr(R"("m_strMemberID":"rowan")"));
    EXPECT_THAT(m_Witness.m_strReports, HasSubstr("type=login&&m_strMemberID=rowan&"));
    EXPECT_THAT(log + m_Witness.m_strReports, Not(HasSubstr("secret")));
    EXPECT_THAT(log + m_Witness.m_strReports, Not(HasSubstr(LastForm().at("m_strHash").Str())));
}

TEST_F(TransportTest, TheTutorialRidesOnItsRequestUntilThatIsAnswered) {
    InternetData::EXTERNAL_ADD_PACKET_CODE = "respin";
    InternetData::EXTERNAL_ADD_PACKET_FIELD = "step";
    InternetData::EXTERNAL_ADD_PACKET_VALUE = "12";
    InternetData::Instance().m_ExternalLoadCompleteDelegate = [this](const std::string&) { m_Witness.Note("heard"); };

    // A request of another type passes first. It must neither carry the extra field nor use up the
    // packet.
    SendQuietly(&Server::CheckServerData, CCheckServerDataInfo());
    EXPECT_THAT(Finish(), IsEmpty());
    EXPECT_FALSE(LastForm().contains("step"));

    SendRespin();
    // The tutorial event is tracked while the request is under way, and the external delegate
    // hears the reply after the request's own handler.
    EXPECT_THAT(Finish(), ElementsAre("overlay on", "tutorial_complete", "overlay off", "respin ", "heard"));
    // The extra field stands behind the request's own fields, digest included, and ahead of the
    // common ones.
    EXPECT_THAT(m_Server.Requests().back().m_strBody, HasSubstr("&step=12&m_strlc_="));
    EXPECT_EQ(InternetData::EXTERNAL_ADD_PACKET_CODE, "");
}

TEST_F(TransportTest, ACallerAddsOnlyWhatDiffers) {
    const auto send = [this] {
        return SendRespin()
            .OnArrival([this] { m_Witness.Note("arrived"); })
            .OnFailure([this](const CRespinInfoData& failure) { m_Witness.Note(failure.ERROR_CODE); })
            .Finally([this](const Shared<CRespinInfoResult>& reply) { m_Witness.Note(reply->RESULT); });
    };

    // A success with a null payload skips the reply handler, so no "respin" is noted, yet
    // OnArrival and Finally still run.
    AnswerSuccess("null");
    send();
    EXPECT_THAT(Finish(), ElementsAre("overlay on", "arrived", "overlay off", "SUCCESS"));

    AnswerFailure("POOR");
    send();
    // With OnFailure set, the caller deals with the error itself and the usual box stays away.
    EXPECT_THAT(Finish(), ElementsAre("overlay on", "arrived", "overlay off", "POOR", "FAIL"));

    // An empty Ref counts as an owner that is gone. None of the caller's handlers run, and the
    // failure falls back to the box.
    send().While(Ref<Component>());
    EXPECT_THAT(Finish(), ElementsAre("overlay on", "overlay off", "box POOR"));
}

}  // namespace

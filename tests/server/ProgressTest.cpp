/*
 * Plays quests, achievements, attendance, mail and the event calendar against a test server and
 * checks what a claim pays and when it is refused. A test brings the player into a state with Do
 * or Edit, sends requests through m_Client, whose Ok gives the reply and whose Error gives the
 * refusal's code, and moves the clock with m_Server.Advance. Steps build on one another, as a
 * claim uses up the day or fills the cube for those after it, so their order matters.
 */
#include <set>

#include "data/GameDay.h"
#include "engine/draw/Image.h"
#include "protocol/requests/RewardRequests.h"
#include "server/frame/Fields.h"
#include "server/player/Deeds.h"
#include "server/player/Mail.h"
#include "tests/support/server/ServerTest.h"

using namespace server;

namespace {

/// The clock starts at noon.
constexpr int kUntilMidnight = GameDay::kSecondsPerDay / 2;

struct ProgressTest : ServerTest {
    // Counts the deed on the stored player directly, so no stage has to be played. Cleared stages
    // add up over calls: 4 and then 1 earn a quest that 4 alone do not.
    void Do(Deed deed, int amount) {
        Edit([=](Player& player) { CountDeed(player, deed, amount); });
    }
    void RunCalendar() {
        m_Server.Configure([](Configuration& config) { config.m_bRunsCalendar = true; });
    }
    // An empty result means that the request was granted, and so has taken effect.
    std::string Attend(const char* mode) { return m_Client.Error<CAttendInfo>({{"m_strMode", mode}}); }
};

TEST_F(ProgressTest, ADailyQuestPaysOnceADay) {
    const TestClient::Fields patrol = {{"m_nQuestCode", 1001}};
    m_Client.PlayerInfo();
    Do(Deed::ClearStage, 4);
    EXPECT_EQ(m_Client.Error<CCompleteQuestInfo>(patrol), Errors::kNotEarned);
    Do(Deed::ClearStage, 1);
    const auto claim = m_Client.Ok<CCompleteQuestInfo>(patrol);
    EXPECT_EQ(claim.ITEM_RESULT->CashAdd, "20");
    EXPECT_EQ(claim.pl_quest_scroll, "15");

    m_Server.Advance(kUntilMidnight - 1);
    Do(Deed::ClearStage, 5);
    EXPECT_EQ(m_Client.Error<CCompleteQuestInfo>(patrol), Errors::kAlreadyReceived);
    // This second crosses midnight, which drops both the claim and the five clears made just
    // before it: the answer turns from already received to not earned.
    m_Server.Advance(1);
    EXPECT_EQ(m_Client.Error<CCompleteQuestInfo>(patrol), Errors::kNotEarned);

    Do(Deed::ClearStage, 5);
    // The reply shows 15 scrolls again, not 30, yet a claim in CLOSE mode uses up the day like a
    // plain one.
    EXPECT_EQ(m_Client.Ok<CCompleteQuestInfo>({{"m_nQuestCode", 1001}, {"m_strMode", "CLOSE"}}).pl_quest_scroll, "15");
    EXPECT_EQ(m_Client.Error<CCompleteQuestInfo>(patrol), Errors::kAlreadyReceived);
    EXPECT_EQ(m_Client.Error<CCompleteQuestInfo>({{"m_nQuestCode", 1}}), Errors::kInvalidData);
    EXPECT_EQ(m_Client.Error<CCompleteAchieveInfo>(patrol), Errors::kInvalidData);
}

TEST_F(ProgressTest, AnAchievementClimbsItsLadderAndEndsWhileTheCubeFillsAndGrows) {
    const TestClient::Fields league = {{"m_nQuestCode", 12}};
    EXPECT_EQ(m_Client.Error<CCompleteAchieveInfo>(league), Errors::kNotEarned);
    // League 99 earns every rung at once, so the refusals below come from the full cube or the
    // ladder's end.
    Do(Deed::ReachLeague, 99);
    const int64_t before = Balance(eItemType::Cash);

    for (int claim = 0; claim < 5; ++claim) m_Client.Ok<CCompleteAchieveInfo>(league);
    // Five claims fill the cube, and the sixth has to wait until it is opened.
    EXPECT_EQ(m_Client.Error<CCompleteAchieveInfo>(league), "MSG_EXIST_QUEST_CUBE");
    EXPECT_EQ(m_Client.Ok<CRecvQuestCubeInfo>().pl_quest_cube, "2");
    EXPECT_EQ(m_Client.Error<CRecvQuestCubeInfo>(), "IDS_ERROR_QUEST_CUBE");
    EXPECT_EQ(Balance(10951), 1);

    for (int claim = 0; claim < 5; ++claim) m_Client.Ok<CCompleteAchieveInfo>(league);
    EXPECT_EQ(m_Client.Error<CCompleteAchieveInfo>(league), Errors::kNotEarned);
    // The sum spans all ten claims and the opening of the cube between them.
    EXPECT_EQ(Balance(eItemType::Cash) - before, 1000);

    // At 5 the cube grows no further, and opening it takes 500 of the 510 scrolls; the other 10
    // are kept.
    Edit([](Player& player) {
        player.Info().pl_quest_cube = "5";
        player.Info().pl_quest_scroll = "510";
    });
    const auto top = m_Client.Ok<CRecvQuestCubeInfo>();
    EXPECT_EQ(top.pl_quest_cube, "5");
    EXPECT_EQ(top.pl_quest_scroll, "10");
}

TEST_F(ProgressTest, AttendancePaysOnceADayAndAPrizeForEachSet) {
    EXPECT_EQ(Attend("MORE"), Errors::kNotEarned);
    EXPECT_EQ(Attend("RECV"), "");
    EXPECT_EQ(Attend("MORE"), "IDS_ERROR_ATTEND_MORE");
    m_Server.Advance(kUntilMidnight - 1);
    EXPECT_EQ(Attend("RECV"), Errors::kAlreadyReceived);
    m_Server.Advance(1);

    m_Server.StartEvent("ATTEND", 290);
    EXPECT_EQ(m_Client.Ok<CAttendInfo>({{"m_strMode", "RECV"}}).ITEM_RESULT->CashAdd, "100");

    // Writes the state in which MORE pays, which would otherwise take weeks of attendance.
    Edit([](Player& player) {
        player.Setting().ps_attend_cnt = "23";
        player.Setting().ps_shop_package1_recv = "1";
        player.Setting().ps_shop_package1_date = ToText(player.Now());
    });
    const int64_t tickets = Balance(10913);
    EXPECT_EQ(Attend("MORE"), "");
    EXPECT_EQ(Attend("MORE"), Errors::kAlreadyReceived);
    EXPECT_EQ(Balance(10913), tickets + 1);
}

TEST_F(ProgressTest, MailIsPaidOnceAndOnlyToItsOwnerInTime) {
    const auto receive = [](TestClient& client, const Text& serial) {
        return client.Error<CRecvMailInfo>({{"m_nMailSID", serial}, {"m_nNoticeSID", 0}, {"m_strMode", "RECV"}});
    };
    const Text welcome = State().MAIL_INFO->MAIL_LIST.front()->mi_sid;
    const int64_t before = Balance(eItemType::Cash);
    TestClient stranger = SignIn("beginner");
    // A stranger hears the same code as an owner who asks twice, and the attempt leaves the mail
    // unpaid for its owner.
    EXPECT_EQ(receive(stranger, welcome), Errors::kAlreadyReceived);
    EXPECT_EQ(receive(m_Client, welcome), "");
    EXPECT_EQ(receive(m_Client, welcome), Errors::kAlreadyReceived);
    EXPECT_EQ(Balance(eItemType::Cash), before + 300);

    Text late;
    Edit([&](Player& player) { late = SendMail(player, {"Hurry", "", {{eItemType::Cash, 1}}, 1})->mi_sid; });
    m_Server.Advance(GameDay::kSecondsPerDay);
    EXPECT_EQ(receive(m_Client, late), Errors::kAlreadyReceived);
}

TEST_F(ProgressTest, TheCalendarAppliesItsRatiosAndServesABannerAndTextsForEveryEvent) {
    EXPECT_EQ(State().MAIL_INFO->EVENT_LIST.size(), 1u);
    RunCalendar();
    EXPECT_EQ(m_Client.Ok<CAttendInfo>({{"m_strMode", "RECV"}}).ITEM_RESULT->StrengthAdd, "30");

    std::set<std::string> banners;
    // The clock moves in the loop's own step, so the body sees 14 days in a row, starting with the
    // present one.
    for (int day = 0; day < 14; ++day, m_Server.Advance(GameDay::kSecondsPerDay)) {
        const auto mailBox = m_Client.PlayerInfo().MAIL_INFO;
        for (const auto& event : mailBox->EVENT_LIST) {
            EXPECT_EQ(Json::Write(*event).find("#EVENT"), std::string::npos);
            // The list may hold events that have yet to start, and those must not pop up.
            EXPECT_EQ(event->ev_popup == "Y", AsLong(event->ev_startdate) <= m_Server.Now());
            // Cuts the server's address off, which leaves the path that Get takes below. The set
            // counts a banner once however many days it is listed.
            banners.insert(event->ev_image_en.Str().substr(m_Server.Url().size()));
        }
    }
    EXPECT_EQ(banners.size(), 15u);
    for (const std::string& banner : banners) EXPECT_TRUE(Image::FromPng(m_Client.Get(banner + "?v=1").m_strBody));
    // %2F is an encoded slash, so this name would lead out of the banners' folder.
    EXPECT_EQ(m_Client.Get("banners/..%2Fsheets.index").m_nStatus, 404);
}

}  // namespace

/*
 * Covers the mailbox and what arrives with it: notices, clan mails, timed events and the free shop
 * item. Replies are fed in through SignIn, and the session's answers are checked as a screen would
 * ask for them. Times are in seconds and the tests sit right on the limits, so a changed
 * comparison shows up.
 */
#include <gmock/gmock.h>

#include "data/TimeManager.h"
#include "tests/support/data/RecordingServices.h"
#include "tests/support/data/StoreTest.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;

using MailTest = StoreTest;

// The notice and the newest mail share serial 5 on purpose. Queries take the mail serial first and
// the notice serial second, so deleting (0, 5) must spare the mail at (5, 0). A date that isn't a
// number sorts last.
TEST_F(MailTest, NoticesJoinTheMailNewestFirstAndAreDeletedWithTheirEntry) {
    SignIn(
        R"({"MAIL_INFO": {"NOTICE_LIST": [{"nt_sid": "5", "nt_title": "notice", "nt_start_date": "200"}], "MAIL_LIST": [
               {"mi_sid": "1", "mi_title": "undated", "mi_start_date": "x"},
               {"mi_sid": "2", "mi_title": "old", "mi_start_date": "100"},
               {"mi_sid": "5", "mi_title": "new", "mi_start_date": "300"}]}})");
    std::vector<std::string> titles;
    for (const auto& mail : Session().MAIL_INFO->MAIL_LIST) titles.push_back(Session().GetMailTitle(mail));
    EXPECT_THAT(titles, ElementsAre("new", "notice", "old", "undated"));

    Session().DeleteMail(0, 5);
    EXPECT_FALSE(Session().GetMailData(0, 5));
    EXPECT_TRUE(Session().GetMailData(5, 0));
    EXPECT_TRUE(Session().MAIL_INFO->NOTICE_LIST.empty());
}

TEST_F(MailTest, ClanMailsAreWordedByTheClient) {
    const auto victory = [](const char* result) {
        return Session().GetMailText(Read<CMailData>(fmt::format(R"({{"mi_type": "200", "mi_text": "{}"}})", result)));
    };
    // The note is added when both scores are equal, as in 9 to 9. A text with too few parts must
    // not pass for a tie.
    const std::string tieNote = Session().GetString("IDS_CLAN_RESULT_TEXT_R");
    EXPECT_EQ(victory("Owls|9|7|30"), Session().GetString("IDS_CLAN_RESULT_TEXT_V", "Owls", "9", "7", "30"));
    EXPECT_THAT(victory("Owls|9|9|30"), EndsWith(tieNote));
    EXPECT_THAT(victory("Owls|9"), Not(EndsWith(tieNote)));

    const auto gift = Read<CMailData>(R"({"mi_type": "100", "mi_title": "Ann", "mi_item": "1004"})");
    EXPECT_EQ(Session().GetMailTitle(gift), Session().GetHeroCode(1004)->hr_name() + " stones from Ann");
    // No hero has this code, so the title falls back to the sender alone.
    gift->mi_item = "999999";
    EXPECT_EQ(Session().GetMailTitle(gift), "Ann");
}

TEST_F(MailTest, AnEventRunsStrictlyBetweenItsDates) {
    EXPECT_EQ(Session().GetEventRatio("MINEX"), 1);
    SignIn(
        R"({"MAIL_INFO": {"EVENT_LIST": [{"ev_effect": "MINEX", "ev_value": "150", "ev_startdate": "100", "ev_enddate": "102"}]}})");
    // Both end points are outside: of 100, 101 and 102 only 101 gets the 150 percent.
    for (const auto& [now, ratio] : {std::pair(100, 1.0f), {101, 1.5f}, {102, 1.0f}}) {
        TimeManager::SetCurrentTimestamp(now);
        EXPECT_EQ(Session().GetEventRatio("MINEX"), ratio) << now;
        EXPECT_EQ(Session().GetEventRatio("JEWEL"), 1);
    }
}

TEST_F(MailTest, TheFreeItemNeedsAnAdAPauseAndRoomInTheDay) {
    RecordingServices services;
    const auto isReady = [](int takenCount, int secondsAgo) {
        Session().PLAYER_INFO->pl_shop_free_cnt = ToText(takenCount);
        Session().PLAYER_INFO->pl_shop_free_date = ToText(kNow - secondsAgo);
        return Session().CheckFreeItem();
    };
    // Shows that kNow falls at noon. A tenth item taken exactly at midnight still counts for
    // today, while one second earlier it belongs to yesterday and the count no longer holds.
    constexpr int kSinceMidnight = 12 * 3600;
    EXPECT_FALSE(isReady(3, 899));
    EXPECT_TRUE(isReady(9, 900));
    EXPECT_FALSE(isReady(10, kSinceMidnight));
    EXPECT_TRUE(isReady(10, kSinceMidnight + 1));
    services.m_bAdReady = false;
    EXPECT_FALSE(isReady(0, 5000));
}

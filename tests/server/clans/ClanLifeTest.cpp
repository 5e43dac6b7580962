/*
 * Runs a clan through its social life by client requests: founding, joining, ranks, revolt, chat,
 * gifts and requests for items. The tests start from the fixture's clan, add people with Recruit
 * and SignIn, and compare error ids or returned data with literals, where an empty id means
 * success. Waiting times are crossed by advancing the server's clock. Requests change the state
 * that later lines rely on, so their order within a test matters.
 */
#include "tests/server/clans/ClanTest.h"

namespace {

struct ClanLifeTest : ClanTest {
    // The item field has two uses: SEND_ITEM puts the serial of a request line in it, REQ_ITEM the
    // code of the hero asked for.
    TestClient::Fields Line(const char* mode, const std::string& text, const Text& item = "0",
                            const Text& cursor = "0") {
        return {{"m_strMode", mode},
                {"m_strMessage", text},
                {"m_nItemCode", item},
                {"m_strExtra", cursor},
                {"m_nClanSID", m_strClan}};
    }
    // Needs a chat that is not empty. The fixture's clan already has a line, and the gift test
    // treats it as an open request.
    Shared<CClanChatData> FirstLine() { return m_Client.Ok<CClanInfoInfo>(About("CHAT_LIST")).CLAN_CHAT_LIST[0]; }
};

TEST_F(ClanLifeTest, FoundingChecksTheFormAndChargesOnlyForAClanThatIsMade) {
    struct Case {
        std::string name, description, level, seats, icon, error;
    };
    // Order matters: the refused forms must leave the founder without a clan, the last but one
    // succeeds, and "Second" then fails because of it. " tally HO " shows that a taken name is
    // recognised despite its capitals and outer spaces. The accepted form has quotes, braces and
    // SQL in its texts and "x" for a level, so these must pass as plain data.
    const Case cases[] = {
        {"X", "", "0", "5", "1", "IDS_ERROR_CLAN_NAME_UNFIT"},
        {"Seventeen letters", "", "0", "5", "1", "IDS_ERROR_CLAN_NAME_UNFIT"},
        {"[FF0000]Red", "", "0", "5", "1", "IDS_ERROR_CLAN_NAME_UNFIT"},
        {"a|9|0", "", "0", "5", "1", "IDS_ERROR_CLAN_NAME_UNFIT"},
        {"#BUTTON_OK", "", "0", "5", "1", "IDS_ERROR_CLAN_NAME_UNFIT"},
        {"ab\xFF", "", "0", "5", "1", "IDS_ERROR_CLAN_NAME_UNFIT"},
        {" tally HO ", "", "0", "5", "1", "IDS_ERROR_CLAN_NAME_TAKEN"},
        {"Fine", std::string(61, 'x'), "0", "5", "1", "IDS_ERROR_CLAN_TEXT_LONG"},
        {"Fine", "", "61", "5", "1", "IDS_ERROR_CLAN_LEVEL_LIMIT"},
        {"Fine", "", "0", "4", "1", "IDS_ERROR_CLAN_SEATS"},
        {"Fine", "", "0", "21", "1", "IDS_ERROR_CLAN_SEATS"},
        {"Fine", "", "0", "5", "777", "IDS_ERROR_INVALID_DATA"},
        {"'ไทย' \"{0}\" 길드", "'); DROP TABLE documents;--", "x", "20", "1", ""},
        {"Second", "", "0", "5", "1", "IDS_ERROR_CLAN_ALREADY"},
    };
    TestClient founder = SignIn("veteran");
    for (const Case& form : cases) {
        const TestClient::Fields fields = {{"m_strMode", "CREATE"},         {"m_strName", form.name},
                                           {"m_strDesc", form.description}, {"m_nLevelLimit", form.level},
                                           {"m_nMaxMember", form.seats},    {"m_nIcon", form.icon}};
        EXPECT_EQ(founder.Error<CClanSettingInfo>(fields), form.error) << form.name;
    }
    // Read after the whole table, so a charge for a refused form would show here as well.
    EXPECT_EQ(founder.PlayerInfo().PLAYER_INFO->pl_cash, "49700");
    // Searches by a fragment from the middle of the name; the quote and the braces have to match
    // literally.
    const auto found = founder.Ok<CClanInfoInfo>({{"m_strMode", "LIST"}, {"m_strAct", "\"{0}"}}).CLAN_LIST;
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->cl_name_en, "'ไทย' \"{0}\" 길드");
}

TEST_F(ClanLifeTest, RecruitsLeaveTheLastSeatToAPersonOfLevel25) {
    m_Server.Advance(kDay);
    // Nobody in the test has joined yet, so four of the five arrived by themselves during the day.
    // The one Recruit below then fills the clan.
    EXPECT_EQ(m_Client.Ok<CClanInfoInfo>(About("INFO")).CLAN_INFO->cl_member_cnt, "5");
    EXPECT_EQ(SignIn("beginner").Error<CClanInfoInfo>(About("JOIN")), "IDS_ERROR_CLAN_LEVEL");
    Recruit();
    TestClient late = SignIn("veteran");
    EXPECT_EQ(late.Error<CClanInfoInfo>(About("JOIN")), "IDS_ERROR_CLAN_FULL");
    EXPECT_EQ(late.Error<CClanInfoInfo>(About("CHAT_LIST")), "IDS_ERROR_CLAN_MEMBER");
}

TEST_F(ClanLifeTest, EachGradeMayDoOnlyItsOwn) {
    TestClient officer = Recruit();
    TestClient member = Recruit();
    // Asserted, because the refusals below mean nothing unless the officer really holds the middle
    // grade.
    ASSERT_EQ(Govern(m_Client, "NOMINATE", officer, "UP"), "");

    EXPECT_EQ(Govern(member, "UNREGIST", officer), "IDS_ERROR_CLAN_STAFF_ONLY");
    EXPECT_EQ(member.Error<CClanInfoInfo>(About("WAR", "JOIN")), "IDS_ERROR_CLAN_STAFF_ONLY");
    EXPECT_EQ(Govern(officer, "NOMINATE", member, "UP"), "IDS_ERROR_CLAN_MASTER_ONLY");
    EXPECT_EQ(Govern(officer, "DELEGATE", member), "IDS_ERROR_CLAN_MASTER_ONLY");
    EXPECT_EQ(officer.Error<CClanSettingInfo>({{"m_strMode", "EDIT"}, {"m_nClanSID", m_strClan}}),
              "IDS_ERROR_CLAN_MASTER_ONLY");
    EXPECT_EQ(Govern(officer, "UNREGIST", m_Client), "IDS_ERROR_CLAN_OUTRANKED");
    EXPECT_EQ(Govern(m_Client, "NOMINATE", m_Client, "DOWN"), "IDS_ERROR_CLAN_OUTRANKED");
    EXPECT_EQ(m_Client.Error<CClanInfoInfo>(About("UNREGIST")), "IDS_ERROR_CLAN_MASTER_STAYS");

    // From here the requests succeed and change the clan: the member is put out, so DELEGATE
    // cannot reach them and goes to the officer instead.
    EXPECT_EQ(Govern(officer, "UNREGIST", member), "");
    EXPECT_EQ(member.Error<CClanInfoInfo>(About("INFO")), "IDS_ERROR_CLAN_MEMBER");
    EXPECT_EQ(Govern(m_Client, "DELEGATE", member), "IDS_ERROR_CLAN_GONE");
    EXPECT_EQ(Govern(m_Client, "DELEGATE", officer), "");
    // The same request was refused above; it passes now that m_Client has handed the clan over and
    // is no longer its master.
    EXPECT_EQ(m_Client.Error<CClanInfoInfo>(About("UNREGIST")), "");
}

TEST_F(ClanLifeTest, ARevoltNeedsMoreThanFiveDaysOfAbsence) {
    TestClient member = Recruit();
    // Exactly five days are not enough; one second more is. The master sends nothing in the
    // meantime.
    m_Server.Advance(5 * kDay);
    EXPECT_EQ(member.Error<CClanMemberInfo>({{"m_strMode", "REVOLT"}}), "MSG_CLAN_REVOLT_UNABLE");
    m_Server.Advance(1);
    EXPECT_EQ(member.Error<CClanMemberInfo>({{"m_strMode", "REVOLT"}}), "");
    EXPECT_EQ(member.Ok<CClanInfoInfo>(About("INFO")).CLAN_INFO->cl_master_sid, ToText(member.Serial()));
    // The deposed master falls below staff, so even putting out a member is refused.
    EXPECT_EQ(Govern(m_Client, "UNREGIST", member), "IDS_ERROR_CLAN_STAFF_ONLY");
}

TEST_F(ClanLifeTest, TheCursorMissesNoLineOfTheSameSecondAndTextsComeBackHarmless) {
    // Pairs of typed and stored text: a line break becomes a space, an invalid byte the
    // replacement character, and #CR# gains a space, while braces, quotes and backslashes stay as
    // typed.
    const std::pair<std::string, std::string> cases[] = {
        {"[-]{0}\"'\\ 勇", "[-]{0}\"'\\ 勇"}, {"a\nb", "a b"}, {"\xFF", "\uFFFD"}, {"#CR#", "#CR# "}};
    Text cursor = FirstLine()->cc_update;
    for (const auto& [typed, stored] : cases) {
        const auto lines = m_Client.Ok<CSendChatMessageInfo>(Line("SEND_MSG", typed, "0", cursor)).CLAN_CHAT_LIST;
        // The clock is not advanced between messages, so a cursor made of seconds alone would skip
        // the new line or repeat the previous one. Exactly one line must come back per message.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->cc_message, stored);
        EXPECT_EQ(lines[0]->cc_format, "");
        cursor = lines[0]->cc_update;
    }
    EXPECT_EQ(m_Client.Error<CSendChatMessageInfo>(Line("SEND_MSG", std::string(81, 'x'))), "IDS_ERROR_CLAN_TEXT_LONG");
}

TEST_F(ClanLifeTest, AGiftCostsAStonePaysTheGiverAndIsMailed) {
    const auto request = FirstLine();
    const TestClient::Fields gift = Line("SEND_ITEM", "", request->cc_sid);
    // The request is the master's own, as the mail counted below shows, so the master cannot fill
    // it.
    EXPECT_EQ(m_Client.Error<CSendChatMessageInfo>(gift), "IDS_ERROR_INVALID_DATA");

    TestClient giver = Recruit();
    const int need = server::AsInt(request->cc_need);
    for (int given = 0; given < need; ++given)
        EXPECT_EQ(giver.Ok<CSendChatMessageInfo>(gift).ITEM_RESULT->CoinAdd, "100000");
    EXPECT_EQ(giver.Error<CSendChatMessageInfo>(gift), "IDS_ERROR_CLAN_REQUEST_CLOSED");
    EXPECT_EQ(CountMail(m_Client.Serial(), "100"), need);
    // Each gift adds 10 to the 300 points at the start; a need of 5 would end at 350.
    EXPECT_EQ(giver.Ok<CClanInfoInfo>(About("INFO")).CLAN_INFO->cl_point, ToText(300 + 10 * need));
}

TEST_F(ClanLifeTest, RequestsWaitTwelveHoursAndLeadersWaitForSunday) {
    const auto ask = [&](const char* hero) { return m_Client.Error<CSendChatMessageInfo>(Line("REQ_ITEM", "", hero)); };
    EXPECT_EQ(ask("1004"), "IDS_ERROR_CLAN_LEADER_DAY");
    EXPECT_EQ(ask("90"), "IDS_ERROR_INVALID_DATA");
    // Succeeds straight after two refusals, so a refused request does not start the twelve-hour
    // wait.
    EXPECT_EQ(ask("1"), "");
    m_Server.Advance(12 * kHour - 1);
    EXPECT_EQ(ask("1"), "IDS_ERROR_CLAN_REQUEST_WAIT");
    // From noon, 12 hours and 3 days have now passed, which is the first second of a day. The wait
    // since the last request is over too, so the day alone decides.
    m_Server.Advance(3 * kDay + 1);
    EXPECT_EQ(ask("1004"), "");
}

}  // namespace

#include <gmock/gmock.h>

#include "engine/widgets/Sprite.h"
#include "protocol/requests/ClanRequests.h"
#include "screens/social/clans/chat/ChatLines.h"
#include "screens/social/clans/chat/ClanChatView.h"
#include "screens/social/clans/hub/ClanWindow.h"
#include "screens/social/clans/war/ClanMemberLabel.h"
#include "screens/social/clans/war/ClanWarStatusWindow.h"
#include "screens/social/clans/war/ClanWarTower.h"
#include "screens/social/clans/war/ClanWarWindow.h"
#include "screens/social/clans/war/LineSprite.h"
#include "shell/MainScene.h"
#include "tests/protocol/ProtocolTest.h"
#include "tests/support/game/GameTest.h"

namespace {

using ClanScreensTest = GameTest;

CClanChatData Saying(const char* text, const char* format = "0") {
    CClanChatData line;
    line.cc_message = text;
    line.cc_format = format;
    return line;
}

/// Members with the serials from `first` on, each of whom has attacked `target`.
RecordList<CClanWarMemberData> Side(int first, int count, int target) {
    RecordList<CClanWarMemberData> side;
    for (int serial = first; serial < first + count; ++serial) {
        const auto member = side.emplace_back(MakeShared<CClanWarMemberData>());
        for (const auto& [name, text] : Json::TextMembers(*member)) *text = "1";
        member->mb_sid = ToText(serial);
        member->target_sid = ToText(target);
    }
    return side;
}

TEST_F(ClanScreensTest, OnlyALineWithAFormatIsAnAnnouncement) {
    EXPECT_EQ(ChatLines::AnnouncementOf(Saying("hello")), std::nullopt);
    EXPECT_EQ(ChatLines::AnnouncementOf(Saying("hello", "")), std::nullopt);
    EXPECT_EQ(ChatLines::AnnouncementOf(*Read<CClanChatData>(R"({"cc_message":"hello"})")), std::nullopt);
    EXPECT_EQ(ChatLines::AnnouncementOf(Saying("{1},spare", "MSG_CLAN_CHAT_LEFT")), "{1} has left the clan.");
}

TEST(ChatLinesTest, StickersRunFrom1To24) {
    const std::pair<const char*, int> cases[] = {{"$24", 24}, {"$07", 7}, {"$25", 0}, {"$0", 0}, {"$", 0}, {"$x", 0}};
    for (const auto& [text, sticker] : cases)
        EXPECT_EQ(ChatLines::StickerOf(Saying(text)).value_or(0), sticker) << text;
}

TEST(ChatLinesTest, AKnownLineTakesOnlyTheCountsAndLeavesOnceFulfilled) {
    const auto request = [](const char* name, const char* fill) {
        const auto line = MakeShared<CClanChatData>();
        line->cc_type = "REQ";
        line->cc_need = "2";
        line->cc_fill = fill;
        line->pl_name = name;
        return line;
    };
    RecordList<CClanChatData> stored = {request("first", "0")};
    ChatLines::Merge(stored, {request("again", "1")});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->pl_name, "first");
    EXPECT_EQ(stored[0]->cc_fill, "1");
    ChatLines::Merge(stored, {request("again", "2")});
    EXPECT_TRUE(stored.empty());
}

/// The chat tab, with a server whose answers the test dictates.
struct ClanChatTest : StubbedSession<GameTest> {
    /// Opens the tab while the server answers with lines of these serials, each updated at its serial; returns the
    /// cursor that was sent.
    std::string Open(std::initializer_list<int> serials) {
        std::string lines;
        for (const int serial : serials) {
            if (!lines.empty()) lines += ",";
            lines += fmt::format(R"({{"cc_sid":"{0}","cc_update":"{0}","cc_type":"MSG","mb_sid":"7"}})", serial);
        }
        AnswerSuccess(R"({"CLAN_CHAT_LIST":[)" + lines + "]}");
        Root().m_hClanWindow->m_hClanChatView->ShowClanChatView();
        FinishHttpRequests();
        return LastForm()["m_nTargetSID"];
    }

    static std::vector<std::string> Stored() {
        std::vector<std::string> serials;
        for (const auto& line : Session().CLAN_INFO->CLAN_CHAT_LIST) serials.push_back(line->cc_sid);
        return serials;
    }
};

TEST_F(ClanChatTest, AnotherClanOrAccountStartsItsChatAfresh) {
    Session().PLAYER_INFO->pl_clan = "5";
    EXPECT_EQ(Open({100}), "0");
    EXPECT_EQ(Open({101}), "100");
    EXPECT_THAT(Stored(), testing::ElementsAre("100", "101"));

    Session().PLAYER_INFO->pl_clan = "6";
    EXPECT_EQ(Open({50}), "0") << "the lines of the last clan are not the new one's";
    EXPECT_THAT(Stored(), testing::ElementsAre("50"));

    Session().PLAYER_INFO->mb_sid = "12";
    EXPECT_EQ(Open({60}), "0") << "nor are another account's";
    EXPECT_THAT(Stored(), testing::ElementsAre("60"));
    EXPECT_EQ(Open({}), "60");
    EXPECT_THAT(Stored(), testing::ElementsAre("60"));
}

TEST_F(ClanScreensTest, TheMapIgnoresMembersBeyondItsLastTower) {
    CClanInfoInfoResultData war;
    war.WAR_STATE = "MATCHING";
    war.WAR_START_DATE = war.WAR_EXCEPT_HERO = "0";
    war.WAR_MEMBER_ALLY = Side(100, 25, 0);
    ClanWarWindow& map = *MainScene::Instance().m_hClanWarWindow;
    map.UpdateClanWar(war);
    const auto towers = map.GetNode().GetComponentsInChildren<ClanWarTower>();
    EXPECT_EQ(std::ranges::count_if(towers, [](const auto& tower) { return tower->IsActiveSelf(); }), 20);
}

TEST_F(ClanScreensTest, TheStatusDrawsNoLineToAMemberOfAnEarlierList) {
    ClanWarStatusWindow& status = *MainScene::Instance().m_ClanWarStatusWindow;
    CClanInfoInfoResultData war;
    war.WAR_MEMBER_ALLY = Side(100, 25, 205);
    war.WAR_MEMBER_ENEMY = Side(200, 25, 124);
    status.ShowWar(war);
    EXPECT_TRUE(status.m_AllyList[0]->m_LineSprite->IsActiveSelf());
    EXPECT_FALSE(status.m_EnemyList[0]->m_LineSprite->IsActiveSelf()) << "its target is beyond the last label";

    war.WAR_MEMBER_ENEMY.resize(3);
    status.ShowWar(war);
    EXPECT_FALSE(status.m_AllyList[0]->m_LineSprite->IsActiveSelf());
}

}  // namespace

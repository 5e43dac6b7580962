/*
 * Checks the clan screens: chat, member list and popup, war map and war status. Some tests hand
 * records straight to a window or a pure function; those on a stubbed session set the server's
 * answer first, then open a screen or press a button, let the requests finish, and look at the
 * last form sent, the stored session data and the nodes drawn. The answer must be in place before
 * the action that sends the request. Session data and windows live on within a test, and several
 * tests rely on that to show what a second update keeps or clears.
 */
#include <gmock/gmock.h>

#include "data/TimeManager.h"
#include "engine/layout/LayoutBox.h"
#include "engine/layout/Layouts.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/ClanRequests.h"
#include "screens/social/clans/chat/ChatLines.h"
#include "screens/social/clans/chat/ClanChatItemCtrl.h"
#include "screens/social/clans/chat/ClanChatView.h"
#include "screens/social/clans/hub/ClanWindow.h"
#include "screens/social/clans/members/ClanMemberInfo.h"
#include "screens/social/clans/members/ClanMemberListItem.h"
#include "screens/social/clans/members/ClanMemberListView.h"
#include "screens/social/clans/war/ClanMemberLabel.h"
#include "screens/social/clans/war/ClanWarStatusWindow.h"
#include "screens/social/clans/war/ClanWarTower.h"
#include "screens/social/clans/war/ClanWarWindow.h"
#include "screens/social/clans/war/LineSprite.h"
#include "shell/MainScene.h"
#include "shell/message/MessageBox.h"
#include "shell/widgets/ScrollList.h"
#include "tests/protocol/ProtocolTest.h"
#include "tests/support/engine/ExpectedErrors.h"
#include "tests/support/game/GameTest.h"

namespace {

using ClanScreensTest = GameTest;

// The default format "0" makes a line that a player typed.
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
        // Fills each text field with "1" so that no number is left blank; the serial and target
        // must be written after this or they would be overwritten.
        for (const auto& [name, text] : Json::TextMembers(*member)) *text = "1";
        member->mb_sid = ToText(serial);
        member->target_sid = ToText(target);
    }
    return side;
}

/// The nodes of that name below `node`, in order.
void Named(const Node& node, std::string_view name, std::vector<const Node*>& found) {
    // Depth first, a parent before its children; the starting node itself is not considered.
    for (const auto& child : node.Children()) {
        if (child->Name() == name) found.push_back(child.get());
        Named(*child, name, found);
    }
}

const Node& Named(const Node& node, std::string_view name) {
    std::vector<const Node*> found;
    Named(node, name, found);
    // Takes the first match; at() throws when there is none, so a missing node ends the test
    // instead of reading past the list.
    return *found.at(0);
}

TEST_F(ClanScreensTest, OnlyALineWithAFormatIsAnAnnouncement) {
    // A format of "0", an empty one and a missing one all mean the same: no announcement.
    EXPECT_EQ(ChatLines::AnnouncementOf(Saying("hello")), std::nullopt);
    EXPECT_EQ(ChatLines::AnnouncementOf(Saying("hello", "")), std::nullopt);
    EXPECT_EQ(ChatLines::AnnouncementOf(*Read<CClanChatData>(R"({"cc_message":"hello"})")), std::nullopt);
    // The message is split at its comma and the first piece fills the sentence. That piece looks
    // like a placeholder itself and must stay as written, not turn into "spare".
    EXPECT_EQ(ChatLines::AnnouncementOf(Saying("{1},spare", "MSG_CLAN_CHAT_LEFT")), "{1} has left the clan.");
}

TEST(ChatLinesTest, StickersRunFrom1To24) {
    const std::pair<const char*, int> cases[] = {{"$24", 24}, {"$07", 7}, {"$25", 0}, {"$0", 0}, {"$", 0}, {"$x", 0}};
    // value_or(0) treats no sticker as 0, so numbers out of range, a bare "$" and text that is no
    // number share one expectation.
    for (const auto& [text, sticker] : cases)
        EXPECT_EQ(ChatLines::StickerOf(Saying(text)).value_or(0), sticker) << text;
}

TEST(ChatLinesTest, AKnownLineTakesOnlyTheCountsAndLeavesOnceFulfilled) {
    // The serial is left at its default in each request, so all of them count as the same line to
    // Merge.
    const auto request = [](const char* name, const char* fill) {
        const auto line = MakeShared<CClanChatData>();
        line->cc_type = "REQ";
        line->cc_need = "2";
        line->cc_fill = fill;
        line->pl_name = name;
        return line;
    };
    RecordList<CClanChatData> stored = {request("first", "0")};
    // The second copy brings a new count and another name: the fill goes from 0 to 1, while the
    // name stays "first".
    ChatLines::Merge(stored, {request("again", "1")});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->pl_name, "first");
    EXPECT_EQ(stored[0]->cc_fill, "1");
    // The fill now equals the need of 2, so the request is removed from the list instead of
    // updated.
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
            // Doubled braces are literal ones in fmt, and {0} puts the same number in both the
            // serial and the update field.
            lines += fmt::format(R"({{"cc_sid":"{0}","cc_update":"{0}","cc_type":"MSG","mb_sid":"7"}})", serial);
        }
        AnswerSuccess(R"({"CLAN_CHAT_LIST":[)" + lines + "]}");
        Root().m_hClanWindow->m_hClanChatView->ShowClanChatView();
        FinishHttpRequests();
        // The form is that of the request just finished, so this is the cursor as it was before
        // the new lines were merged.
        return LastForm()["m_nTargetSID"];
    }

    // The serials in stored order, which lets a test check both the content and the sequence.
    static std::vector<std::string> Stored() {
        std::vector<std::string> serials;
        for (const auto& line : Session().CLAN_INFO->CLAN_CHAT_LIST) serials.push_back(line->cc_sid);
        return serials;
    }
};

TEST_F(ClanChatTest, AnotherClanOrAccountStartsItsChatAfresh) {
    Session().PLAYER_INFO->pl_clan = "5";
    EXPECT_EQ(Open({100}), "0");
    // The cursor is the update mark of the newest stored line, here 100, and the reply is added to
    // what is stored.
    EXPECT_EQ(Open({101}), "100");
    EXPECT_THAT(Stored(), testing::ElementsAre("100", "101"));

    Session().PLAYER_INFO->pl_clan = "6";
    EXPECT_EQ(Open({50}), "0") << "the lines of the last clan are not the new one's";
    EXPECT_THAT(Stored(), testing::ElementsAre("50"));

    // The clan stays at 6 here, so the change of account alone must empty the chat.
    Session().PLAYER_INFO->mb_sid = "12";
    EXPECT_EQ(Open({60}), "0") << "nor are another account's";
    EXPECT_THAT(Stored(), testing::ElementsAre("60"));
    // An empty answer leaves the stored lines alone, and the cursor still stands at 60.
    EXPECT_EQ(Open({}), "60");
    EXPECT_THAT(Stored(), testing::ElementsAre("60"));
}

TEST_F(ClanChatTest, TheFirstLineOfARunDropsUnderItsNameAndTheRestCloseUpTaller) {
    Session().PLAYER_INFO->pl_clan = "5";
    std::string lines;
    for (const char* sender : {"7", "7", "8", "8", "8"}) {
        if (!lines.empty()) lines += ",";
        // The length of the text so far serves as the serial: it grows with each line, so serials
        // are distinct and rising. The update mark is the same for all.
        lines +=
            fmt::format(R"({{"cc_sid":"{}","cc_update":"1","cc_type":"MSG","mb_sid":"{}"}})", lines.size(), sender);
    }
    AnswerSuccess(R"({"CLAN_CHAT_LIST":[)" + lines + "]}");
    Root().m_hClanWindow->m_hClanChatView->ShowClanChatView();
    FinishHttpRequests();

    // For each bubble: whether the name shows, its vertical position, and the height of its bubble
    // area.
    std::vector<std::tuple<bool, float, float>> drawn;
    for (const auto& bubble : Root().m_hClanWindow->GetNode().GetComponentsInChildren<ClanChatItemCtrl>()) {
        // Bubbles that are switched off show no line and would add false rows.
        if (!bubble->IsActiveSelf()) continue;
        const Node& area = Named(bubble->GetNode(), "m_BubbleArea");
        drawn.emplace_back(Named(bubble->GetNode(), "m_NameLebel").IsActiveSelf(), bubble->GetNode().Position().y,
                           Layouts::SizeOf(area).y);
    }
    using Row = std::tuple<bool, float, float>;
    const Row first = {true, -9, 85};
    const Row following = {false, 0, 90};
    // Senders 7, 7, 8, 8, 8 form two runs, so a named first bubble is expected at the first and
    // third places.
    EXPECT_THAT(drawn, testing::ElementsAre(first, following, first, following, following));
}

/// The member tab of clan 5, whose master is member 12; the player is member 11. The server answers as the test says.
struct ClanMemberTest : StubbedSession<GameTest> {
    ClanMemberTest() {
        Session().PLAYER_INFO->pl_clan = "5";
        Session().CLAN_INFO->CLAN_INFO = Read<CClanData>(R"({"cl_sid":"5","cl_master_sid":"12"})");
    }

    static Shared<CClanMemberData> Member(int serial, int grade, int64_t lastLogin = 0) {
        return Read<CClanMemberData>(
            fmt::format(R"({{"mb_sid":"{}","cm_grade":"{}","pl_logindate":"{}"}})", serial, grade, lastLogin));
    }
    // Returns "gone" for a member who is not stored, a text that matches no grade and shows up
    // plainly in a failed check.
    static Text GradeOf(int serial) {
        for (const auto& member : Session().CLAN_INFO->CLAN_MEMBER_LIST)
            if (member->mb_sid == ToText(serial)) return member->cm_grade;
        return "gone";
    }

    static ClanMemberInfo& Popup() { return *Root().m_hClanWindow->m_hClanMemberInfo; }
    /// Clicks the button of that action below `root`.
    static void Press(const Node& root, std::string_view action) {
        for (const auto& box : root.GetComponentsInChildren<LayoutBox>()) {
            // The click entry can hold several words, so the action must equal one whole word; a
            // longer name that merely contains it does not match.
            const auto words = SplitWords(box->Source().Value("click"));
            if (std::ranges::find(words, action) == words.end()) continue;
            return box->GetNode().GetComponent<Button>()->Click();
        }
        // FAIL returns from this helper only: the test is marked as failed, but its caller carries
        // on.
        FAIL() << action << " is not there";
    }
    /// Ticks the message box's check, if it has one, and answers OK.
    static void AnswerOK() {
        for (const auto& check : Root().m_MessageBox->GetNode().GetComponentsInChildren<Toggle>()) check->SetOn(true);
        Root().m_MessageBox->OnOK();
    }
};

TEST_F(ClanMemberTest, APopupWithNobodyToShowTellsItsCallerAtOnce) {
    const auto stranger = Member(30, 1);
    // Two ways to have nobody to show: no member at all, or a member while the player, 11, is
    // missing from the stored list.
    const std::pair<Shared<CClanMemberData>, RecordList<CClanMemberData>> cases[] = {
        {nullptr, {Member(11, 10)}}, {stranger, {stranger}},  // the player is no longer among the stored members
    };
    for (const auto& [shown, members] : cases) {
        Session().CLAN_INFO->CLAN_MEMBER_LIST = members;
        int heard = 0;
        Popup().ShowClanInfoWindow(shown, [&](ClanMemberInfo& popup) {
            EXPECT_EQ(popup.m_hWindowResult, eMessageBoxResultType::CLOSE);
            ++heard;
        });
        // No request is finished before this, so the callback must have run inside the call, and
        // exactly once.
        EXPECT_EQ(heard, 1) << (shown ? "no viewer" : "no member");
        EXPECT_FALSE(Popup().IsVisible());
    }
}

TEST_F(ClanMemberTest, AHandOverChangesNothingStoredWhenThePlayerIsNoLongerAmongTheMembers) {
    // Makes the player the master, since it is the master's place that is handed over to member
    // 12.
    Session().CLAN_INFO->CLAN_INFO->cl_master_sid = "11";
    Session().CLAN_INFO->CLAN_MEMBER_LIST = {Member(11, 10), Member(12, 1)};
    Popup().ShowClanInfoWindow(Session().CLAN_INFO->CLAN_MEMBER_LIST[1], [](ClanMemberInfo&) {});
    ASSERT_TRUE(Popup().IsVisible());
    Press(Popup().GetNode(), "OnDelegate");
    // The members were loaded again while the question was open, without the player.
    Session().CLAN_INFO->CLAN_MEMBER_LIST = {Member(12, 1)};
    AnswerOK();
    FinishHttpRequests();
    // The request did go out, so the unchanged grade below comes from how the reply is handled and
    // not from a question that was never answered.
    EXPECT_EQ(LastForm()["m_strMode"], "DELEGATE");
    EXPECT_EQ(GradeOf(12), "1");
    EXPECT_TRUE(Popup().IsVisible());
}

TEST_F(ClanMemberTest, ARevoltCrownsThePlayerAndReloadsOnlyWhenTheOldMasterIsStored) {
    // Six days are 6 * 86400 = 518400 seconds; this becomes the last login of member 12, whose row
    // is pressed below.
    const int64_t sixDaysAgo = TimeManager::GetCurrentTimestamp() - 6 * 86400;
    // Member 12 is in the answered list and 13 is not. The list itself is the same in both rounds,
    // so only the clan's master serial differs.
    for (const std::string masterSerial : {"12", "13"}) {
        AnswerSuccess(R"({"CLAN_INFO":{"cl_sid":"5","cl_icon":"1","cl_master_sid":")" + masterSerial +
                      R"("},"CLAN_MEMBER_LIST":[{"mb_sid":"11","cm_grade":"1"},{"mb_sid":"12","cm_grade":"10",)"
                      R"("pl_logindate":")" +
                      ToText(sixDaysAgo) + R"("}]})");
        Root().m_hClanWindow->m_hClanMemberListView->ShowClanMemberListView();
        FinishHttpRequests();
        const auto rows =
            Root().m_hClanWindow->m_hClanMemberListView->GetNode().GetComponentsInChildren<ClanMemberListItem>();
        // Asserted because the second row, that of member 12, is used next.
        ASSERT_EQ(rows.size(), 2u);
        Press(rows[1]->GetNode(), "OnRevolt");
        AnswerOK();
        // Up to the revolt's reply, before the member list that it may ask for comes back.
        do {
            HttpClient::Instance().Wait(20);
            Scene::Instance().Tick(0);
        } while (GradeOf(11) == "1" && HttpClient::Instance().InFlight() > 0);
        EXPECT_EQ(LastForm()["m_strMode"], "REVOLT");

        const bool isStored = masterSerial == "12";
        // With 12 stored, the two grades swap: the player goes from 1 to 10 and the old master
        // from 10 to 1. With 13, nothing stored changes.
        EXPECT_EQ(GradeOf(11), isStored ? "10" : "1") << masterSerial;
        EXPECT_EQ(GradeOf(12), isStored ? "1" : "10") << masterSerial;
        EXPECT_EQ(Session().CLAN_INFO->CLAN_INFO->cl_master_sid, isStored ? "11" : masterSerial);
        FinishHttpRequests();
        // Once everything has settled, the last form tells whether a reload followed: the member
        // list when the swap was made, otherwise still the revolt itself.
        EXPECT_EQ(LastForm()["m_strMode"], isStored ? "MEMBER_LIST" : "REVOLT") << masterSerial;
    }
}

TEST_F(ClanScreensTest, TheMapIgnoresMembersBeyondItsLastTower) {
    CClanInfoInfoResultData war;
    war.WAR_STATE = "MATCHING";
    war.WAR_START_DATE = war.WAR_EXCEPT_HERO = "0";
    // 25 members for 20 towers: the last five must be dropped without reaching past the towers.
    war.WAR_MEMBER_ALLY = Side(100, 25, 0);
    ClanWarWindow& map = *MainScene::Instance().m_hClanWarWindow;
    map.UpdateClanWar(war);
    const auto towers = map.GetNode().GetComponentsInChildren<ClanWarTower>();
    EXPECT_EQ(std::ranges::count_if(towers, [](const auto& tower) { return tower->IsActiveSelf(); }), 20);
}

using ClanWarMapTest = StubbedSession<GameTest>;

TEST_F(ClanWarMapTest, ALoadedMapSettlesItsTowersJustBelowTheTop) {
    const auto clan = MakeShared<CClanData>();
    // Gives the clan the serial "1" along with its other texts, which matches the player's clan
    // set below.
    for (const auto& [name, text] : Json::TextMembers(*clan)) *text = "1";
    Session().CLAN_INFO->CLAN_INFO = clan;
    Session().PLAYER_INFO->pl_clan = "1";
    CClanInfoInfoResultData war;
    war.WAR_STATE = "JOIN";
    war.WAR_START_DATE = ToText(kNow);
    war.WAR_EXCEPT_HERO = "0";
    war.CLAN_INFO = clan;
    war.WAR_MEMBER_ALLY = Side(100, 20, 0);
    // The record is written out as JSON, so the window gets its data by the same reading path as a
    // real reply.
    AnswerSuccess(Json::Write(war));

    ClanWarWindow& map = *Root().m_hClanWarWindow;
    map.ShowClanWarWindow({});
    FinishHttpRequests();
    // Gives the scrolling time to come to rest before the offset is read.
    RunSeconds(2);
    const ScrollList& field = *map.GetNode().GetComponentsInChildren<ScrollList>().at(0);
    // The field must be able to scroll further than 10, or the check below could pass just because
    // the list ends there.
    ASSERT_GT(field.MaxOffset(), 10);
    EXPECT_FLOAT_EQ(field.Offset(), 10);
}

TEST(ClanWarTowerTest, TheFirstAndFifthTowersHaveStarPicturesOfTheirOwn) {
    struct Case {
        int index, stars, picture;
    };
    // Indexes count from zero, so the fifth tower is 4. Elsewhere the picture is the stars less
    // one: tower 2 with 5 stars gives 4. The first tower gives 1 for one star where that rule
    // would give 0, and the fifth gives none for one star. Counts outside 1 to 5 give -1, meaning
    // no picture.
    const Case cases[] = {{0, 1, 1}, {0, 3, 3}, {0, 4, 3},  {0, 5, 4},  {4, 1, -1}, {4, 2, 0},  {4, 4, 3},
                          {2, 1, 0}, {2, 5, 4}, {7, 0, -1}, {0, 0, -1}, {3, 6, -1}, {3, -1, -1}};
    for (const auto& [index, stars, picture] : cases) {
        EXPECT_EQ(ClanWarTower::StarPicture(index, stars), picture) << index << " with " << stars;
    }
}

TEST_F(ClanScreensTest, TheMapKeepsTheBarredHeroAndClosesOnARagingWarWithoutAnEnemy) {
    ClanWarWindow& map = *Root().m_hClanWarWindow;
    // Read before the first update, as this is the code that holds until a war brings its own.
    EXPECT_EQ(ClanWarWindow::GetExceptHeroCode(), 1000);
    const Node& barred = Named(map.GetNode(), "m_ExcludeHeroButton");
    CClanInfoInfoResultData war;
    war.WAR_STATE = "MATCHING";
    war.WAR_START_DATE = "0";
    const ExpectedErrors errors;
    // "0" bars nobody and hides the button. Empty text becomes -1, which is not 0, so the button
    // stays visible.
    for (const auto& [text, code] : {std::pair("0", 0), std::pair("", -1), std::pair("1004", 1004)}) {
        war.WAR_EXCEPT_HERO = text;
        map.UpdateClanWar(war);
        EXPECT_EQ(ClanWarWindow::GetExceptHeroCode(), code) << text;
        EXPECT_EQ(barred.IsActiveSelf(), code != 0) << text;
    }
    // A code that is no number still shows the button, with a picture that cannot exist.
    EXPECT_THAT(errors.Lines(), testing::ElementsAre("There is no picture called \"Mon-1_1_ID01\""));

    // The map is shown first, so that being invisible afterwards proves that the update closed it.
    // The war's enemy list was never filled.
    map.ShowWindow();
    war.WAR_STATE = "ING";
    map.UpdateClanWar(war);
    EXPECT_FALSE(map.IsVisible());
}

TEST_F(ClanScreensTest, ATowerShowsItsKeeperStarsAndTheLatestAttack) {
    const auto towers = Root().m_hClanWarWindow->GetNode().GetComponentsInChildren<ClanWarTower>();
    ClanWarTower& tower = *towers.at(0);
    const Node& node = tower.GetNode();
    const Sprite& structure = *Named(node, "m_Struct").GetComponent<Sprite>();
    const auto show = [&](int index, const char* stars, const char* grade, bool allyView = true) {
        // A fresh member each time, with the untouched fields at "1"; an attack date of 1 lies far
        // in the past, so no swords show unless a test sets them. The record is returned so that a
        // test can alter it and set it again.
        const auto member = Side(100, 1, 0)[0];
        member->cm_war_star = stars;
        member->cm_grade = grade;
        tower.SetClanMemberData(index, member, allyView);
        return member;
    };

    struct Case {
        int index;
        const char* stars;
        const char* grade;
        const char* structure;
        int picture;
        bool smoke, fire;
    };
    // Smoke appears in the rows with one or two stars and fire in the row with none. A star text
    // that is no number gives the same building as "0" but no fire.
    const Case cases[] = {
        {0, "4", "10", "GuildWarStruct1_1", 3, false, false}, {4, "1", "9", "GuildWarStruct2_1", -1, true, false},
        {4, "2", "11", "GuildWarStruct2_1", 0, true, false},  {2, "5", "1", "GuildWarStruct3_1", 4, false, false},
        {1, "0", "1", "GuildWarStruct3_2", -1, false, true},  {1, "x", "x", "GuildWarStruct3_2", -1, false, false},
    };
    for (const Case& c : cases) {
        show(c.index, c.stars, c.grade);
        const std::string name = fmt::format("{} at {}", c.stars, c.index);
        EXPECT_EQ(structure.SpriteName(), c.structure) << name;
        std::vector<const Node*> pictures;
        Named(node, "m_StarList", pictures);
        // Asserted because the five pictures are indexed next; an expected picture of -1 equals no
        // index, so all five must then be off.
        ASSERT_EQ(pictures.size(), 5u);
        for (int picture = 0; picture < 5; ++picture) {
            EXPECT_EQ(pictures[picture]->IsActiveSelf(), picture == c.picture) << name << ", picture " << picture;
        }
        EXPECT_EQ(Named(node, "m_SmokeEffect").IsActiveSelf(), c.smoke) << name;
        EXPECT_EQ(Named(node, "m_FireEffect").IsActiveSelf(), c.fire) << name;
    }

    // An empty slot in the defence makes a tent of any tower.
    auto member = show(0, "5", "10");
    member->hr_sid6 = "0";
    tower.SetClanMemberData(0, member, true);
    EXPECT_EQ(structure.SpriteName(), "GuildWarStruct4_1");

    // The swords stay for five minutes after an attack; a newcomer's tower is grey on the enemy's side only.
    for (const auto& [ago, isUnderAttack] : {std::pair(299, true), std::pair(300, false), std::pair(-60, true)}) {
        member = show(0, "5", "10");
        member->cm_war_atkdate = ToText(kNow - ago);
        tower.SetClanMemberData(0, member, true);
        EXPECT_EQ(Named(node, "m_AttackEffect").IsActiveSelf(), isUnderAttack) << ago << " s ago";
    }
    // A newcomer is one who joined after today's midnight: one second past it turns the tower grey
    // for the enemy's view, while midnight itself, tried last, does not.
    member->cm_date = ToText(TimeManager::GetMidnightTimestamp() + 1);
    tower.SetClanMemberData(0, member, true);
    EXPECT_EQ(structure.GetColor(), Color::White);
    tower.SetClanMemberData(0, member, false);
    EXPECT_EQ(structure.GetColor(), Color::Gray);
    member->cm_date = ToText(TimeManager::GetMidnightTimestamp());
    tower.SetClanMemberData(0, member, false);
    EXPECT_EQ(structure.GetColor(), Color::White);
}

TEST_F(ClanScreensTest, TheStatusDrawsNoLineToAMemberOfAnEarlierList) {
    ClanWarStatusWindow& status = *MainScene::Instance().m_ClanWarStatusWindow;
    CClanInfoInfoResultData war;
    // Allies are 100 to 124 and enemies 200 to 224. The allies' target 205 is the sixth enemy and
    // has a label, whereas the enemies' target 124 is the 25th ally and has none.
    war.WAR_MEMBER_ALLY = Side(100, 25, 205);
    war.WAR_MEMBER_ENEMY = Side(200, 25, 124);
    status.ShowWar(war);
    EXPECT_TRUE(status.m_AllyList[0]->m_LineSprite->IsActiveSelf());
    EXPECT_FALSE(status.m_EnemyList[0]->m_LineSprite->IsActiveSelf()) << "its target is beyond the last label";

    // Leaves enemies 200 to 202, so target 205 is gone. The window is the same one as before, and
    // a label kept from the first showing must not attract a line.
    war.WAR_MEMBER_ENEMY.resize(3);
    status.ShowWar(war);
    EXPECT_FALSE(status.m_AllyList[0]->m_LineSprite->IsActiveSelf());
}

TEST_F(ClanScreensTest, TheStatusColoursLinesByClanAndGainAndGradesByStars) {
    ClanWarStatusWindow& status = *Root().m_ClanWarStatusWindow;
    CClanInfoInfoResultData war;
    war.WAR_MEMBER_ALLY = Side(100, 3, 200);
    war.WAR_MEMBER_ENEMY = Side(200, 1, 100);
    war.WAR_MEMBER_ALLY[0]->cm_war_star = "3";
    // This ally has attacked, since the attack count keeps its "1", but gained nothing and won no
    // stars.
    war.WAR_MEMBER_ALLY[1]->cm_war_gain_original = war.WAR_MEMBER_ALLY[1]->cm_war_star = "0";
    // The target and stars remain set, so the zero count alone must remove the line and the
    // colours.
    war.WAR_MEMBER_ALLY[2]->cm_war_cnt = "0";
    war.WAR_MEMBER_ENEMY[0]->cm_war_star = "2";
    status.ShowWar(war);

    const auto colours = [](const ClanMemberLabel& label) {
        return std::tuple(
            label.m_LineSprite->IsActiveSelf() ? label.m_LineSprite->GetComponent<Sprite>()->GetColor() : Color::Clear,
            Named(label.GetNode(), "m_PointLabel").GetComponent<Label>()->GetColor(),
            Named(label.GetNode(), "m_GradeSprite").GetComponent<Sprite>()->GetColor());
    };
    const Color green = Color::FromBytes(176, 255, 82), red = Color::FromBytes(255, 100, 82);
    const Color blue = Color::FromBytes(0, 150, 255), orange = Color::FromBytes(255, 100, 0);
    // Each tuple is line, points, grade. Three stars give a green grade, none after an attack a
    // red one, and the enemy's two stars below leave it white.
    EXPECT_EQ(colours(*status.m_AllyList[0]), std::tuple(blue, blue, green));
    EXPECT_EQ(colours(*status.m_AllyList[1]), std::tuple(Color::Gray, Color::Gray, red))
        << "an attack that gained nothing";
    EXPECT_EQ(colours(*status.m_AllyList[2]), std::tuple(Color::Clear, Color::White, Color::White)) << "no attack";
    EXPECT_EQ(colours(*status.m_EnemyList[0]), std::tuple(orange, orange, Color::White));
}

}  // namespace

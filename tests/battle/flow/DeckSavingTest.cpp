#include <gmock/gmock.h>

#include "screens/heroes/deck/HeroDeckControl.h"
#include "screens/heroes/deck/HeroDeckWindow.h"
#include "tests/protocol/ProtocolTest.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TestDecks.h"

namespace {

using enum eGameType;

/// A deck window saves the deck only when its heroes differ from those it loaded or last sent.
class DeckSavingTest : public StubbedSession<GameTest> {
protected:
    DeckSavingTest() {
        TestDecks::Enlist({{.code = 1004}, {.code = 2000}}, CLAN_WAR_DEFENSE, false);
        m_hRowan = Session().GetHeroData(TestDecks::kFirstAlly);
        m_hFenna = Session().GetHeroData(TestDecks::kFirstAlly + 1);
    }

    static BaseStartGameWindow& Window() { return *Root().m_hHeroDeckWindow; }
    static HeroDeckControl& Row() { return *Window().m_HeroDeckControl; }

    /// The hero list that was sent, or "none" when nothing was.
    std::string Save() {
        const size_t before = m_Server.Requests().size();
        const bool sent = Window().CheckSaveDeck();
        FinishHttpRequests();
        EXPECT_EQ(sent, m_Server.Requests().size() > before);
        return sent ? LastForm()["m_strHeroList"] : "none";
    }

    void EmptyTheRow() {
        Row().RemoveItem(m_hRowan);
        Row().RemoveItem(m_hFenna);
    }

    Shared<CHeroData> m_hRowan;
    Shared<CHeroData> m_hFenna;
};

TEST_F(DeckSavingTest, OnlyAChangedListIsSent) {
    Window().SetHeroDeckInfo(Dungeon);
    EXPECT_EQ(Save(), "none");

    Row().AddItem(m_hRowan);
    Row().RemoveItem(m_hRowan);
    EXPECT_EQ(Save(), "none");

    Row().AddItem(m_hRowan);
    EXPECT_EQ(Save(), "101");
    EXPECT_EQ(Save(), "none");

    // An edit that was not sent still counts when the window opens again for the same mode.
    Row().AddItem(m_hFenna);
    Row().RefreshData(true);
    Window().SetHeroDeckInfo(Dungeon);
    EXPECT_EQ(Save(), "101,102");

    EmptyTheRow();
    EXPECT_EQ(Save(), "");
}

TEST_F(DeckSavingTest, TheClanWarDefenceIsSentEveryTime) {
    Window().SetHeroDeckInfo(CLAN_WAR_DEFENSE);
    EXPECT_EQ(Save(), "101,102");
    EXPECT_EQ(Save(), "101,102");

    Window().SetHeroDeckInfo(Dungeon);
    Window().SetHeroDeckInfo(CLAN_WAR_DEFENSE);
    EmptyTheRow();
    EXPECT_EQ(Save(), "");
    EXPECT_EQ(Save(), "none");
}

}  // namespace

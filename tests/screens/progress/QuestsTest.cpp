#include "screens/progress/quests/BaseQuestItem.h"
#include "screens/progress/quests/QuestList.h"
#include "screens/progress/quests/QuestWindow.h"
#include "tests/protocol/ProtocolTest.h"
#include "tests/support/game/GameTest.h"

namespace {

struct QuestsTest : StubbedSession<GameTest> {
    /// The codes of the daily cells, top first.
    static std::vector<std::string> DailyOrder() {
        std::vector<std::string> codes;
        for (const auto& cell : Root().m_QuestWindow->m_QuestList->Cells<BaseQuestItem>()) {
            codes.push_back(cell->GetQuestData()->qe_code.Str());
        }
        return codes;
    }
};

// A quest that opens while the window is up is redrawn in its place; the next refill moves it up.
TEST_F(QuestsTest, OpeningTheCubeSortsTheDailyQuestsAgain) {
    Session().PLAYER_INFO->pl_quest_cube = "1";
    Session().PLAYER_INFO->pl_quest_scroll = "100";
    Session().SetQuestInfo(ReadList<CQuestData>(
        fmt::format(R"([{{"qe_sid":"1","qe_code":"1001","qe_count":"0","qe_goal":"5","qe_startdate":"{}"}},
                        {{"qe_sid":"2","qe_code":"1002","qe_count":"1","qe_goal":"1","qe_startdate":"{}"}}])",
                    kNow - 100, kNow + 2)));
    Root().OnShowQuestWindow();
    EXPECT_EQ(DailyOrder(), (std::vector<std::string>{"1001", "1002"}));

    RunSeconds(3.5f);
    EXPECT_EQ(DailyOrder(), (std::vector<std::string>{"1001", "1002"}));
    AnswerSuccess(R"({"pl_quest_scroll":"0","pl_quest_cube":"2"})");
    Root().m_QuestWindow->OnRecvQuestCube();
    FinishHttpRequests();
    EXPECT_EQ(DailyOrder(), (std::vector<std::string>{"1002", "1001"}));
}

}  // namespace

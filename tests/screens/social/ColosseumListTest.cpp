#include "data/records/progress/CRankData.h"
#include "screens/social/colosseum/ColosseumListWindow.h"
#include "tests/support/game/GameTest.h"

namespace {

using ColosseumListTest = GameTest;

TEST_F(ColosseumListTest, ShowsOnlyTheCellsThatTheLatestListFills) {
    WindowSlot<ColosseumListWindow> window("ColosseumListWindow");
    const auto row = MakeShared<CRankData>(
        CRankData{.rank_id = "7", .mb_sid = "12", .pl_name = "[{0}]", .pl_level = "3", .pl_language = "English"});
    for (const auto& [rows, cells] : {std::pair{4, 4}, {1, 1}, {9, 4}}) {
        window->ShowOpponents(std::vector(rows, row));
        const auto isShown = [](const auto& cell) { return cell->IsActiveSelf(); };
        EXPECT_EQ(std::ranges::count_if(window->m_ColosseumItemList, isShown), cells) << rows;
    }
}

}  // namespace

/*
 * Checks which cells of an opponent list are shown and whom each one challenges. The first test
 * hands rows straight to the window; the second lets the window fetch them from stubbed server
 * answers and presses the cells that are shown. Each test keeps one window for lists of different
 * lengths, so a cell left over from an earlier list is noticed.
 */
#include "data/records/progress/CRankData.h"
#include "screens/social/colosseum/ColosseumListWindow.h"
#include "tests/protocol/ProtocolTest.h"
#include "tests/support/game/GameTest.h"

namespace {

using ColosseumListTest = GameTest;
using ColosseumListFromServerTest = StubbedSession<GameTest>;

TEST_F(ColosseumListTest, ShowsOnlyTheCellsThatTheLatestListFills) {
    WindowSlot<ColosseumListWindow> window("ColosseumListWindow");
    const auto row = MakeShared<CRankData>(
        CRankData{.rank_id = "7", .mb_sid = "12", .pl_name = "[{0}]", .pl_level = "3", .pl_language = "English"});
    // The order matters: going from four rows to one has to hide three cells again, and nine rows
    // still show only four.
    for (const auto& [rows, cells] : {std::pair{4, 4}, {1, 1}, {9, 4}}) {
        window->ShowOpponents(std::vector(rows, row));
        const auto isShown = [](const auto& cell) { return cell->IsActiveSelf(); };
        EXPECT_EQ(std::ranges::count_if(window->m_ColosseumItemList, isShown), cells) << rows;
    }
}

// A refreshed list may be shorter than the last one.
TEST_F(ColosseumListFromServerTest, EachShownCellChallengesTheOpponentOfItsOwnRow) {
    WindowSlot<ColosseumListWindow> window("ColosseumListWindow");
    std::vector<int64_t> challenged;
    const auto challenge = [&](const std::vector<const char*>& serials) {
        std::vector<std::string> rows;
        for (const char* serial : serials)
            rows.push_back(fmt::format(R"({{"mb_sid":"{}","pl_name":"[\"x\"]"}})", serial));
        AnswerSuccess(fmt::format(R"({{"COLOSSEUM_DATA":{{"RANK_LIST":[{}]}}}})", fmt::join(rows, ",")));
        window->ShowColosseumListWindow([&](int64_t memberSid) { challenged.push_back(memberSid); });
        // Finishes the pending requests after each frame, so that the answer has reached the cells
        // before they are pressed.
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames(1);
            FinishHttpRequests();
        }
        // Every call shares this vector, so the serials of the previous list must go first.
        challenged.clear();
        for (const auto& cell : window->m_ColosseumItemList) {
            if (cell->IsActiveSelf()) cell->OnButtonEvent();
        }
        return challenged;
    };
    EXPECT_EQ(challenge({"1", "2", "3", "4"}), (std::vector<int64_t>{1, 2, 3, 4}));
    // The first serial does not fit in 32 bits, and one that is no number arrives as -1. A fourth
    // entry would mean that the last cell of the longer list was still shown.
    EXPECT_EQ(challenge({"5000000000", "x", "12"}), (std::vector<int64_t>{5'000'000'000, -1, 12}));
}

}  // namespace

// A player of the robot puzzle, who looks a few moves ahead and swipes for real.

#include "minigames/robots/RobotGameWindow.h"
#include "shell/MainScene.h"
#include "tests/driver/Journey.h"

namespace {

constexpr int kLookAhead = 4;
const std::pair<eRobotDir, const char*> kSwipes[] = {
    {eRobotDir::LEFT, "-60,0"}, {eRobotDir::UP, "0,60"}, {eRobotDir::RIGHT, "60,0"}, {eRobotDir::DOWN, "0,-60"}};

/// Favours large robots lined up from the top left corner, winding down the rows.
double Worth(RobotBoard& board) {
    double worth = 0;
    for (const RobotCellData& cell : board.Cells()) {
        const int along =
            cell.m_nY * RobotBoard::kSide + (cell.m_nY % 2 ? RobotBoard::kSide - 1 - cell.m_nX : cell.m_nX);
        if (!cell.IsEmpty()) worth += std::pow(3, cell.m_nValue) * std::pow(0.7, along);
    }
    return worth;
}

std::pair<double, const char*> BestSwipe(const RobotBoard& board, int depth) {
    std::pair<double, const char*> best{0, kSwipes[0].second};
    for (const auto& [direction, swipe] : kSwipes) {
        RobotBoard next = board;
        if (!next.Slide(direction)) continue;
        next.Settle();
        const double worth = Worth(next) + (depth > 1 ? BestSwipe(next, depth - 1).first : 0);
        if (worth > best.first) best = {worth, swipe};
    }
    return best;
}

// "merge-robots 40": that many swipes, or fewer if a popup comes up.
const Verb kMergeRobots("merge-robots", [](Journey& journey, Step& step) {
    RobotGameWindow& game = *MainScene::Instance().m_hRobotGameWindow;
    for (int swipes = ToInt32(step.Number()); swipes > 0 && !game.m_Board.IsComplete(); --swipes) {
        if (CWindow::IsMessageBlock(game)) return;
        Step swipe(step.File(), 0, fmt::format("flick 0,-100 by {}", BestSwipe(game.m_Board, kLookAhead).second));
        journey.PlayStep(swipe);
        journey.Sleep(0.35f);
    }
});

// 'robots "1212 2121 0000 0003"': lays out the board, row by row from the top.
const Verb kRobots("robots", [](Journey&, Step& step) {
    std::string levels = step.Name();
    std::erase(levels, ' ');
    for (RobotCellData& cell : MainScene::Instance().m_hRobotGameWindow->m_Board.Cells()) {
        cell.m_nValue = levels.at(cell.m_nY * RobotBoard::kSide + cell.m_nX) - '0';
    }
});

}  // namespace

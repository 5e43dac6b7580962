/*
 * Checks the rules of the mini-games as plain calls, without a scene or a server. BoardOf and
 * LevelsOf turn a robot board from digits into cells and back, so that a case reads like the board
 * itself. The tables for prizes and arrows put values on both sides of each boundary.
 */
#include "data/rules/MiniGameRules.h"

#include <gtest/gtest.h>

#include "minigames/archery/ArrowObject.h"
#include "minigames/idle/IdleRules.h"
#include "minigames/robots/RobotBoard.h"

namespace {

/// Sixteen levels, row by row; spaces are for the eye.
RobotBoard BoardOf(std::string levels) {
    std::erase(levels, ' ');
    RobotBoard board;
    // The cell in column 1 of row 2 takes index 2 * 4 + 1 = 9. Each level is one digit, and at()
    // throws if the text is too short.
    for (RobotCellData& cell : board.Cells())
        cell.m_nValue = levels.at(cell.m_nY * RobotBoard::kSide + cell.m_nX) - '0';
    return board;
}

std::string LevelsOf(RobotBoard& board) {
    std::string levels;
    for (int y = 0; y < RobotBoard::kSide; ++y) {
        if (y > 0) levels += ' ';
        for (int x = 0; x < RobotBoard::kSide; ++x) levels += std::to_string(board.At(x, y).m_nValue);
    }
    return levels;
}

TEST(RobotBoard, RobotsSlideToTheEdgeAndMergeOnceAMove) {
    using enum eRobotDir;
    // A merged robot does not merge again in the same move: 2222 to the left gives 3300 and not
    // 4000, and 0211 to the right gives 0022 and not 0003.
    const std::tuple<const char*, eRobotDir, std::string> cases[] = {
        {"2222 2220 0222 1120", LEFT, "3300 3200 3200 2200"}, {"2222 2220 0222 0211", RIGHT, "0033 0023 0023 0022"},
        {"2201 2221 2222 2020", UP, "3332 3222 0000 0000"},   {"2200 2222 2221 2021", DOWN, "0000 0000 3222 3332"},
        {"1001 2012 0000 0007", LEFT, "2000 2120 0000 7000"}, {"1200 3400 0000 0000", LEFT, "1200 3400 0000 0000"},
    };
    for (const auto& [before, direction, after] : cases) {
        RobotBoard board = BoardOf(before);
        // Slide also reports whether anything moved, which the last case, already packed to the
        // left, must deny.
        EXPECT_EQ(board.Slide(direction), before != after) << before;
        EXPECT_EQ(LevelsOf(board), after) << before;
    }
}

TEST(RobotBoard, AFullBoardIsStuckOnlyWithoutEqualNeighbours) {
    EXPECT_TRUE(BoardOf("1212 2121 1212 2121").IsStuck());
    // The two 3s at the right edge stand one above the other and can still merge.
    EXPECT_FALSE(BoardOf("1212 2121 1213 2123").IsStuck());

    // With a single free cell the random choice is certain: column 2 of row 2 gets a robot of
    // level 1.
    RobotBoard board = BoardOf("2323 3232 2303 3232");
    EXPECT_TRUE(board.AddRandomCell());
    EXPECT_EQ(LevelsOf(board), "2323 3232 2313 3232");
    EXPECT_FALSE(board.AddRandomCell());
}

TEST(MiniGameRules, TheMoveLimitIsThatOfTheNextPrize) {
    // A best of 144 to 150 already meets the limit of 150, so the next is 143; 136 to 143 leads to
    // 135. At 135, or with no result yet, the limit is 150.
    const std::pair<int, int> cases[] = {{0, 150},   {135, 150}, {136, 135}, {143, 135},
                                         {144, 143}, {150, 143}, {151, 150}};
    for (const auto& [best, limit] : cases) EXPECT_EQ(MiniGameRules::RobotMoveLimit(best), limit) << best;
}

TEST(MiniGameRules, AnArrowScoresByItsRing) {
    // Each ring is 5.8 wide, so the ninth ends at 52.2 and the tenth at 58, which itself still
    // scores 1.
    const std::pair<float, int> cases[] = {{0, 10},    {5.79f, 10}, {5.81f, 9}, {52.1f, 2},
                                           {52.3f, 1}, {58, 1},     {58.1f, 0}};
    for (const auto& [offCentre, points] : cases) EXPECT_EQ(ArrowObject::GetPoint(offCentre), points) << offCentre;
}

TEST(IdleRules, PricesAndPayKeepTheirPrecision) {
    EXPECT_EQ(IdleRules::LevelUpPrice(3), 1450);
    // This price is above 2,147,483,647, the largest 32-bit int.
    EXPECT_EQ(IdleRules::LevelUpPrice(506), 2'150'703'400);
    EXPECT_EQ(IdleRules::GradeUpPrice(1), 3650);
    // A float steps by 64 at this size and could not hold the exact price.
    EXPECT_EQ(IdleRules::GradeUpPrice(50), 937'675'032);
    EXPECT_EQ(IdleRules::Coins(1, false, IdleRules::kHitPay), 2);
    EXPECT_EQ(IdleRules::Coins(1, true, IdleRules::kBossFactor), 900);
}

}  // namespace

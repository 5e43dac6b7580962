#pragma once

#include <array>
#include <vector>

enum class eRobotDir { LEFT, RIGHT, DOWN, UP };

/// One square of the board; row 0 is the top.
struct RobotCellData {
    bool IsEmpty() const { return m_nValue < 1; }
    /// Notes where the robot that has just come from `source` began its slide.
    void SetObjectHistory(RobotCellData& source);

    int m_nX = 0;
    int m_nY = 0;
    /// The robot's level.
    int m_nValue = 0;
    /// The robot was made in this move, and so cannot merge again in it.
    bool m_bMerge = false;
    /// The square whose picture slides here, or -1.
    int m_nObjX = -1;
    int m_nObjY = -1;
};

/// The rules of the robot puzzle: robots slide to an edge, and two of a level that meet become one of the next.
class RobotBoard {
public:
    static constexpr int kSide = 4;
    static constexpr int kWinningLevel = 8;
    /// A clean-up takes away the robots up to this level.
    static constexpr int kSmallLevel = 2;

    /// An empty board.
    RobotBoard();

    RobotCellData& At(int x, int y) { return m_CellData[x * kSide + y]; }
    std::array<RobotCellData, kSide * kSide>& Cells() { return m_CellData; }

    /// Returns false on a full board.
    bool AddRandomCell();
    /// Returns whether anything moved.
    bool Slide(eRobotDir direction);
    bool IsStuck() const;
    bool IsComplete() const;
    /// Forgets the merges and slides of the last move.
    void Settle();

private:
    std::vector<RobotCellData*> GetEmptyCellList();
    /// Null beyond the edge.
    RobotCellData* Near(const RobotCellData& cell, eRobotDir direction);
    bool Step(RobotCellData& source, eRobotDir direction);

    std::array<RobotCellData, kSide * kSide> m_CellData;
};

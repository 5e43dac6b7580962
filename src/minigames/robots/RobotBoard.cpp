/*
 * Moves and merges the robots on the board and records what a view needs to animate it. Slide runs
 * Step over the squares until nothing moves; Step shifts or merges one robot and passes on its
 * starting square. Merge marks and starts last until Settle, which must run before the next Slide,
 * or old marks would block merges.
 */
#include "minigames/robots/RobotBoard.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"

// Carries the start along a slide of several steps: a robot going from x 3 over 2 to 1 still has 3
// as its start. A square that already has a start keeps it.
void RobotCellData::SetObjectHistory(RobotCellData& source) {
    if (m_nObjX >= 0) return;
    const bool hadMoved = source.m_nObjX >= 0;
    m_nObjX = hadMoved ? source.m_nObjX : source.m_nX;
    m_nObjY = hadMoved ? source.m_nObjY : source.m_nY;
    source.m_nObjX = source.m_nObjY = -1;
}

RobotBoard::RobotBoard() {
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y) At(x, y) = {.m_nX = x, .m_nY = y};
    }
}

bool RobotBoard::AddRandomCell() {
    const std::vector<RobotCellData*> empty = GetEmptyCellList();
    if (empty.empty()) return false;
    empty[Random::Game().Range(0, Count(empty))]->m_nValue = 1;
    return true;
}

// Robots go one square a pass, those nearest the edge first, until a pass moves none.
bool RobotBoard::Slide(eRobotDir direction) {
    const bool fromTheEnd = direction == eRobotDir::RIGHT || direction == eRobotDir::DOWN;
    for (bool anyMoved = false;; anyMoved = true) {
        bool moved = false;
        for (int i = 0; i < Count(m_CellData); ++i) {
            moved |= Step(m_CellData[fromTheEnd ? Count(m_CellData) - 1 - i : i], direction);
        }
        if (!moved) return anyMoved;
    }
}

bool RobotBoard::IsStuck() const {
    using enum eRobotDir;
    // Each try runs on a copy, so this board stays as it is. An empty board counts as stuck too.
    return std::ranges::none_of(std::array{LEFT, RIGHT, DOWN, UP},
                                [this](eRobotDir direction) { return RobotBoard(*this).Slide(direction); });
}

bool RobotBoard::IsComplete() const {
    return std::ranges::any_of(m_CellData, [](const RobotCellData& cell) { return cell.m_nValue >= kWinningLevel; });
}

void RobotBoard::Settle() {
    for (RobotCellData& cell : m_CellData) cell = {.m_nX = cell.m_nX, .m_nY = cell.m_nY, .m_nValue = cell.m_nValue};
}

std::vector<RobotCellData*> RobotBoard::GetEmptyCellList() {
    std::vector<RobotCellData*> empty;
    for (RobotCellData& cell : m_CellData) {
        if (cell.IsEmpty()) empty.push_back(&cell);
    }
    return empty;
}

RobotCellData* RobotBoard::Near(const RobotCellData& cell, eRobotDir direction) {
    const int x = cell.m_nX + (direction == eRobotDir::RIGHT) - (direction == eRobotDir::LEFT);
    const int y = cell.m_nY + (direction == eRobotDir::DOWN) - (direction == eRobotDir::UP);
    return x >= 0 && x < kSide && y >= 0 && y < kSide ? &At(x, y) : nullptr;
}

bool RobotBoard::Step(RobotCellData& source, eRobotDir direction) {
    RobotCellData* next = Near(source, direction);
    if (source.IsEmpty() || !next) return false;

    if (next->IsEmpty()) {
        next->m_nValue = source.m_nValue;
    } else if (next->m_nValue == source.m_nValue && !next->m_bMerge && !source.m_bMerge) {
        ++next->m_nValue;
        // The mark stops a second merge in one move: a row of 2 1 1 slid left becomes 2 2, not 3.
        next->m_bMerge = true;
    } else {
        return false;
    }
    source.m_nValue = 0;
    next->SetObjectHistory(source);
    return true;
}

// Filling the three doors for a turn.

#include "battle/flow/BattleTutorial.h"
#include "battle/flow/box/CommandRoll.h"
#include "battle/flow/box/TobbleBox.h"
#include "battle/flow/box/TobbleBoxSlot.h"
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/window/PlayDungeon.h"
#include "battle/units/record/CharacterData.h"

using enum eTobbleCommandType;

namespace {

constexpr int kColosseumPlaces = 6;
/// In these tutorial steps every turn holds an attack of the player's.
constexpr int kFirstKindStep = 3;
constexpr int kLastKindStep = 6;

constexpr TobbleCommand kItemLesson[] = {
    {Attack_Enemy}, {Item_Ally, eTobbleItemType::Potion}, {Item_Ally, eTobbleItemType::Fury}};

}  // namespace

Routine TobbleBox::CalcSlotData_Normal() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        TobbleCommand command =
            CommandRoll::Roll(m_Battle->IsPVPMode(), GetAllyTeam()->IsDeckLimit(), GetEnemyTeam()->IsDeckLimit());
        // The tutorial may replace the roll, so it has its say before the command is shown and
        // queued.
        FollowTutorial(slot, command);
        ShowCommand(slot, command);
        co_await Seconds(kDoorInterval);
    }
}

void TobbleBox::FollowTutorial(int slot, TobbleCommand& command) const {
    const std::string lesson = BattleTutorial::Command();
    if (lesson == "SLOT1") command = kItemLesson[slot];
    if (lesson == "SLOT2") command = {Attack_Ally};

    const int step = BattleTutorial::StoryCode();
    // Only the last door is corrected, since the other two are filled by then and can be read. If
    // they hold an enemy attack and an item, the third becomes the player's attack.
    if (step < kFirstKindStep || step > kLastKindStep || slot != kSlotCount - 1) return;
    if (m_SlotList[0]->GetStatus() != Attack_Ally && m_SlotList[1]->GetStatus() != Attack_Ally) command = {Attack_Ally};
}

void TobbleBox::ShowCommand(int slot, const TobbleCommand& command) {
    m_SlotList[slot]->Open();
    PutCommand(slot, command);
}

void TobbleBox::PutCommand(int slot, const TobbleCommand& command) {
    // The door and the queue share one object, so a level that CheckSlotLevel writes through the
    // queue is also seen by the door's command.
    const auto shared = MakeShared<TobbleCommand>(command);
    m_SlotList[slot]->SetStatus(shared, 1);
    AddCommand(shared);
}

// Fills the doors from the living units, taking the two teams in turn. The slot advances only when
// a unit is found, and a single survivor can fill several doors. At least one unit must be alive,
// or the loop would not end.
Routine TobbleBox::CalcSlotData_Colosseum() {
    for (int slot = 0; slot < kSlotCount;) {
        // The door opens for every place tried, also for one where nobody stands.
        m_SlotList[slot]->Open();
        const eTobbleCommandType type = GetColosseumCommand();
        if (type != None) PutCommand(slot++, {type});
        co_await Seconds(kDoorInterval);
    }
}

eTobbleCommandType TobbleBox::GetColosseumCommand() {
    const Ref<CharacterTeamManager> team = m_nColosseumTeamIdx == 0 ? m_hFirstTeam : m_hSecondTeam;
    const auto unit = team ? team->GetCharacterDataByIndex(m_nColosseumCommandIdx) : nullptr;
    // Moves on before the unit is checked, so an empty or dead place is passed over at the next
    // call.
    AddColosseumCommandIndex();
    if (!unit || unit->IsDead()) return None;
    return team->GetDirection() == eTeamDir::LEFT ? Attack_Ally : Attack_Enemy;
}

// Goes through first team place 0, second team place 0, first team place 1 and so on; after the
// second team's place 5 it returns to the first team's place 0.
void TobbleBox::AddColosseumCommandIndex() {
    m_nColosseumTeamIdx = 1 - m_nColosseumTeamIdx;
    if (m_nColosseumTeamIdx == 0) m_nColosseumCommandIdx = (m_nColosseumCommandIdx + 1) % kColosseumPlaces;
}

// A command's level is the number of doors that show its type: two ally attacks put both queued
// commands at level 2. The result is 0 when no door has the type.
int TobbleBox::CheckSlotLevel(eTobbleCommandType type) {
    const auto level = static_cast<int>(
        std::ranges::count_if(m_SlotList, [&](const auto& slot) { return slot->GetStatus() == type; }));
    for (const auto& command : m_CommandQueue) {
        if (command->COMMAND_TYPE == type) command->LEVEL = level;
    }
    return level;
}

void TobbleBox::UpgradeSlot(eTobbleCommandType type, int level) {
    for (const auto& slot : m_SlotList) {
        if (slot->GetStatus() == type) slot->UpgradeSlotItem(level);
    }
}

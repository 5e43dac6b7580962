/*
 * Marks a unit with its place in the turn order and lights one more badge for each command it
 * receives, until Clear resets the count for the next turn.
 */
#include "battle/flow/creature/HeadSlotNumber.h"

#include "battle/flow/box/TobbleCommand.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(HeadSlotNumber);

void HeadSlotNumber::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_TextMesh, m_BackList);
}

void HeadSlotNumber::SetNumber(int number, const TobbleCommand& command) {
    // Only the first command writes the number: calls with 2 and then 5 leave 2 showing, over two
    // badges.
    if (m_nTurnCount == 0) m_TextMesh->SetText(std::to_string(number));
    // Commands beyond the last badge are dropped.
    if (!HasIndex(m_BackList, m_nTurnCount)) return;

    m_TextMesh->SetActive(true);
    Sprite& back = *m_BackList[m_nTurnCount++];
    back.SetSprite(command.IsAllyAttack() ? "Action_Back_Ally_Mini" : "Action_Back_Enemy_Mini");
    back.SetActive(true);
}

void HeadSlotNumber::Clear() {
    m_nTurnCount = 0;
    m_TextMesh->SetActive(false);
    for (const auto& back : m_BackList) back->SetActive(false);
}

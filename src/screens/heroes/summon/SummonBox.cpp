/*
 * Passes door commands on to the slots by index. A slot gets its hero before it opens, and an
 * index outside the bound list throws.
 */
#include "screens/heroes/summon/SummonBox.h"

#include <algorithm>

#include "battle/flow/box/TobbleBoxSlot.h"
#include "engine/layout/Binder.h"

REGISTER_COMPONENT(SummonBox);

void SummonBox::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_SlotList);
}

void SummonBox::Open(int slot, const Shared<CHeroData>& hero, float speed) {
    m_SlotList.at(slot)->SetHeroData(hero);
    m_SlotList.at(slot)->Open(speed);
}

void SummonBox::CloseAll(bool immediately) {
    for (const auto& slot : m_SlotList) slot->Close(immediately);
}

bool SummonBox::IsOpend() const {
    // One open door is enough; an empty list counts as closed.
    return std::ranges::any_of(m_SlotList, [](const auto& slot) { return slot->IsOpen(); });
}

Node& SummonBox::Door(int slot) const {
    return m_SlotList.at(slot)->GetNode();
}

/*
 * Declares a set of doors, addressed from 0, that are filled and opened singly but closed
 * together.
 */
#pragma once

#include <vector>

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class TobbleBoxSlot;
struct CHeroData;

/// The three doors through which summoned heroes arrive.
class SummonBox : public Component {
public:
    // The show takes a hero's index modulo this number, so the layout must bind at least this many
    // slots.
    static constexpr int kDoors = 3;

    void Open(int slot, const Shared<CHeroData>& hero, float speed);
    void CloseAll(bool immediately);
    bool IsOpend() const;
    Node& Door(int slot) const;

    void Bind(Binder& layout) override;

private:
    std::vector<Ref<TobbleBoxSlot>> m_SlotList;
};

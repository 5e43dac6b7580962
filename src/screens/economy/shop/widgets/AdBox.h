#pragma once

#include <array>

#include "engine/scene/Component.h"

class TobbleBoxSlot;

/// The row of doors behind which the free item's prize is revealed.
class AdBox : public Component {
public:
    static constexpr int kDoors = 3;

    void Open(int nSlot, int nType, float fSpeed);
    void CloseAll(bool bImmediately);
    /// Any door is open or opening.
    bool IsOpend() const;

    void Bind(Binder& layout) override;

private:
    std::array<Ref<TobbleBoxSlot>, kDoors> m_SlotList;
};

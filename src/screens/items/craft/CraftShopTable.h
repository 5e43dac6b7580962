#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

class CraftShopWindow;
class ItemSlot_WorkTable;
class Label;
class Sprite;

/// One work table of the craft shop: it asks for materials, counts down while it works, and then holds its products.
class CraftShopTable : public Component {
public:
    /// Seconds between two looks at the clock.
    static constexpr float kTick = 0.1f;

    /// Draws that table of the stored state.
    void SetTableID(int id, CraftShopWindow& parent);
    int64_t GetRestTime() const;
    /// A material of this table is flying to the make area.
    bool IsWorking() const { return m_bMovingObject; }
    /// Lets a table whose completion kept failing try again.
    void ForgetFailures() { m_nFailedCompletions = 0; }
    void OnOpenSlot(ItemSlot_WorkTable& slot);

    void Bind(Binder& layout) override;

    std::vector<Ref<ItemSlot_WorkTable>> m_ItemList;

private:
    void OnDisable() override;

    Routine UpdateTimeProcess();
    Routine DelayedCompleteProcess(bool delay);
    void SetHoldingInput(bool holding);
    void Collect(ItemSlot_WorkTable& slot);
    void SendToMakeArea(const ItemSlot_WorkTable& slot);
    void SendForSlot(const char* mode, ItemSlot_WorkTable& slot);

    Ref<Node> m_StatusBar;
    Ref<Sprite> m_Progress;
    Ref<Node> m_TimeArea;
    Ref<Label> m_TimeLabel;
    Ref<Label> m_HintLabel;
    Ref<CraftShopWindow> m_hParent;

    int m_nTableID = 0;
    int64_t m_nStartDate = 0;
    int m_nInterval = 0;
    int m_nFailedCompletions = 0;
    bool m_bHoldingInput = false;
    bool m_bCompletionSent = false;
    bool m_bMovingObject = false;
};

#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;
class Sprite;

enum class eWorkTableSlotStatus { None = 0, Ready = 1, Process = 2, Result = 3 };

/// One slot of a work table: a material that is needed, one that has been given, or a product to collect.
class ItemSlot_WorkTable : public Component {
public:
    /// A negative code is a material that has been given, and 0 is nothing.
    void SetItemCode(int itemCode, Action onTap, int slotId);
    void SetMode(eWorkTableSlotStatus status);
    /// A slot is locked while a request for it is out.
    void SetLock(bool lock);
    bool IsLock() const { return m_bLock; }
    int GetItemCode() const { return m_nItemCode; }
    int GetSlotID() const { return m_nSlotID; }
    std::string IconName() const;
    void OnTouchIcon();

    void Bind(Binder& layout) override;

    Ref<Node> m_ItemArea_Get;

private:
    void ShowCounts();

    Ref<Node> m_ItemArea_Ready;
    Ref<Node> m_ItemArea_Complete;
    Ref<Sprite> m_ItemIcon_Ready;
    Ref<Sprite> m_ItemIcon_Complete;
    Ref<Sprite> m_ItemIcon_Get;
    Ref<Label> m_CountLabel_Ready;
    Ref<Label> m_CountLabel_Get;
    Ref<Node> m_LoadingIcon;

    Action m_hDelegate;
    int m_nItemCode = 0;
    int m_nSlotID = 0;
    bool m_bLock = false;
};

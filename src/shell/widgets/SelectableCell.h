#pragma once

#include "engine/core/Action.h"
#include "shell/widgets/BaseListItem.h"

/// A cell that can be tapped, or held to mark it and then every cell that the finger passes.
class SelectableCell : public BaseListItem {
public:
    /// Multi-select is on. Only one list is ever in it.
    static inline bool IS_SELECT_MODE = false;
    /// A long press is giving the mark `LONG_PRESS_VALUE` to every cell that the finger passes.
    static inline bool LONG_PRESS_MODE = false;
    static inline bool LONG_PRESS_VALUE = false;

    virtual bool IsSelect() const = 0;
    /// A long press then only runs its callback, and marks nothing.
    void EnableLongPress() { m_bEnableLongPressWithSelectMode = true; }

    void Bind(Binder& layout) override;

    /// Runs when a drag starts.
    Action OnPressDelegate;
    /// Without it, a long press does not start multi-select.
    Action OnLongPressDelegate;
    Action OnReleaseDelegate;
    bool m_bDraging = false;
    bool m_bSelectable = true;

protected:
    virtual void Mark(bool selected) = 0;

private:
    void OnPressItem();
    void OnDragStartItem();
    void OnDragOver();
    void OnReleaseItem();
    Routine PressCheckProcess();

    bool m_bEnableLongPressWithSelectMode = false;
    bool m_bLongPress = false;
};

#pragma once

#include "engine/core/Action.h"
#include "shell/widgets/ScrollList.h"

class Label;
class SelectableCell;

/// A list of `SelectableCell`s with a `<select-bar>`, which counts the marked entries or else shows how to mark them.
class SelectableList : public ScrollList {
public:
    static bool IsSelectMode();
    /// Returns how many listed entries are marked; with none, multi-select ends at once.
    int SetSelectMode(bool on);
    void OnReleaseSelectMode();

    void Bind(Binder& layout) override;

protected:
    /// Of the listed entries.
    virtual int CountMarked() const = 0;
    /// Everything that the player owns, listed or not.
    virtual void UnmarkAll() = 0;
    /// For a bar with a lock button, which then offers to unlock.
    virtual bool IsFirstMarkedLocked() const { return false; }

    /// Takes the touches of a cell that is being filled.
    void Watch(SelectableCell& cell, bool allowMultiSelect, Action onTap);
    int UpdateAlertLabel();
    void ShowLongPressLabel();

    void Update() override;
    void OnDisable() override;

    Ref<Node> m_SelectModeAlert;
    /// The lock button locks; otherwise it unlocks.
    bool m_bLockButtonState = true;

private:
    void OnItemPress();
    void OnItemRelease(const SelectableCell& cell, const Action& onTap);
    void ShowLockButton();

    Ref<Node> m_SelectModeHint;
    Ref<Node> m_SelectModeButtons;
    Ref<Label> m_SelectModeLabel;
    Ref<Node> m_LockIcon;
    Ref<Node> m_UnLockIcon;
    Ref<Label> m_LockLabel;
};

#pragma once

#include <vector>

#include "shell/window/CWindow.h"

class DiassembleEnchantItem;
class Label;
struct CConsumableItemData;

/// Reveals the stones that disassembled equipment gave, a stack at a time, and cannot be closed until it has.
class DiassembleItemProgressWindow : public CWindow {
public:
    /// Each stack's `im_add` is what was gained.
    void ShowDiassmbleProgressWindow(const std::vector<Shared<CConsumableItemData>>& stacks, Action onClose);
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    struct Gain {
        int code;
        int amount;
    };

    Routine ShowStatusProcess(std::vector<Gain> gains);
    void ShiftSlots();

    std::vector<Ref<DiassembleEnchantItem>> m_DiassembleEnchantItem;
    Ref<Label> m_StatusLabel;
    Ref<Label> m_CountLabel;
    Ref<Node> m_CloseButton;

    Action m_hDelegate;
    bool m_bProgress = false;
};

#pragma once

#include <functional>
#include <vector>

#include "shell/window/CWindow.h"

class EnchantStoneLabel;

/// A choice among the six levels of one kind of stone.
class StonePicker : public CWindow {
public:
    /// Runs once, however the window is left.
    using OnPicked = std::function<void(int stoneCode)>;

    void OnLevel(int level);
    /// Reports 0.
    void OnCancel() { SelectLevel(0); }
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

protected:
    /// The stones' codes are `baseCode` plus their level.
    explicit StonePicker(int baseCode) : m_nBaseCode(baseCode) {}

    /// Closing it without a choice reports `current` again.
    void ShowPicker(int current, OnPicked onPicked);

private:
    void InitButtons();
    void SelectLevel(int stoneCode);

    std::vector<Ref<EnchantStoneLabel>> m_LabelList;
    std::vector<Ref<Node>> m_ChosenMarks;

    const int m_nBaseCode;
    int m_nEnchantStoneCode = 0;
    OnPicked OnCompleteSelectLevel;
};

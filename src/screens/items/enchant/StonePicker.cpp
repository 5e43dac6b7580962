/*
 * Offers the levels of one kind of stone and hands the outcome to a callback. A level, a cancel
 * and a plain close all end in OnCloseWindow, which reports whatever m_nEnchantStoneCode holds by
 * then.
 */
#include "screens/items/enchant/StonePicker.h"

#include "engine/layout/Binder.h"
#include "screens/items/enchant/EnchantStoneLabel.h"
#include "screens/items/enchant/SelectEnchantStoneWindow.h"
#include "screens/items/enchant/SelectJewelStoneWindow.h"

REGISTER_COMPONENT(SelectEnchantStoneWindow);
REGISTER_COMPONENT(SelectJewelStoneWindow);

void StonePicker::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_LabelList, m_ChosenMarks);
    BIND_ACTIONS(layout, OnLevel, OnCancel);
}

void StonePicker::ShowPicker(int current, OnPicked onPicked) {
    m_nEnchantStoneCode = current;
    OnCompleteSelectLevel = std::move(onPicked);
    InitButtons();
    ShowWindow();
}

void StonePicker::InitButtons() {
    for (int index = 0; index < Count(m_LabelList); ++index) {
        // Index 0 is level 1: with a base of 100, the third label gets 100 + 1 + 2 = 103.
        const int code = m_nBaseCode + 1 + index;
        m_LabelList[index]->SetEnchantStone(code);
        m_ChosenMarks[index]->SetActive(code == m_nEnchantStoneCode);
    }
}

void StonePicker::OnLevel(int level) {
    SelectLevel(m_nBaseCode + level);
}

void StonePicker::SelectLevel(int stoneCode) {
    m_nEnchantStoneCode = stoneCode;
    OnCloseWindow();
}

void StonePicker::OnCloseWindow() {
    // Hidden before the callback runs, so a callback that shows this picker again is not undone.
    HideWindow();
    Invoke(OnCompleteSelectLevel, m_nEnchantStoneCode);
}

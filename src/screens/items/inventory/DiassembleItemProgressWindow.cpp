/*
 * Reduces the gained stacks to pairs of code and amount, then plays them into a row of slots from
 * a coroutine, with a running total. While it plays, m_bProgress makes OnCloseWindow do nothing.
 * Once the last stack has had its pause, the close button appears, and closing hides the window
 * and runs the callback.
 */
#include "screens/items/inventory/DiassembleItemProgressWindow.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "screens/items/widgets/DiassembleEnchantItem.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(DiassembleItemProgressWindow);

namespace {

constexpr float kRevealStep = 0.5f;

}  // namespace

void DiassembleItemProgressWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_DiassembleEnchantItem, m_StatusLabel, m_CountLabel, m_CloseButton);
}

void DiassembleItemProgressWindow::ShowDiassmbleProgressWindow(const RecordList<CConsumableItemData>& stacks,
                                                               Action onClose) {
    std::vector<Gain> gains;
    for (const auto& stack : stacks) {
        // Null records are skipped, so they take up neither a slot nor a pause.
        if (stack) gains.push_back({stack->im_code_i(), Util::ToInt(stack->im_add, 0)});
    }
    m_hDelegate = std::move(onClose);
    ShowWindow();
    RestartRoutine(&DiassembleItemProgressWindow::ShowStatusProcess, gains);
}

// Takes the list by value, because the caller's local vector is gone by the time the routine
// resumes from a wait.
Routine DiassembleItemProgressWindow::ShowStatusProcess(std::vector<Gain> gains) {
    m_bProgress = true;
    m_CloseButton->SetActive(false);
    m_StatusLabel->SetText(GetString("MSG_DIASSEMBLE_ITEM_PROGRESS"));
    m_CountLabel->SetText(GetString("MSG_DIASSEMBLE_ITEM_COUNT", 0));
    for (const auto& slot : m_DiassembleEnchantItem) slot->SetActive(false);

    const int lastSlot = Count(m_DiassembleEnchantItem) - 1;
    int total = 0;
    for (int index = 0; index < Count(gains); ++index) {
        // With 5 slots, stacks 0 to 4 fill them in turn; stack 5 first moves the row along and
        // then goes into slot 4.
        if (index > lastSlot) ShiftSlots();
        m_DiassembleEnchantItem[std::min(index, lastSlot)]->SetItemCode(gains[index].code, gains[index].amount);
        total += gains[index].amount;
        m_CountLabel->SetText(GetString("MSG_DIASSEMBLE_ITEM_COUNT", total));
        co_await Seconds(kRevealStep);
    }

    m_StatusLabel->SetText(GetString("MSG_DIASSEMBLE_COMPLETE"));
    m_CloseButton->SetActive(true);
    m_bProgress = false;
}

void DiassembleItemProgressWindow::ShiftSlots() {
    // Runs from left to right so that each slot is read before it is overwritten. The first stack
    // drops out, and the last slot keeps its old content until the caller replaces it.
    for (int index = 1; index < Count(m_DiassembleEnchantItem); ++index) {
        const DiassembleEnchantItem& next = *m_DiassembleEnchantItem[index];
        m_DiassembleEnchantItem[index - 1]->SetItemCode(next.GetItemCode(), next.GetItemCount());
    }
}

void DiassembleItemProgressWindow::OnCloseWindow() {
    if (m_bProgress) return;
    HideWindow();
    Invoke(m_hDelegate);
}

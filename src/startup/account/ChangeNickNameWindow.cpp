/*
 * Opens with an empty name and the current price, and hands the confirmation to the caller's
 * action.
 */
#include "startup/account/ChangeNickNameWindow.h"

#include "data/rules/AccountRules.h"
#include "engine/layout/Binder.h"
#include "engine/ui/TextInput.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(ChangeNickNameWindow);

void ChangeNickNameWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_NickNameInput, m_Price);
    BIND_ACTIONS(layout, OnOK);
}

void ChangeNickNameWindow::ShowChangeNickNameWindow(Action onOK) {
    m_hDelegate = std::move(onOK);
    m_NickNameInput->SetValue("");
    m_Price->SetText(ToText(AccountRules::kRenamePrice));
    ShowWindow();
}

void ChangeNickNameWindow::OnOK() {
    // The action runs before the close, while the window is still open with the typed name in its
    // field.
    Invoke(m_hDelegate);
    OnCloseWindow();
}

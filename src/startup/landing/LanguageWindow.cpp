#include "startup/landing/LanguageWindow.h"

#include "data/SessionData.h"
#include "data/Settings.h"
#include "data/tables/rows/LanguageCode.h"
#include "engine/layout/Binder.h"
#include "engine/system/Device.h"
#include "engine/ui/Toggle.h"
#include "shell/MainScene.h"
#include "startup/landing/LanguageButton.h"

REGISTER_COMPONENT(LanguageWindow);

void LanguageWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_hButtonList, m_CloseButton);
    BIND_ACTIONS(layout, OnSelectLanguage, OnContact);
}

void LanguageWindow::ShowLanguageWindow(std::function<void(LanguageWindow&)> onClose, bool bCloseButton) {
    m_CloseButton->SetActive(bCloseButton);
    m_bUseBackKey = bCloseButton;
    m_hDelegate = std::move(onClose);
    m_SelectedLanguageType = LanguageType::None;
    m_hResultType = eMessageBoxResultType::CANCEL;
    ShowWindow();
    InitButtons();
}

bool LanguageWindow::HasSelection() const {
    return m_hResultType == eMessageBoxResultType::OK && m_SelectedLanguageType != LanguageType::None;
}

void LanguageWindow::InitButtons() {
    const LanguageType current = SessionData::Instance().GetLanguageType();
    ClearButtonState();
    // The mark goes back to the language in effect, so Select must not act on an earlier pick.
    m_LanguageType = LanguageType::None;
    for (const Ref<LanguageButton>& button : m_hButtonList) {
        button->Init([this](LanguageButton& picked, bool cancelled) { OnPick(picked, cancelled); });
        if (button->m_LanguageType != current) continue;
        button->m_ToggleButton->SetOn(true, Toggle::Notify::No);
        m_OldLanguageType = m_SelectedLanguageType = current;
    }
}

void LanguageWindow::ClearButtonState() {
    for (const Ref<LanguageButton>& button : m_hButtonList) button->m_ToggleButton->SetOn(false, Toggle::Notify::No);
}

void LanguageWindow::OnPick(LanguageButton& button, bool cancelled) {
    if (cancelled) return InitButtons();
    ClearButtonState();
    button.m_ToggleButton->SetOn(true, Toggle::Notify::No);
    m_LanguageType = button.m_LanguageType;
}

void LanguageWindow::OnSelectLanguage() {
    m_SelectedLanguageType = m_LanguageType == m_OldLanguageType ? LanguageType::None : m_LanguageType;
    m_hResultType = eMessageBoxResultType::OK;
    OnCloseWindow();
}

void LanguageWindow::OnCloseWindow() {
    MainScene& scene = MainScene::Instance();
    const Shared<LanguageCode> current = scene.GetLanguageCode(SessionData::Instance().GetLanguageType());
    if (m_LanguageType != LanguageType::None || (current && current->lg_human == "Y")) return Finish();

    // Nothing was picked, so the player has not yet been told that this language is a machine's work.
    scene.Confirm("#MSG_CHANGE_LANGUAGE", [this] {
        m_SelectedLanguageType = m_OldLanguageType;
        Finish();
    });
}

void LanguageWindow::Finish() {
    Invoke(m_hDelegate, *this);
    CWindow::OnCloseWindow();
}

void LanguageWindow::OnContact() {
    Device::OpenUrl("mailto:" + Settings::Instance().m_strSupportEmail);
}

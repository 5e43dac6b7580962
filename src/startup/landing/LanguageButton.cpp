#include "startup/landing/LanguageButton.h"

#include "data/tables/rows/LanguageCode.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Toggle.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(LanguageButton);

void LanguageButton::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_LanguageType, m_ToggleButton, m_LanguageName, m_TranslatorName, m_TranslatorIcon);
    BIND_ACTIONS(layout, OnChangeLanguage);
}

void LanguageButton::Init(OnPick onPick) {
    m_hDelegate = std::move(onPick);
    Shared<LanguageCode> row = MainScene::Instance().GetLanguageCode(m_LanguageType);
    if (!row) row = MakeShared<LanguageCode>(LanguageCode{.lg_string = "-", .lg_translator = "-", .lg_icon = "N"});

    m_LanguageName->SetText(row->lg_string);
    m_TranslatorName->SetText(row->lg_translator);
    m_TranslatorName->SetActive(!row->lg_translator.IsEmpty());
    m_TranslatorIcon->SetActive(row->lg_icon != "N");
    if (row->lg_icon != "N" && row->lg_icon != "Y") m_TranslatorIcon->SetSprite(row->lg_icon);
    m_bHumanTranslate = row->lg_human == "Y";
}

void LanguageButton::OnChangeLanguage() {
    if (m_bHumanTranslate) return Invoke(m_hDelegate, *this, false);
    MainScene::Instance().ShowMessageBox("#MSG_CHANGE_LANGUAGE", eMessageBoxType::OKCANCEL, "", [this](auto answer) {
        Invoke(m_hDelegate, *this, answer != eMessageBoxResultType::OK);
    });
}

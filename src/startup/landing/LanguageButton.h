#pragma once

#include <functional>

#include "data/enums/LanguageType.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;
class Toggle;

/// One language in the language window.
class LanguageButton : public Component {
public:
    using OnPick = std::function<void(LanguageButton& button, bool cancelled)>;

    void Init(OnPick onPick);
    void OnChangeLanguage();

    void Bind(Binder& layout) override;

    LanguageType m_LanguageType = LanguageType::None;
    Ref<Toggle> m_ToggleButton;

private:
    Ref<Label> m_LanguageName;
    Ref<Label> m_TranslatorName;
    Ref<Sprite> m_TranslatorIcon;
    bool m_bHumanTranslate = false;
    OnPick m_hDelegate;
};

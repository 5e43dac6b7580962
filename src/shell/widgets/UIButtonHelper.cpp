/*
 * Finds the button and caption once, at binding, and changes both together.
 */
#include "shell/widgets/UIButtonHelper.h"

#include "engine/layout/Binder.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "shell/widgets/EnabledTint.h"

REGISTER_COMPONENT(UIButtonHelper);

void UIButtonHelper::Bind(Binder&) {
    m_Button = GetNode().GetComponentInChildren<Button>();
    m_Label = GetNode().GetComponentInChildren<Label>();
}

void UIButtonHelper::SetLabel(const std::string& text) {
    // The caption is optional and is skipped when absent, whereas `SetEnable` needs the button to
    // exist.
    if (m_Label) m_Label->SetText(text);
}

void UIButtonHelper::SetEnable(bool enable) {
    m_Button->SetEnabled(enable);
    if (m_Label) m_Label->SetColor(EnabledTint(enable));
}

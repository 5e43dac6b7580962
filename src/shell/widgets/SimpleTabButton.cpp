/*
 * Swaps the two areas of a tab and tints its listed widgets to match whether it is chosen, passing
 * over the parts that its layout leaves out.
 */
#include "shell/widgets/SimpleTabButton.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Widget.h"
#include "shell/widgets/EnabledTint.h"

REGISTER_COMPONENT(SimpleTabButton);

void SimpleTabButton::Bind(Binder& layout) {
    BIND_OPTIONAL(layout, m_EnableArea, m_DisableArea, m_ColorObject);
}

void SimpleTabButton::SetEnable(bool chosen) {
    if (m_EnableArea) m_EnableArea->SetActive(chosen);
    if (m_DisableArea) m_DisableArea->SetActive(!chosen);
    for (const Ref<Widget>& widget : m_ColorObject) widget->SetColor(EnabledTint(chosen));
}

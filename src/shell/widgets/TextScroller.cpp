/*
 * Glides to the end whenever the height of the label changes, and otherwise leaves the page to the
 * finger.
 */
#include "shell/widgets/TextScroller.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(TextScroller);

void TextScroller::Bind(Binder& layout) {
    ScrollList::Bind(layout);
    BIND_FIELDS(layout, m_TextLabel);
}

void TextScroller::Update() {
    const float height = m_TextLabel->Height();
    if (std::exchange(m_fTextHeight, height) != height) ScrollToBottom();
    PreUpdate();
}

/*
 * Fills in the toast's text; the node destroys itself when its animation completes or when it is
 * disabled.
 */
#include "shell/message/SimpleMessage.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(SimpleMessage);

void SimpleMessage::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_MessageLabel);
    BIND_ACTIONS(layout, OnCompleteAnimation);
}

void SimpleMessage::ShowSimpleMessage(const std::string& text) {
    m_MessageLabel->SetText(text);
}

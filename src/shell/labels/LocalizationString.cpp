/*
 * Composes the text once on waking and then watches the label's height. If a freely sized label
 * has changed its height, it is switched to shrinking its letters inside a fixed box.
 */
#include "shell/labels/LocalizationString.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(LocalizationString);

void LocalizationString::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_STRING_ID, m_STRING_PARAM1, m_STRING_PARAM2, m_STRING_PRE, m_STRING_TAIL, m_OverflowToShrink);
}

void LocalizationString::Awake() {
    // Without an id the label reference stays empty, which also makes Update return at once.
    if (m_STRING_ID.empty()) return;
    m_hLabel = GetComponent<Label>();
    // Measured before the text is set, since the new text may change the height.
    m_nStartHeight = ToInt32(m_hLabel->Height());
    m_hLabel->SetText(m_STRING_PRE + LocalizedText() + m_STRING_TAIL);
}

void LocalizationString::Update() {
    if (!m_hLabel || !m_OverflowToShrink || m_hLabel->GetOverflow() != Label::Overflow::ResizeFreely) return;
    if (ToInt32(m_hLabel->Height()) == m_nStartHeight) return;
    const Vec2 box(m_hLabel->Width(), m_nStartHeight);
    // This also ends the watch: the label no longer resizes freely, so later frames return early.
    m_hLabel->SetOverflow(Label::Overflow::Shrink);
    m_hLabel->SetSize(box);
}

std::string LocalizationString::LocalizedText() const {
    SessionData& session = SessionData::Instance();
    if (!m_STRING_ID.starts_with('@')) return session.GetString(m_STRING_ID, m_STRING_PARAM1, m_STRING_PARAM2);
    // "@120" looks up consumable 120; an unknown code shows the id itself.
    const auto item = session.GetConsumableItemCode(Util::ToInt(m_STRING_ID.substr(1), -1));
    return item ? item->im_name().Str() : m_STRING_ID;
}

/*
 * Declares a row that holds on to its mail and reports a tap to whoever filled it.
 */
#pragma once

#include "data/records/mail/CMailData.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;

/// One row of the mail box.
class MailItem : public Component {
public:
    using OnSelect = std::function<void(MailItem&)>;

    // Has to run before the mail is used, as the row holds none until then; a second call replaces
    // both mail and callback.
    void SetItem(const Shared<CMailData>& hMailData, OnSelect hDelegate);
    const Shared<CMailData>& GetMailData() const { return m_hMailData; }
    void OnSelectItem() { Invoke(m_hDelegate, *this); }

    void Bind(Binder& layout) override;

private:
    Ref<Label> m_TitleLabel;
    Ref<Label> m_DateLabel;
    Ref<Sprite> m_ItemSprite;
    Ref<Node> m_TextIcon;
    Ref<Node> m_NewMark;
    Shared<CMailData> m_hMailData;
    OnSelect m_hDelegate;
};

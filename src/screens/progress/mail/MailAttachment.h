/*
 * Declares a slot that MailView fills, and the lookup it shares with MailItem.
 */
#pragma once

#include <vector>

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;
struct CMailData;
struct CNoticeItemData;

/// The slot of one thing that a mail carries.
class MailAttachment : public Component {
public:
    // Empty when the mail has no group; the records are shared with the session, not duplicated.
    static std::vector<Shared<CNoticeItemData>> AllOf(const CMailData& mail);

    void SetItem(int nItemCode, int nItemCount, int nItemGrade);
    void SetHeroStone(int nItemCode, int nItemCount);

    void Bind(Binder& layout) override;

private:
    void Show(const std::string& icon, int count);

    Ref<Sprite> m_ItemSprite;
    Ref<Label> m_CountLabel;
};

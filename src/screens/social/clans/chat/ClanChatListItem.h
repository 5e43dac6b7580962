#pragma once

#include "engine/core/Shared.h"
#include "shell/widgets/BaseListItem.h"

class ClanChatItemCtrl;
struct CClanChatData;

/// One line of the chat, in the player's own bubble or in that of everyone else.
class ClanChatListItem : public BaseListItem {
public:
    void SetItem(const Shared<CClanChatData>& line);

    void Bind(Binder& layout) override;

private:
    bool IsMe() const;
    void OnGiveOrb();

    Ref<ClanChatItemCtrl> m_MyClanChatItemCtrl;
    Ref<ClanChatItemCtrl> m_YourClanChatItemCtrl;
    Shared<CClanChatData> m_hItemData;
};

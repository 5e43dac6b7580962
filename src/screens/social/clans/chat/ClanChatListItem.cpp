/*
 * Shows a chat line on the player's side or on the others' side, and sends a gift for a request.
 * Each side has its own bubble, and only the visible one is filled. The gift itself goes through
 * the chat view, which is also asked for the effect once the gift is made.
 */
#include "screens/social/clans/chat/ClanChatListItem.h"

#include "engine/layout/Binder.h"
#include "screens/social/clans/ClanScreens.h"
#include "screens/social/clans/chat/ClanChatItemCtrl.h"
#include "screens/social/clans/chat/ClanChatView.h"
#include "screens/social/clans/hub/ClanWindow.h"

REGISTER_COMPONENT(ClanChatListItem);

void ClanChatListItem::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_MyClanChatItemCtrl, m_YourClanChatItemCtrl);
    BIND_ACTIONS(layout, OnGiveOrb);
}

void ClanChatListItem::SetItem(const Shared<CClanChatData>& line) {
    m_hItemData = line;
    // Both sides are switched every time, since the cell may have shown a line from the other side
    // before.
    m_MyClanChatItemCtrl->SetActive(IsMe());
    m_YourClanChatItemCtrl->SetActive(!IsMe());
    (IsMe() ? m_MyClanChatItemCtrl : m_YourClanChatItemCtrl)->SetItemData(*line);
}

bool ClanChatListItem::IsMe() const {
    return ClanScreens::IsPlayer(m_hItemData->mb_sid);
}

// By the time of the reply this cell may show another line.
void ClanChatListItem::OnGiveOrb() {
    // The hero code is captured when the button is pressed; reading m_hItemData in the reply could
    // give the hero of a different line.
    const auto onGiven = [this, heroCode = Util::ToInt(m_hItemData->cc_req_value, -1)] {
        m_YourClanChatItemCtrl->m_nHeroCode = heroCode;
        ClanScreens::Hub().m_hClanChatView->ShowGiveOrbEffect(*m_YourClanChatItemCtrl);
    };
    ClanScreens::Hub().m_hClanChatView->SendHeroOrb(Util::ToLong(m_hItemData->cc_sid, -1), WhileAlive(onGiven));
}

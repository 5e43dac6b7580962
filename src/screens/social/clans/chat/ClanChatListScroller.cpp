/*
 * Builds one row for each line that ChatLines::Thread picks from the session's stored chat. The
 * filter has to be stored before the rows are built, since SetListData reads it.
 */
#include "screens/social/clans/chat/ClanChatListScroller.h"

#include "engine/core/Math.h"
#include "engine/layout/Binder.h"
#include "screens/social/clans/chat/ChatLines.h"
#include "screens/social/clans/chat/ClanChatListItem.h"

REGISTER_COMPONENT(ClanChatListScroller);

void ClanChatListScroller::Init(bool orbOnly) {
    m_bOrbOnly = orbOnly;
    SetListData();
    ScrollToBottom();
    ImmediatelyEnsureItem();
}

void ClanChatListScroller::SetListData() {
    const auto lines = ChatLines::Thread(SessionData::Instance().CLAN_INFO->CLAN_CHAT_LIST, m_bOrbOnly);
    // The cell callback holds its own copy of `lines`, so it does not depend on this local.
    ShowCells<ClanChatListItem>("UI/Clans/ClanChatListItem", Count(lines),
                                [lines](ClanChatListItem& cell, int index) { cell.SetItem(lines[index]); });
}

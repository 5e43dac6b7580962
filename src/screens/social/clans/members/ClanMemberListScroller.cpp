/*
 * Fills the rows from the session's members and opens the hub's popup for the one that is tapped.
 * When the popup closes with OK, the rows are filled again from the session, without a request
 * from here.
 */
#include "screens/social/clans/members/ClanMemberListScroller.h"

#include "data/SessionData.h"
#include "engine/core/Math.h"
#include "engine/layout/Binder.h"
#include "screens/social/clans/ClanScreens.h"
#include "screens/social/clans/hub/ClanWindow.h"
#include "screens/social/clans/members/ClanMemberInfo.h"
#include "screens/social/clans/members/ClanMemberListItem.h"

REGISTER_COMPONENT(ClanMemberListScroller);

void ClanMemberListScroller::Init() {
    SetListData();
    ResetScroll();
}

// Leaves the scroll reset to Init, as this also runs after a popup.
void ClanMemberListScroller::SetListData() {
    const RecordList<CClanMemberData> members = SessionData::Instance().CLAN_INFO->CLAN_MEMBER_LIST;
    // The list is captured by value, so the filler does not depend on a local of this method.
    const auto fill = [=, this](ClanMemberListItem& row, int index) {
        row.SetItem(members[index], [this](ClanMemberListItem& tapped) { OnSelectMember(tapped); });
    };
    ShowCells<ClanMemberListItem>("UI/Clans/ClanMemberListItem", Count(members), fill);
}

void ClanMemberListScroller::OnSelectMember(const ClanMemberListItem& row) {
    const auto onClose = [this](ClanMemberInfo& popup) {
        if (popup.m_hWindowResult == eMessageBoxResultType::OK) SetListData();
    };
    ClanScreens::Hub().m_hClanMemberInfo->ShowClanInfoWindow(row.GetItemData(), WhileAlive(onClose));
}

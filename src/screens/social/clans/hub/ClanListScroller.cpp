/*
 * Shows the session's clan list as rows and decides what a tap on one does. The player's own clan
 * leads to its member list; another clan can be joined after a confirmation, but only by a player
 * who is in none. The rows are built from the session, so the list has to be stored there before
 * Init runs.
 */
#include "screens/social/clans/hub/ClanListScroller.h"

#include "engine/core/Math.h"
#include "engine/layout/Binder.h"
#include "screens/social/clans/ClanScreens.h"
#include "screens/social/clans/hub/ClanListItem.h"
#include "screens/social/clans/hub/ClanListView.h"
#include "screens/social/clans/hub/ClanWindow.h"
#include "screens/social/clans/members/ClanMemberListView.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(ClanListScroller);

void ClanListScroller::Init() {
    const RecordList<CClanData> clans = SessionData::Instance().CLAN_INFO->CLAN_LIST;
    ShowCells<ClanListItem>("UI/Clans/ClanListItem", Count(clans), [=, this](ClanListItem& row, int index) {
        row.SetItem(clans[index], [this](ClanListItem& tapped) { OnSelectClan(*tapped.GetItemData()); });
    });
    ResetScroll();
}

void ClanListScroller::OnSelectClan(const CClanData& clan) {
    MainScene& scene = MainScene::Instance();
    if (clan.cl_sid == SessionData::Instance().PLAYER_INFO->pl_clan) {
        ClanScreens::Hub().m_hClanListView->HideClanListView();
        ClanScreens::Hub().m_hClanMemberListView->ShowClanMemberListView();
    } else if (ClanWindow::IsClanMember()) {
        scene.ShowMessageBox("#MSG_CLAN_JOIN_ERROR");
    } else {
        // Only the serial is captured, as `clan` is a reference that may be gone by the time the
        // player confirms.
        scene.Confirm(GetString("MSG_CLAN_JOIN_CONFIRM", clan.CLAN_NAME()),
                      WhileAlive([this, serial = Util::ToLong(clan.cl_sid, -1)] { JoinClan(serial); }));
    }
}

void ClanListScroller::JoinClan(int64_t clanSerial) {
    CClanInfoInfo request;
    request.m_strMode = "JOIN";
    request.m_nClanSID = ToText(clanSerial);
    Send(&Server::ClanInfo, request, [clanSerial] {
        // Has to be set before the clan window is opened again, since the hub tells members from
        // others by it.
        SessionData::Instance().PLAYER_INFO->pl_clan = ToText(clanSerial);
        MainScene::Instance().ResetLayout();
        MainScene::Instance().OnShowClanWindow();
    }).While(*this);
}

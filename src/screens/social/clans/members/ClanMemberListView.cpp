/*
 * Loads the clan for the member tab, stores the reply in the session and then shows the header and
 * the list. Nothing is shown before the reply, and a failed request goes to the shared clan error
 * handler instead.
 */
#include "screens/social/clans/members/ClanMemberListView.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/social/clans/ClanScreens.h"
#include "screens/social/clans/hub/ClanWindow.h"
#include "screens/social/clans/members/ClanMemberListScroller.h"
#include "shell/widgets/SimpleTabButton.h"

REGISTER_COMPONENT(ClanMemberListView);

void ClanMemberListView::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_hClanMemberList, m_ClanTitleLabel, m_ClanDescLabel, m_ClanIcon, m_ClanBorder);
}

void ClanMemberListView::ShowClanMemberListView() {
    const auto onLoaded = [this](const CClanInfoInfoResultData& reply) {
        ClanInfo& stored = *SessionData::Instance().CLAN_INFO;
        // A reply without the clan record keeps the stored one, while the member list is replaced
        // in either case.
        if (reply.CLAN_INFO) stored.CLAN_INFO = reply.CLAN_INFO;
        stored.CLAN_MEMBER_LIST = reply.CLAN_MEMBER_LIST;
        ClanScreens::Hub().RefreshButtonsSetting();
        ClanScreens::Hub().m_Tab_Member->SetEnable(true);
        SetActive(true);
        ShowHeader();
        // Init reads the members from the session, so the reply must have been stored by now.
        m_hClanMemberList->Init();
    };
    Send(&Server::ClanInfo, ClanScreens::InfoRequest("MEMBER_LIST", "CLAN_INFO"), onLoaded)
        .While(*this)
        .OnFailure(&ClanScreens::ShowClanError);
}

void ClanMemberListView::HideClanMemberListView() {
    ClanScreens::Hub().m_Tab_Member->SetEnable(false);
    SetActive(false);
}

void ClanMemberListView::ShowHeader() {
    const CClanData& clan = ClanScreens::OwnClan();
    ClanScreens::ShowCrest(*m_ClanBorder, *m_ClanIcon, clan);
    m_ClanTitleLabel->SetText(clan.CLAN_NAME());
    m_ClanDescLabel->SetText(clan.cl_desc);
}

/*
 * Runs the clan hub and switches between its views. What a player sees depends on pl_clan in the
 * session: a member's clan is first loaded from the server and leads to the chat or the war
 * window, while anyone else gets the clan list. The tab handlers hide all the views before they
 * show their own.
 */
#include "screens/social/clans/hub/ClanWindow.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "screens/social/clans/ClanScreens.h"
#include "screens/social/clans/chat/ClanChatView.h"
#include "screens/social/clans/hub/ClanListView.h"
#include "screens/social/clans/members/ClanMemberInfo.h"
#include "screens/social/clans/members/ClanMemberListView.h"
#include "screens/social/clans/war/ClanWarWindow.h"
#include "shell/MainScene.h"
#include "shell/widgets/SimpleTabButton.h"

REGISTER_COMPONENT(ClanWindow);

void ClanWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_hClanListView, m_Tab_Chat, m_Tab_War, m_Tab_Member, m_Tab_Setting, m_BaseTitleArea,
                m_CommonButtonArea, m_hClanMemberListView, m_hClanChatView, m_hClanMemberInfo);
    BIND_ACTIONS(layout, OnChatView, OnMemberList, OnShowClanListView, OnShowClanWarWindow);
}

void ClanWindow::ShowClanWindow(OnClose onClose, bool moveWarView) {
    m_hDelegate = std::move(onClose);
    m_bMoveWarView = moveWarView;
    HideAllView();
    RefreshButtonsSetting();
    // For a member the window is not shown yet; LoadClanInfo does that once the reply is in.
    if (IsClanMember()) return LoadClanInfo();
    m_hClanListView->ShowClanListView();
    ShowWindow();
}

void ClanWindow::OnCloseWindow() {
    auto& war = MainScene::Instance().m_hClanWarWindow;
    // An open war window takes the close for itself, and the hub stays.
    if (war.IsVisible()) return war->OnCloseWindow();
    Invoke(m_hDelegate, *this);
    CWindow::OnCloseWindow();
}

bool ClanWindow::IsClanMember() {
    // The serial is kept as text: `12` means a member, while `0`, which LoadClanInfo stores when
    // the reply holds no clan, or text that is no number means none.
    return Util::ToLong(SessionData::Instance().PLAYER_INFO->pl_clan, 0) >= 1;
}

void ClanWindow::RefreshButtonsSetting() {
    m_BaseTitleArea->SetActive(!IsClanMember());
    m_CommonButtonArea->SetActive(IsClanMember());
}

void ClanWindow::LoadClanInfo() {
    const auto onLoaded = [this](const CClanInfoInfoResultData& reply) {
        SessionData& session = SessionData::Instance();
        session.CLAN_INFO->CLAN_INFO = reply.CLAN_INFO;
        // Has to precede the calls below, since IsClanMember reads it: a player whom the server no
        // longer counts as a member ends up in the clan list.
        session.PLAYER_INFO->pl_clan = reply.CLAN_INFO ? reply.CLAN_INFO->cl_sid : "0";
        RefreshButtonsSetting();
        ShowWindow();
        // Read and cleared in one step, so the wish for the war window holds for a single load.
        const bool moveWarView = std::exchange(m_bMoveWarView, false);
        if (!IsClanMember()) return m_hClanListView->ShowClanListView();
        moveWarView ? OnShowClanWarWindow() : ShowChatViewAuto();
    };
    Send(&Server::ClanInfo, ClanScreens::InfoRequest("INFO"), onLoaded).OnFailure([this](const ReplyError& failure) {
        if (ClanScreens::IsExpelled(failure)) ClanScreens::LeaveClanScreens();
        ShowServerError(failure, WhileAlive([this] { OnCloseWindow(); }));
    });
}

void ClanWindow::HideAllView() {
    m_Tab_War->SetEnable(false);
    m_hClanListView->HideClanListView();
    m_hClanMemberListView->HideClanMemberListView();
    m_hClanChatView->HideClanChatView();
    m_hClanMemberInfo->HideWindow();
    auto& war = MainScene::Instance().m_hClanWarWindow;
    // A war window that has not been built yet has nothing to hide.
    if (war.IsBuilt()) war->HideWindow();
}

void ClanWindow::ShowChatViewAuto() {
    if (!m_hClanListView->IsActiveSelf()) HideAllView();
    m_hClanChatView->ShowClanChatView();
}

void ClanWindow::OnChatView() {
    HideAllView();
    m_hClanChatView->ShowClanChatView();
}

void ClanWindow::OnMemberList() {
    HideAllView();
    m_hClanMemberListView->ShowClanMemberListView();
}

void ClanWindow::OnShowClanListView() {
    HideAllView();
    m_hClanListView->ShowClanListView();
}

void ClanWindow::OnShowClanWarWindow() {
    HideAllView();
    // The buttons stay hidden while the war window is up; its callback brings them back along with
    // the chat.
    m_CommonButtonArea->SetActive(false);
    MainScene::Instance().m_hClanWarWindow->ShowClanWarWindow(WhileAlive([this](ClanWarWindow&) {
        OnChatView();
        m_CommonButtonArea->SetActive(true);
    }));
}

/*
 * Loads and shows the clan list, and runs the founding, editing and leaving of a clan. Each search
 * or change of order asks the server again; the reply is stored in the session, from where the
 * scroller reads it. Founding and editing share one form and one request, and differ in the mode
 * they send and in the view that follows.
 */
#include "screens/social/clans/hub/ClanListView.h"

#include "data/rules/ClanRules.h"
#include "engine/layout/Binder.h"
#include "engine/ui/TextInput.h"
#include "engine/widgets/Label.h"
#include "screens/social/clans/ClanScreens.h"
#include "screens/social/clans/hub/ClanInfoWindow.h"
#include "screens/social/clans/hub/ClanListScroller.h"
#include "screens/social/clans/hub/ClanWindow.h"
#include "screens/social/clans/members/ClanMemberListView.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/widgets/SimpleTabButton.h"

REGISTER_COMPONENT(ClanListView);

namespace {

struct ListOrder {
    const char* m_strMode;
    const char* m_strLabel;
};

// The first entry is the order in which the view opens, and the order button steps through the
// rest in this sequence.
constexpr ListOrder kOrders[] = {{"LIST", "MSG_CLAN_ORDER_POINT"},
                                 {"LISTL", "MSG_CLAN_ORDER_LATEST"},
                                 {"LISTR", "MSG_CLAN_ORDER_RAND"},
                                 {"LISTC", "MSG_CLAN_ORDER_RECOMMAND"}};

ClanInfoWindow& Form() {
    return *MainScene::Instance().m_hClanInfoWindow;
}

}  // namespace

void ClanListView::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_hClanList, m_SearchInput, m_CreateBtn, m_UnregistBtn, m_EditBtn, m_OrderBtnLabel,
                m_EmptyNote);
    BIND_ACTIONS(layout, OnSearch, OnOrderList, OnUnregistClan, OnCreateClan, OnEditClan);
}

void ClanListView::ShowClanListView() {
    m_nListOrder = 0;
    LoadClanList("");

    const bool isMember = ClanWindow::IsClanMember();
    // `isMember` is tested first, so OwnClan is not consulted for a player without a clan. Of the
    // three buttons below exactly one shows: create for an outsider, leave for a plain member,
    // edit for the master.
    const bool isMaster = isMember && ClanScreens::IsPlayer(ClanScreens::OwnClan().cl_master_sid);
    m_CreateBtn->SetActive(!isMember);
    m_UnregistBtn->SetActive(isMember && !isMaster);
    m_EditBtn->SetActive(isMaster);
}

void ClanListView::HideClanListView() {
    ClanScreens::Hub().m_Tab_Setting->SetEnable(false);
    SetActive(false);
}

void ClanListView::LoadClanList(const Text& search) {
    m_OrderBtnLabel->SetText(GetString(kOrders[m_nListOrder].m_strLabel));
    CClanInfoInfo request;
    request.m_strMode = kOrders[m_nListOrder].m_strMode;
    request.m_strAct = search;
    Send(&Server::ClanInfo, request, [this](const CClanInfoInfoResultData& reply) {
        // Stored before Init, which builds its rows from the session's list.
        SessionData::Instance().CLAN_INFO->CLAN_LIST = reply.CLAN_LIST;
        ClanScreens::Hub().m_Tab_Setting->SetEnable(true);
        SetActive(true);
        m_EmptyNote->SetActive(reply.CLAN_LIST.empty());
        m_hClanList->Init();
    }).While(*this);
}

void ClanListView::OnSearch() {
    LoadClanList(m_SearchInput->Value());
}

void ClanListView::OnOrderList() {
    // Wraps round: from the last of the four orders, (3 + 1) % 4 gives 0.
    m_nListOrder = (m_nListOrder + 1) % static_cast<int>(std::size(kOrders));
    OnSearch();
}

void ClanListView::OnUnregistClan() {
    MainScene::Instance().Confirm("#MSG_CLAN_UR_CONFIRM", WhileAlive([this] { UnregistClan(); }));
}

void ClanListView::UnregistClan() {
    Send(&Server::ClanInfo, ClanScreens::InfoRequest("UNREGIST"), &ClanScreens::LeaveClanScreens)
        .While(*this)
        .OnFailure(&ClanScreens::ShowClanError);
}

void ClanListView::OnCreateClan() {
    // Called when the form closes, confirmed or not, so a cancelled form has to be told apart by
    // its result.
    const auto onFilled = WhileAlive([this](ClanInfoWindow& form) {
        if (form.m_hWindowResult == eMessageBoxResultType::OK) ClanSettingInfo(form.ToRequest("CREATE"));
    });
    MainScene::Instance().Confirm(GetString("MSG_CLAN_CREATE", ClanRules::kFoundingPrice),
                                  [onFilled] { Form().ShowClanInfoWindow(eClanInfoType::Create, onFilled); });
}

void ClanListView::OnEditClan() {
    const auto onFilled = [this](ClanInfoWindow& form) {
        if (form.m_hWindowResult != eMessageBoxResultType::OK) return;
        CClanSettingInfo request = form.ToRequest("EDIT");
        // ToRequest does not fill in the serial, so the clan to edit is named here.
        request.m_nClanSID = SessionData::Instance().PLAYER_INFO->pl_clan;
        ClanSettingInfo(request);
    };
    Form().ShowClanInfoWindow(eClanInfoType::Edit, WhileAlive(onFilled));
    // Comes after the form is shown, because showing it resets the fields.
    Form().Fill(ClanScreens::OwnClan());
}

void ClanListView::ClanSettingInfo(const CClanSettingInfo& request) {
    // `isNew` is worked out now, since `request` is a reference and may be gone when the reply
    // comes.
    const auto onStored = [this, isNew = request.m_strMode == "CREATE"](const CClanSettingInfoResultData& reply) {
        SessionData& session = SessionData::Instance();
        if (reply.ITEM_RESULT) session.UpdateItem(reply.ITEM_RESULT);
        // Items are updated before this test, so a reply without a clan still counts for them,
        // while the session's clan stays as it was.
        if (!reply.CLAN_INFO) return;
        session.CLAN_INFO->CLAN_INFO = reply.CLAN_INFO;
        session.PLAYER_INFO->pl_clan = reply.CLAN_INFO->cl_sid;
        if (!isNew) return ShowClanListView();
        HideClanListView();
        ClanScreens::Hub().m_hClanMemberListView->ShowClanMemberListView();
    };
    Send(&Server::ClanSetting, request, onStored).While(*this).OnFailure([](const ReplyError& failure) {
        // Reopens the form with ShowWindow, since ShowClanInfoWindow would wipe what the player
        // has typed.
        ShowServerError(failure, [] { Form().ShowWindow(); });
    });
}

/*
 * Requests the opponents on offer and draws them into a fixed set of rows. Opening and refreshing
 * share one request path and differ in the act they send. The reply updates the items, fills the
 * rows and only then shows the window. A press on a row goes through OnChallange to the callback
 * stored on opening.
 */
#include "screens/social/colosseum/ColosseumListWindow.h"

#include "data/rules/ColosseumRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "protocol/requests/ArenaRequests.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(ColosseumListWindow);

void ColosseumListWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_ColosseumItemList, m_RefreshPrice);
    BIND_ACTIONS(layout, OnRefresh);
}

void ColosseumListWindow::ShowColosseumListWindow(ColosseumItem::OnChallenge onAttack) {
    // Set before the request, because the reply handler is what calls ShowWindow.
    m_bAnimation = true;
    m_hAttackDelegate = std::move(onAttack);
    m_RefreshPrice->SetText(ToText(ColosseumRules::kRefreshPrice));
    ColosseumDataInfo("GET");
}

void ColosseumListWindow::OnRefresh() {
    const auto refresh = [this] {
        m_bAnimation = false;
        ColosseumDataInfo("REFRESH");
    };
    // The answer comes later and the callback captures this, hence the WhileAlive wrapper.
    MainScene::Instance().Confirm(GetString("MSG_REFRESH_COLOSSEUM", ColosseumRules::kRefreshPrice),
                                  WhileAlive(refresh));
}

CColosseumDataInfo ColosseumListWindow::RequestFor(const std::string& act) {
    CColosseumDataInfo request;
    request.m_strAct = act;
    request.m_strMode = ToText(SessionData::Instance().m_CurrentColosseumType);
    return request;
}

void ColosseumListWindow::ColosseumDataInfo(const std::string& act) {
    Send(&Server::ColosseumData, RequestFor(act), [this](const CColosseumDataInfoResultData& reply) {
        // Applied before the early return, so a reply without a list still updates the items.
        if (reply.ITEM_RESULT) SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
        if (!reply.COLOSSEUM_DATA) return;
        ShowOpponents(reply.COLOSSEUM_DATA->RANK_LIST);
        ShowWindow();
    });
}

void ColosseumListWindow::ShowOpponents(const std::vector<Shared<CRankData>>& rows) {
    for (int index = 0; index < Count(m_ColosseumItemList); ++index) {
        ColosseumItem& cell = *m_ColosseumItemList[index];
        // A null row hides its cell but does not close the gap: with A, null, B the second cell is
        // hidden and B stays in the third.
        const bool isFilled = HasIndex(rows, index) && rows[index];
        cell.SetActive(isFilled);
        if (isFilled) cell.SetOpponent(*rows[index], [this](int64_t memberSid) { OnChallange(memberSid); });
    }
}

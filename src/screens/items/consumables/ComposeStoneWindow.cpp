/*
 * Lets the player turn sets of one stone into the stone with the next code. ShowComposeStoneWindow
 * loads the stone and its set size, and UpdateData redraws both sides whenever the toggle changes.
 * OnCompose checks the count and sends the request. Every way out through OnCloseWindow hands the
 * window to the caller's callback, which can read the outcome from m_eResult.
 */
#include "screens/items/consumables/ComposeStoneWindow.h"

#include "data/rules/ConsumableRules.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Toggle.h"
#include "engine/widgets/Label.h"
#include "protocol/requests/ItemRequests.h"
#include "screens/items/widgets/DiassembleEnchantItem.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(ComposeStoneWindow);

void ComposeStoneWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_hSourceStone, m_hTargetStone, m_RecipeLabel, m_HalfCompose);
    BIND_ACTIONS(layout, UpdateData, OnCompose, OnCancel);
}

void ComposeStoneWindow::ShowComposeStoneWindow(int64_t stoneSid, OnClose onClose) {
    m_Delegate = std::move(onClose);
    // The result stays CANCEL until the server's success reply changes it.
    m_eResult = eMessageBoxResultType::CANCEL;
    // Reset without a notification, since UpdateData would otherwise run before the new stone is
    // loaded.
    m_HalfCompose->SetOn(false, Toggle::Notify::No);
    m_hItemData = SessionData::Instance().GetConsumableItemDataByItemSID(stoneSid);
    if (!m_hItemData) return;

    if (const auto row = SessionData::Instance().GetConsumableItemCode(m_hItemData->im_code_i())) {
        m_nComposeSetSize = ConsumableRules::SetSize(*row);
    }
    if (m_nComposeSetSize < 1) return Refuse("#MSG_COMPOSE_STONE_LIMIT");
    UpdateData();
    ShowWindow();
}

void ComposeStoneWindow::UpdateData() {
    const int owned = m_hItemData->im_cnt_i();
    const auto [used, made] = ConsumableRules::Compose(owned, m_nComposeSetSize, m_HalfCompose->IsOn());
    // Half mode needs at least two sets: with a set size of 5 the toggle shows from 10 stones on,
    // and not at 9.
    m_HalfCompose->SetActive(owned >= 2 * m_nComposeSetSize);
    m_hSourceStone->SetItemCode(m_hItemData->im_code_i(), used);
    // The item table must keep the result of a composition directly after its source: code 12
    // becomes 13.
    m_hTargetStone->SetItemCode(m_hItemData->im_code_i() + 1, made);
    m_RecipeLabel->SetText(GetString("MSG_COMPOSE_STONE_RECIPE", m_nComposeSetSize, owned));
}

void ComposeStoneWindow::OnCompose() {
    if (m_hItemData->im_cnt_i() >= m_nComposeSetSize) return ComposeItemInfo();
    Refuse(GetString("MSG_COMPOSE_STONE_COUNT", m_nComposeSetSize));
}

void ComposeStoneWindow::ComposeItemInfo() {
    CComposeItemInfo request;
    request.m_nItemSID = m_hItemData->im_sid;
    request.m_strMode = m_HalfCompose->IsOn() ? "HALF" : "FULL";
    // The success handler sets the result and updates the store; closing is left to Finally, so
    // the callback finds both done.
    Send(&Server::ComposeItem, request, [this](const CComposeItemInfoResultData& reply) {
        m_eResult = eMessageBoxResultType::OK;
        SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
    }).Finally([this](const Shared<CComposeItemInfoResult>&) { OnCloseWindow(); });
}

void ComposeStoneWindow::Refuse(const std::string& message) {
    // Closes the window as cancelled first, so that the caller has its answer before the message
    // opens.
    OnCancel();
    MainScene::Instance().ShowMessageBox(message);
}

void ComposeStoneWindow::OnCancel() {
    m_eResult = eMessageBoxResultType::CANCEL;
    OnCloseWindow();
}

void ComposeStoneWindow::OnCloseWindow() {
    // The callback runs while the window is still up, and hiding it comes last.
    Invoke(m_Delegate, *this);
    HideWindow();
}

// Paying for a new roll of an opened turn.

#include "battle/flow/box/TobbleBox.h"
#include "battle/flow/window/PlayDungeon.h"
#include "data/SessionData.h"
#include "data/rules/StageRules.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/StoryRequests.h"
#include "shell/GetString.h"

void TobbleBox::UpdateRespinBtn() {
    const bool usable = m_bInitComplete && !m_bSendResult && m_TobbleBoxMode == eTobbleBoxMode::Ingame;
    m_RespinBtn->SetEnabled(usable);
    m_RespinBtn_EnableArea->SetActive(usable);
    m_RespinBtn_DisableArea->SetActive(!usable);

    const int keys = SessionData::Instance().GetConsumableItemCount(StageRules::kRespinKey);
    // Keys are spent before cash. OnRespin reads this flag later, so the player pays with whatever
    // the button showed at its last update.
    m_bUseRespinByKey = keys > 0;
    m_RespinItem_Key->SetActive(m_bUseRespinByKey);
    m_RespinItem_Cash->SetActive(!m_bUseRespinByKey);

    const int price = StageRules::RespinPrice(m_nRespinCnt);
    if (price == 0) return m_RespinCashLabel->SetText(GetString("LABEL_FREE_RESPIN"));
    // With four keys in hand the label reads "1/4"; without keys it shows the cash price alone.
    m_RespinCashLabel->SetText(m_bUseRespinByKey ? "1/" + ToText(keys) : ToText(price));
}

void TobbleBox::OnRespin() {
    StartRespin(m_bUseRespinByKey ? "KEY" : "CASH");
}

void TobbleBox::StartRespin(const std::string& mode) {
    if (!m_bInitComplete || m_bSendResult || m_Battle->IsForcedAuto()) return;
    // A respin replaces a finished roll, so it is ignored while the doors are still opening or the
    // turn is being played.
    if (m_TobbleBoxStatus != eTobbleBoxStatus::Opened) return;

    CRespinInfo request;
    request.m_strMode = mode;
    Send(&Server::Respin, request, [this](const CRespinInfoResultData& result) {
        SessionData::Instance().UpdateItem(result.ITEM_RESULT);
        // The count falls back to one more than before when the reply has none. It and the items
        // must be up to date before UpdateRespinBtn, which works out the price and the key count
        // from them.
        m_nRespinCnt = Util::ToInt(result.pl_respin, m_nRespinCnt + 1);
        UpdateRespinBtn();
        Open();
    }).While(*this);
}

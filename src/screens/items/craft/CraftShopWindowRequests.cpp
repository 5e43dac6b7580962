// The craft shop's requests. No overlay holds the player back, so they wait their turn here: a reply that another had
// overtaken would be dropped, and with it the news of what it gave or took.

#include "data/SessionData.h"
#include "data/rules/CraftRules.h"
#include "engine/core/Log.h"
#include "protocol/requests/CraftRequests.h"
#include "screens/items/craft/CraftShopWindow.h"
#include "shell/MainScene.h"

// The two numbers mean different things for each mode: a MAKE order puts an item code in
// workTable, and BUY puts a material there and a piece count in slotId.
void CraftShopWindow::CraftShopInfo(const std::string& mode, int workTable, int slotId, OnDone onDone) {
    if (!onDone) onDone = [this](bool) { Refresh(kAllTables); };
    m_Orders.push_back({mode, workTable, slotId, std::move(onDone)});
    // An order stays in the queue until it has been answered, so a size of 1 means that nothing
    // else was on its way.
    if (m_Orders.size() == 1) SendFirstOrder();
}

void CraftShopWindow::SendFirstOrder() {
    const Order& order = m_Orders.front();
    CCraftShopInfoProtocol request;
    request.m_strMode = order.m_strMode;
    request.m_nWorkTable = ToText(order.m_nWorkTable);
    request.m_nSlotID = ToText(order.m_nSlotID);
    SendQuietly(&Server::CraftShop, request)
        .While(*this)
        .OnFailure([this](const CCraftShopInfoData& failure) {
            if (failure.ERROR_CODE == "IDS_NOT_ENOUGH_ITEM" && failure.RESULT_DATA) {
                OfferMissingPieces(*failure.RESULT_DATA);
            } else if (failure.ERROR_CODE != CraftRules::kOutOfTurn) {
                // An out-of-turn refusal shows no message; the order still ends below as not
                // applied.
                ShowServerError(failure);
            }
        })
        .Finally([this](const Shared<CCraftShopInfoResult>& reply) {
            // Runs for failures too, as the queue would stand still if its first order were not
            // finished. Accept is reached only by a successful reply with data, and its refusal
            // also counts as not applied.
            FinishFirstOrder(reply && reply->IsSuccess() && reply->DATA->RESULT_DATA &&
                             Accept(*reply->DATA->RESULT_DATA));
        });
}

void CraftShopWindow::FinishFirstOrder(bool applied) {
    // Moved out first, because pop_front destroys the order.
    const OnDone onDone = std::move(m_Orders.front().m_OnDone);
    m_Orders.pop_front();
    // The next order goes out before onDone runs. The other way round, an order placed by onDone
    // into an empty queue would be sent by CraftShopInfo and then a second time here.
    if (!m_Orders.empty()) SendFirstOrder();
    onDone(applied);
}

bool CraftShopWindow::Accept(const CCraftShopInfoResultData& reply) {
    // An unreadable number becomes -1 and is refused, since nPacketSeq never falls below that.
    // After 7 has been stored, 5 and 7 are refused and 8 is taken. A 0 is always taken and sets
    // the mark back to 0.
    const int64_t sequence = Util::ToLong(reply.PSQ.Str(), -1);
    if (sequence != 0 && sequence <= nPacketSeq) return false;
    nPacketSeq = sequence;

    SessionData& session = SessionData::Instance();
    if (reply.CRAFT_SHOP_INFO) session.CRAFT_SHOP_INFO = reply.CRAFT_SHOP_INFO;
    session.UpdateItem(reply.ITEM_RESULT);
    session.SetQuestInfo(reply.QUEST_INFO);
    return true;
}

// Offers the missing pieces for cash, at a fixed price for each. Accepting places a BUY order
// only; the order that fell short is not repeated, so the player has to give it again.
void CraftShopWindow::OfferMissingPieces(const CCraftShopInfoResultData& shortage) {
    Log::Info("{}/{}", shortage.im_lack, shortage.im_code);
    const int material = Util::ToInt(shortage.im_code, -1);
    const int missing = Util::ToInt(shortage.im_lack, -1);
    const MessageBox_ItemOption offer{static_cast<int>(eItemType::Cash), missing * CraftRules::kCashPerMissingPiece,
                                      "#MSG_TITLE_BUY"};
    const Action buy = WhileAlive([this, material, missing] { CraftShopInfo("BUY", material, missing); });
    MainScene::Instance().ShowMessageBox("#IDS_NOT_ENOUGH_ITEM_BUY", eMessageBoxType::OK_USE_ITEM, "", IfOK(buy),
                                         offer);
}

/*
 * Sends the equip, lock and disassembly requests and brings the session's data in line with each
 * reply. Items travel as serials joined into one text. The session is changed in the reply
 * handlers, not when a request is sent, and `onDone` comes last so that the caller reads the new
 * state. RefuseDisassembly sends nothing; callers use its answer to decide whether to go on.
 */
#include "screens/items/ItemActions.h"

#include "data/rules/ItemRules.h"
#include "protocol/requests/ItemRequests.h"
#include "screens/items/inventory/DiassembleItemProgressWindow.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

namespace ItemActions {
namespace {

constexpr const char* kLockItems = "21";
constexpr const char* kUnlockItems = "20";

std::string JoinSerials(const Items& items) {
    std::string list;
    for (const auto& item : items) list += (list.empty() ? "" : ",") + item->im_sid.Str();
    // Serials 5, 8 and 13 give "5,8,13", and an empty list gives an empty text.
    return list;
}

}  // namespace

void SendEquipItemInfo(int64_t itemSid, int64_t heroSid, eItemPreviewCardMode mode, Action onDone) {
    CEquipItemInfo request;
    request.m_nItemSID = ToText(itemSid);
    request.m_nHeroSID = ToText(heroSid);
    request.m_nType = ToText(static_cast<int>(mode));
    Send(&Server::EquipItem, request, [onDone = std::move(onDone)](const CEquipItemInfoResultData& reply) {
        SessionData& session = SessionData::Instance();
        // Both items are stored before the totals and the list of best items are worked out, since
        // those depend on who wears what.
        session.SetItemData(reply.UNEQUIP_ITEM);
        session.SetItemData(reply.EQUIP_ITEM);
        session.CalcAllCP();
        session.MakeBestItemList();
        AudioPlayer::Instance().Equip();
        Invoke(onDone);
    });
}

void LockStateInfo(Items items, bool lock, Action onDone) {
    // Drops the items already in the wanted state. The list is taken by value because it is
    // trimmed here, and the handler below marks this same trimmed list.
    std::erase_if(items, [&](const auto& item) { return ItemRules::IsLocked(*item) == lock; });
    CLockStateInfo request;
    request.m_strTargetList = JoinSerials(items);
    request.m_nType = lock ? kLockItems : kUnlockItems;
    Send(&Server::LockState, request, [items, lock, onDone = std::move(onDone)] {
        for (const auto& item : items) item->im_favorite = lock ? "1" : "0";
        Invoke(onDone);
    });
}

void DiassembleItemInfo(const Items& items, Action onDone, Action onClosed) {
    CDiassembleItemInfo request;
    request.m_strItemList = JoinSerials(items);
    Send(&Server::DiassembleItem, request,
         [items, onDone = std::move(onDone), onClosed = std::move(onClosed)](
             const CDiassembleItemInfoResultData& reply) { ApplyDisassembly(items, reply, onDone, onClosed); });
}

void ApplyDisassembly(const Items& items, const CDiassembleItemInfoResultData& reply, const Action& onDone,
                      Action onClosed) {
    SessionData& session = SessionData::Instance();
    RecordList<CConsumableItemData> stones;
    if (reply.ITEM_RESULT) stones = reply.ITEM_RESULT->ConsumableRet;
    MainScene::Instance().m_DiassmbleItemProgressWindow->ShowDiassmbleProgressWindow(stones, std::move(onClosed));

    session.UpdateItem(reply.ITEM_RESULT);
    // The items leave the store before the best items are listed again, so that none of those just
    // taken apart can be picked.
    for (const auto& item : items) session.ITEM_OBEJCT_INFO.erase(item->im_sid_i());
    session.SetQuestInfo(reply.QUEST_INFO);
    session.MakeBestItemList();
    Invoke(onDone);
}

bool RefuseDisassembly(const Items& items) {
    for (const auto& item : items) {
        if (const char* objection = ItemRules::DisassemblyObjection(*item)) {
            MainScene::Instance().ShowMessageBox(GetString(objection));
            // Stops at the first objection, so the player sees one message even if several items
            // are refused.
            return true;
        }
    }
    return false;
}

}  // namespace ItemActions

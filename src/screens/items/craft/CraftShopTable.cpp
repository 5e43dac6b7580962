/*
 * Drives one work table of the craft shop. SetTableID copies the table's state from the session,
 * sets up the slots and, if work is running, starts a clock that counts down to its end. When time
 * is up, the clock reports completion to the server, possibly after a short wait, and the reply
 * refreshes the table. Slot clicks collect a result, put a material on the table or send it to be
 * made, and the parent window carries the requests.
 */
#include "screens/items/craft/CraftShopTable.h"

#include "data/TimeManager.h"
#include "data/rules/CraftRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/items/craft/CraftShopConsumablePopupWindow.h"
#include "screens/items/craft/CraftShopWindow.h"
#include "screens/items/craft/ItemSlot_WorkTable.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/widgets/MovingSprite.h"

REGISTER_COMPONENT(CraftShopTable);

namespace {

// The table id is added to this, so table 2 notifies under 20002 and tables do not share a number.
constexpr int kNotificationBase = 20000;
// After this many failures in a row the clock stops asking. One applied completion sets the count
// back to 0.
constexpr int kCompletionTries = 3;
/// Time for the server's clock to catch up.
constexpr int kCompletionDelay = 2;
/// Longer than that delay, so that the overlay blocks input without ever showing.
constexpr float kUnseenOverlayDelay = 10;

// The interval doubles as a state: two values mark Ready and Result, and whatever is left counts
// as work in progress.
eWorkTableSlotStatus StatusOf(int interval) {
    if (interval == CraftRules::kReady) return eWorkTableSlotStatus::Ready;
    return interval == CraftRules::kResult ? eWorkTableSlotStatus::Result : eWorkTableSlotStatus::Process;
}

std::string HintOf(eWorkTableSlotStatus status, int tableId) {
    if (status == eWorkTableSlotStatus::Result) return GetString("LABEL_CRAFTSHOP_COLLECT");
    if (status == eWorkTableSlotStatus::Process) return GetString("LABEL_CRAFTSHOP_WORKING");
    return GetString("LABEL_CRAFTSHOP_TAKES", Util::ToHourFormat(CraftRules::WorkSeconds(tableId)));
}

}  // namespace

void CraftShopTable::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_ItemList, m_StatusBar, m_Progress, m_TimeArea, m_TimeLabel, m_HintLabel);
}

void CraftShopTable::OnDisable() {
    // Releases the input if the table is disabled during the wait. The scene is checked first, as
    // it may already be gone.
    if (m_bHoldingInput && MainScene::Exists()) SetHoldingInput(false);
}

void CraftShopTable::SetTableID(int id, CraftShopWindow& parent) {
    const auto& shop = SessionData::Instance().CRAFT_SHOP_INFO;
    if (!shop) return;
    const CraftRules::Table table = CraftRules::TableOf(*shop, id);
    m_nTableID = id;
    m_hParent = parent;
    m_nStartDate = Util::ToLong(table.start, 0);
    m_nInterval = Util::ToInt(table.interval, -1);

    const eWorkTableSlotStatus status = StatusOf(m_nInterval);
    for (int index = 0; index < CraftRules::kSlots; ++index) {
        ItemSlot_WorkTable& slot = *m_ItemList.at(index);
        slot.SetItemCode(Util::ToInt(*table.slots[index], -1), [this, &slot] { OnOpenSlot(slot); }, index + 1);
        slot.SetMode(status);
    }
    m_StatusBar->SetActive(status == eWorkTableSlotStatus::Process);
    m_HintLabel->SetText(HintOf(status, id));
    m_TimeArea->SetActive(false);

    // Stops the previous clock first, so that repeated refreshes do not leave several running for
    // one table.
    StopRoutine(&CraftShopTable::UpdateTimeProcess);
    if (m_nInterval < CraftRules::kShortestWork) return;
    if (IsActiveInScene()) StartRoutine(&CraftShopTable::UpdateTimeProcess);
    // Scheduled even if the table is not active in the scene and has no clock running.
    CraftShopWindow::NotifyAfter(kNotificationBase + id, GetRestTime());
}

// Start 1000 and interval 600 at time 1500 leave 100. The result turns negative once the end has
// passed, and UpdateTimeProcess uses that to see how late it is.
int64_t CraftShopTable::GetRestTime() const {
    return m_nStartDate + m_nInterval - TimeManager::GetCurrentTimestamp();
}

Routine CraftShopTable::UpdateTimeProcess() {
    m_TimeArea->SetActive(true);
    // The body runs at least once, so a table that is already overdue shows the waiting text and
    // lets one tick pass before it completes.
    do {
        const int64_t rest = GetRestTime();
        m_TimeLabel->SetText(rest > 0 ? Util::ToTimeFormat(rest, "AUTO") : GetString("LABEL_CRAFTSHOP_WAIT"));
        // With 150 left of 600 the bar stands at 0.75.
        m_Progress->SetFillAmount(1 - static_cast<float>(rest) / static_cast<float>(m_nInterval));
        co_await Seconds(kTick);
    } while (GetRestTime() > 0);

    m_TimeLabel->SetText(GetString("LABEL_CRAFTSHOP_WAIT"));
    // Does nothing while a completion is waiting or unanswered, since a refresh can start a new
    // clock in the meantime.
    if (m_bHoldingInput || m_bCompletionSent || m_nFailedCompletions >= kCompletionTries) co_return;
    // Waits after a failure, or if the end is at most kCompletionDelay in the past: a rest of -1
    // waits, while -5 is sent at once on the first try.
    const bool delay = m_nFailedCompletions > 0 || GetRestTime() >= -kCompletionDelay;
    StartRoutine(&CraftShopTable::DelayedCompleteProcess, delay);
}

Routine CraftShopTable::DelayedCompleteProcess(bool delay) {
    if (delay) {
        SetHoldingInput(true);
        co_await Seconds(kCompletionDelay);
        SetHoldingInput(false);
    }
    // Set before sending, so that a clock restarted before the reply does not send a second
    // completion.
    m_bCompletionSent = true;
    m_hParent->CraftShopInfo("COMPLETE", m_nTableID, 0, [this](bool applied) {
        m_bCompletionSent = false;
        // Updated before Refresh, so that a clock started by it already sees the new count.
        m_nFailedCompletions = applied ? 0 : m_nFailedCompletions + 1;
        m_hParent->Refresh(m_nTableID);
    });
}

void CraftShopTable::SetHoldingInput(bool holding) {
    m_bHoldingInput = holding;
    MainScene::Instance().ShowLoading(holding, kUnseenOverlayDelay);
}

void CraftShopTable::OnOpenSlot(ItemSlot_WorkTable& slot) {
    // A slot stays locked while its request is under way, which keeps a second click from sending
    // another.
    if (slot.IsLock()) return;
    if (m_nInterval == CraftRules::kResult) return Collect(slot);
    m_hParent->m_CraftShopPopup->ShowCraftShopConsumablePopupWindow(
        slot.GetItemCode(), [this, &slot](const CraftShopConsumablePopupWindow& popup) {
            if (popup.m_eResult == eCraftShopConsumablePopupResult::Use) SendForSlot("USE", slot);
            if (popup.m_eResult == eCraftShopConsumablePopupResult::Make) SendToMakeArea(slot);
        });
}

void CraftShopTable::Collect(ItemSlot_WorkTable& slot) {
    // The result area works as the guard: it is hidden before the request goes out, so clicking
    // again collects nothing.
    if (!slot.m_ItemArea_Get->IsActiveSelf()) return;
    slot.m_ItemArea_Get->SetActive(false);
    CraftShopWindow::FlyToBag(slot.GetNode(), slot.IconName());
    SendForSlot("GET", slot);
}

void CraftShopTable::SendToMakeArea(const ItemSlot_WorkTable& slot) {
    // Only one item can be in the making at a time, so this is checked before the sprite takes
    // off.
    if (CraftRules::IsMaking(*SessionData::Instance().CRAFT_SHOP_INFO)) {
        MainScene::Instance().ShowMessageBox("#MSG_CRAFT_MAKE_ALR");
        return;
    }
    m_bMovingObject = true;
    // The material is copied at take-off, so a change to the slot during the flight does not alter
    // what gets made. Making starts only on arrival.
    const auto onArrive = [this, material = slot.GetItemCode()] {
        m_bMovingObject = false;
        m_hParent->StartMakeItem(material);
    };
    MovingSprite::Fly(slot.GetNode(), *m_hParent->m_MakeEmptyArea, slot.IconName(), WhileAlive(onArrive));
    AudioPlayer::Instance().GetItem();
}

void CraftShopTable::SendForSlot(const char* mode, ItemSlot_WorkTable& slot) {
    slot.SetLock(true);
    m_hParent->CraftShopInfo(mode, m_nTableID, slot.GetSlotID(), [this, &slot](bool) {
        // Unlocks whatever the outcome, since the reply's flag is ignored, and then refreshes all
        // tables and not just this one.
        slot.SetLock(false);
        m_hParent->Refresh(CraftShopWindow::kAllTables);
    });
}

/*
 * Builds the grid from the session's consumable stacks: the tab, the code filter and the exception
 * list decide what enters m_ListData, which is then sorted and handed to the cells by index.
 * Selection marks live in the shared stacks, so the cells, the count and the sale read one flag. A
 * sale collects the marked stacks that are listed, asks for confirmation, sends their serials, and
 * rebuilds the list once the reply has updated the session.
 */
#include "screens/items/consumables/ConsumableList.h"

#include <fmt/ranges.h>

#include "data/SessionData.h"
#include "data/rules/ConsumableRules.h"
#include "engine/core/Log.h"
#include "engine/layout/Binder.h"
#include "protocol/Send.h"
#include "protocol/requests/ItemRequests.h"
#include "screens/heroes/widgets/HeroTabButton.h"
#include "screens/items/consumables/ConsumableListItem.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(ConsumableList);

void ConsumableList::Bind(Binder& layout) {
    SelectableList::Bind(layout);
    BIND_FIELDS(layout, m_TabButton_All, m_TabButton_Exchange, m_TabButton_Use, m_EmptyItemMessage);
    BIND_ACTIONS(layout, OnFilterAll, OnFilterExchange, OnFilterUse, OnSellItem);
}

// The exceptions are stored before OnFilterAll, because that builds the list at once and reads
// them.
void ConsumableList::Init(Action onPick, eConsumableListMode mode, Stacks except) {
    OnSelectItem = std::move(onPick);
    m_hMode = mode;
    m_hExceptItemList = std::move(except);
    OnReleaseSelectMode();
    OnFilterAll();
}

void ConsumableList::ShowTab(eConsumableType tab) {
    m_hItemEquipType = tab;
    Refresh(true);
    m_TabButton_All->EnableButton(tab == eConsumableType::None);
    m_TabButton_Exchange->EnableButton(tab == eConsumableType::Special);
    m_TabButton_Use->EnableButton(tab == eConsumableType::Normal);
    UpdateAlertLabel();
}

void ConsumableList::Refresh(bool resetScroll) {
    SetListData(m_hItemEquipType, m_nItemFilter);
    if (resetScroll) ResetScroll();
}

// Stores both arguments first, since Admits reads the members. The list is rebuilt from the
// session each time, so stacks added or removed there show up only after a call to this.
void ConsumableList::SetListData(eConsumableType tab, int filter) {
    m_hItemEquipType = tab;
    m_nItemFilter = filter;
    m_ListData.clear();
    for (const auto& [code, stack] : SessionData::Instance().ITEM_CONSUMABLE_INFO) {
        if (Admits(*stack)) m_ListData.push_back(stack);
    }
    SessionData::SortItem(m_ListData, m_hItemSortType);

    ShowCounters();
    m_EmptyItemMessage->SetActive(m_ListData.empty());
    StopMoving();
    ShowCells<ConsumableListItem>("UI/ConsumableObject", Count(m_ListData),
                                  [this](ConsumableListItem& cell, int index) { SetItemData(cell, index); });
}

// A stack must pass all three tests. With the Special tab and filter 0, a Normal stack fails the
// first test and the second is skipped. Exceptions match by code, so a single entry hides every
// stack that shares its code.
bool ConsumableList::Admits(const CConsumableItemData& stack) const {
    if (m_hItemEquipType != eConsumableType::None && stack.ITEM_TYPE() != m_hItemEquipType) return false;
    if (m_nItemFilter != 0 && stack.im_code_i() != m_nItemFilter) return false;
    return std::ranges::none_of(m_hExceptItemList, [&](const auto& other) { return other->im_code == stack.im_code; });
}

// Keys and tickets are listed under the exchange tab, but counted under the other.
void ConsumableList::ShowCounters() {
    const auto& stacks = SessionData::Instance().ITEM_CONSUMABLE_INFO;
    // Counts run over the whole inventory, whatever the tab or filter. The use counter is the
    // remainder, so 10 stacks with 3 exchangers show 10, 3 and 7.
    const auto exchangers =
        std::ranges::count_if(stacks, [](const auto& entry) { return entry.second->IsExchanger(); });
    m_TabButton_All->SetCounter(ToText(Count(stacks)));
    m_TabButton_Exchange->SetCounter(ToText(exchangers));
    m_TabButton_Use->SetCounter(ToText(Count(stacks) - exchangers));
}

void ConsumableList::SetItemData(ConsumableListItem& cell, int index) {
    cell.SetItem(m_ListData[index]);
    Watch(cell, m_hMode != eConsumableListMode::Select, [this, &cell] {
        // The stack is read from the cell when it is picked, so a cell that has since been given
        // another stack yields the current one. It is stored before the callback runs, because the
        // callback looks it up through GetCurrentItemData.
        m_CurrentItemData = cell.GetItemData();
        Invoke(OnSelectItem);
    });
}

int ConsumableList::CountMarked() const {
    return static_cast<int>(std::ranges::count_if(m_ListData, [](const auto& stack) { return stack->m_bSelect; }));
}

// Clears marks across the session and not just in m_ListData, so stacks hidden by a tab or filter
// lose theirs too, although CountMarked counts only the listed ones.
void ConsumableList::UnmarkAll() {
    for (const auto& [code, stack] : SessionData::Instance().ITEM_CONSUMABLE_INFO) stack->m_bSelect = false;
}

void ConsumableList::OnSellItem() {
    std::vector<int64_t> serials;
    int64_t total = 0;
    for (const auto& stack : m_ListData) {
        if (!stack->m_bSelect) continue;
        serials.push_back(stack->im_sid_i());
        if (const auto row = SessionData::Instance().GetConsumableItemCode(stack->im_code_i())) {
            total += ConsumableRules::SalePrice(*row, stack->im_cnt_i());
        } else {
            Log::Error("Item is NULL - {}", stack->im_code);
        }
    }
    // The serials are captured by value, so the sale covers what was marked when the question was
    // asked.
    MainScene::Instance().ShowMessageBox(GetString("MSG_SELL_ITEM_CONFIRM", Util::ToNumber(total)),
                                         eMessageBoxType::OKCANCEL_CHK_CONFIRM, "",
                                         IfOK(WhileAlive([this, serials] { SellItemInfo(serials); })));
}

void ConsumableList::SellItemInfo(const std::vector<int64_t>& serials) {
    CSellItemsInfo request;
    // Serials 12 and 15 are sent as the single text "12,15".
    request.m_strItemList = fmt::format("{}", fmt::join(serials, ","));
    Send(&Server::SellItems, request, [this](const CSellItemsInfoResultData& reply) {
        // The session has to be updated before SetListData, which reads the stacks from it.
        SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
        OnReleaseSelectMode();
        // Passing 0 drops any code filter while the current tab stays.
        SetListData(m_hItemEquipType, 0);
    }).While(*this);
}

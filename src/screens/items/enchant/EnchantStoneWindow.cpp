/*
 * Changes the stone in a filled enchant slot, or the jewel set in it, and pages through the item's
 * filled slots. ShowEnchantStoneWindow copies the chosen slot into the window's own m_EnchantSlot,
 * and the requests take their item and slot from there. A successful reply is written into the
 * enchant data shared with the item window; ShowChange then redraws this window and calls the
 * opener's action. The stone tab and the jewel tab share the slot but have separate prices.
 */
#include "screens/items/enchant/EnchantStoneWindow.h"

#include "data/SessionData.h"
#include "data/rules/EventRules.h"
#include "data/rules/ItemRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/ItemRequests.h"
#include "screens/heroes/widgets/StarArea.h"
#include "screens/items/detail/ItemInfoWindow.h"
#include "screens/items/enchant/EnchantSlot.h"
#include "screens/items/enchant/SelectJewelStoneWindow.h"
#include "screens/items/enchant/StoneStock.h"
#include "shell/AudioPlayer.h"
#include "shell/MainScene.h"
#include "shell/help/HelpWindow.h"
#include "shell/widgets/SimpleTabButton.h"

REGISTER_COMPONENT(EnchantStoneWindow);

namespace {

constexpr Color kCurrentMarker = Color::FromBytes(110, 200, 200);
// Both are sent in m_nAdvenced, the field in which the item window sends "0" or "1" when it fills
// a slot.
constexpr const char* kRerollForStones = "3";
constexpr const char* kRerollForCash = "4";

/// During an event the usual price follows, struck through.
std::string CashText(int cash, const char* event) {
    // A price of 100 with no discount reads "x100"; discounted to 80, it reads 80 followed by a
    // struck-out 100.
    const int price = EventRules::Discounted(cash, SessionData::Instance().GetEventRatio(event));
    return price == cash ? "x" + ToText(cash) : fmt::format("{} [sup][ff0000][s]{}[-][-]", price, cash);
}

}  // namespace

void EnchantStoneWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_EnchantSlot, m_EnchantButton, m_JewelButton, m_PageLabel, m_SlotMarkerList, m_EnchantArea,
                m_CashPrice, m_StonePrice, m_StoneCountLabel, m_JewelryArea, m_SingleJewelSprite, m_JewelStar,
                m_SingleRatioLabel, m_RatioLabel, m_StatLabel, m_EnchantStoneNameLabel, m_EnchantStoneSprite,
                m_ButtonJewelStone, m_JewelCountPriceLabel, m_JewelCashPriceLabel, m_PageButtons);
    BIND_ACTIONS(layout, OnShowEnchantArea, OnShowJewelryArea, OnEnchantStone, OnEnchantMoonstone,
                 OnEnchantJewelItem_Item, OnEnchantJewelItem_Cash, OnSelectJewelStone, OnShowJewelHelp, OnPrevPage,
                 OnNextPage);
}

void EnchantStoneWindow::ShowEnchantStoneWindow(const EnchantSlot& slot, Action onChange, bool firstShow) {
    m_hDelegate = std::move(onChange);
    // The default jewel is chosen while no code is set, so a later choice lasts from one slot to
    // the next. It has to come before UpdateData, which works out the jewel's price from this
    // code.
    if (m_nCurrentEnchantStoneCode < 1) {
        m_nCurrentEnchantStoneCode = StoneStock::FindLastRestEnchantStoneCode(ItemCodeRules::kJewelBase);
    }
    UpdateData(slot);
    m_nPage = slot.GetSlot();
    SetMarker();
    // With no other page the arrows would turn back to this one, and show nothing new. A slot shown past the first
    // empty one turns to those before it.
    const int pages = PageCount();
    for (const Ref<Node>& button : m_PageButtons) button->SetActive(pages > 1 || (pages == 1 && m_nPage != 0));
    // Turning a page stops here, which keeps the open tab as it is.
    if (!firstShow) return;
    ShowWindow();
    OnShowEnchantArea();
}

void EnchantStoneWindow::ShowTab(bool enchantTab) {
    m_EnchantArea->SetActive(enchantTab);
    m_JewelryArea->SetActive(!enchantTab);
    m_EnchantButton->SetEnable(enchantTab);
    m_JewelButton->SetEnable(!enchantTab);
}

void EnchantStoneWindow::SetMarker() {
    m_PageLabel->SetText(ToText(m_nPage + 1));
    for (int index = 0; index < Count(m_SlotMarkerList); ++index) {
        m_SlotMarkerList[index]->SetColor(index == m_nPage ? kCurrentMarker : Color::Gray);
    }
}

// Counts the filled slots up to the first empty one, so with slots 0, 1 and 3 filled the result is
// 2. It reads the item window's slots, which must therefore be drawn for the same item.
int EnchantStoneWindow::PageCount() {
    const auto& slots = MainScene::Instance().m_ItemInfoWindow->m_EnchantSlotList;
    int filled = 0;
    while (filled < Count(slots) && !slots[filled]->IsEmpty()) ++filled;
    return filled;
}

void EnchantStoneWindow::GotoPage(int page) {
    const auto& slots = MainScene::Instance().m_ItemInfoWindow->m_EnchantSlotList;
    const int filled = PageCount();
    // With no filled slot there is no page to turn to, and the wrap below would give index -1.
    if (filled == 0) return;
    if (page < 0) page = filled - 1;
    // Paging wraps at both ends: with 3 filled slots, page -1 becomes 2 and page 3 becomes 0.
    ShowEnchantStoneWindow(*slots[page < filled ? page : 0], m_hDelegate, false);
}

void EnchantStoneWindow::UpdateData(const EnchantSlot& slot) {
    // A copy: `slot` may be the very slot that is set here.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const Shared<CEnchantData> enchants = slot.GetEnchantData();
    m_EnchantSlot->SetEnchantData(slot.GetSlot(), enchants);
    ShowJewel();
    ShowPrices(*SessionData::Instance().GetItemData(Util::ToLong(enchants->im_sid, 0)));
}

void EnchantStoneWindow::ShowJewel() {
    const Enchantment& contents = m_EnchantSlot->Contents();
    m_JewelStar->SetStar(contents.grade, SessionData::GetEnchantJewel(contents.jewelType));
    // A type below 1 means that no jewel is set, and the bare base is drawn instead.
    m_SingleJewelSprite->SetSprite(contents.jewelType < 1 ? "EnchantBaseStone" : "Items_" + ToText(contents.jewelType));

    // The jewel's value is in tenths of a percent and counts once for each star. A value of 25 at
    // grade 4 gives 2.5% x4, so +10%.
    const float perStar = Util::RoundOne(static_cast<float>(contents.jewelValue) / 10);
    const float total = Util::RoundOne(perStar * static_cast<float>(contents.grade));
    m_RatioLabel->SetText(Util::Format("+{0}%", total));
    m_SingleRatioLabel->SetText(Util::Format("({0}% x{1})", perStar, contents.grade));
    // Takes the text that SetEnchantData has just written, so the slot must be set before this
    // runs.
    m_StatLabel->SetText(m_EnchantSlot->m_StatName->GetText());
}

// Each action can be paid for in goods or cash. The price of changing the stone depends on the
// item alone, that of a jewel also on the chosen jewel code.
void EnchantStoneWindow::ShowPrices(const CItemData& item) {
    const ItemRules::Choice reroll = ItemRules::RerollPrice(item);
    m_StonePrice->SetText("x" + ToText(reroll.goods.count));
    m_CashPrice->SetText(CashText(reroll.cash, ItemRules::kRerollEvent));
    m_StoneCountLabel->SetText(Util::ToNumber(SessionData::Instance().PLAYER_INFO->STONE()));

    const ItemRules::Choice jewel = ItemRules::JewelPrice(item, m_nCurrentEnchantStoneCode);
    StoneStock::Show(m_nCurrentEnchantStoneCode, *m_EnchantStoneSprite, *m_EnchantStoneNameLabel);
    // Reuses the sprite that Show has just set, so the order of these two lines matters.
    m_ButtonJewelStone->SetSprite(m_EnchantStoneSprite->SpriteName());
    m_JewelCountPriceLabel->SetText("x" + ToText(jewel.goods.count));
    m_JewelCashPriceLabel->SetText(CashText(jewel.cash, ItemRules::kJewelEvent));
}

void EnchantStoneWindow::EnchantItemInfo(eChangeEnchantType payment) {
    const Shared<CEnchantData> enchants = m_EnchantSlot->GetEnchantData();
    CEnchantItemInfo request;
    request.m_nAdvenced = payment == eChangeEnchantType::GodStone ? kRerollForStones : kRerollForCash;
    request.m_nItemSID = enchants->im_sid;
    // This field carries the slot's index here and not a stone's code. It counts from 0, unlike
    // the slot number in the jewel request: the third slot is "2" here and "3" there.
    request.m_nStoneCode = ToText(m_EnchantSlot->GetSlot());
    // The reply is written to the data captured at sending, so it reaches the right item even if
    // the window has moved to another slot by then.
    Send(&Server::EnchantItem, request, [this, enchants](const CEnchantItemInfoResultData& reply) {
        if (reply.ENCHANT_RESULT) enchants->SetEnchantData(*reply.ENCHANT_RESULT);
        SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
        SessionData::Instance().SetQuestInfo(reply.QUEST_INFO);
        AudioPlayer::Instance().LevelUpHero();
        ShowChange(m_EnchantSlot->GetNode());
    });
}

void EnchantStoneWindow::EnchantJewelItemInfo(const char* mode) {
    const Shared<CEnchantData> enchants = m_EnchantSlot->GetEnchantData();
    const int slotNumber = m_EnchantSlot->GetSlot() + 1;
    CEnchantJewelItemInfo request;
    request.m_nItemSID = enchants->im_sid;
    request.m_nSlotID = ToText(slotNumber);
    request.m_nStoneCode = ToText(m_nCurrentEnchantStoneCode);
    request.m_strMode = mode;
    Send(&Server::EnchantJewelItem, request,
         [this, enchants, slotNumber](const CEnchantJewelItemInfoResultData& reply) {
             enchants->SetEnchantData_Jewel(slotNumber, reply.ec_slot_jewel_type, reply.ec_slot_jewel_value);
             SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
             ShowChange(m_SingleJewelSprite->GetNode());
         });
}

// Expects the new data to be stored already, since UpdateData reads it back through the slot. The
// opener's action comes last, when this window is up to date.
void EnchantStoneWindow::ShowChange(Node& place) {
    UpdateData(*m_EnchantSlot);
    Util::CreatePrefab("Effect/EnchantEffect_Slot", place);
    Invoke(m_hDelegate);
}

void EnchantStoneWindow::OnSelectJewelStone() {
    HideWindow();
    MainScene::Instance().m_SelectJewelStoneWindow->ShowSelectJewelStoneWindow(
        m_nCurrentEnchantStoneCode, [this](int jewelCode) {
            // A code of zero or less keeps the present jewel; the window is redrawn and shown
            // again either way.
            if (jewelCode > 0) m_nCurrentEnchantStoneCode = jewelCode;
            UpdateData(*m_EnchantSlot);
            ShowWindow();
        });
}

void EnchantStoneWindow::OnShowJewelHelp() {
    HideWindow();
    const Ref<HelpWindow> help = MainScene::Instance().m_HelpWindow.Get();
    help->ShowHelpWindowWithID("LABEL_JEWEL_ENCHANT", "LABEL_JEWEL_INFO");
    help->SetCloseEventHandler([this, help] {
        // The handler removes itself on the first close. Otherwise, closing the help after opening
        // it from elsewhere would bring this window back.
        help->SetCloseEventHandler({});
        ShowWindow();
    });
}

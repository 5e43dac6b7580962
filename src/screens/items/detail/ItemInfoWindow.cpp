/*
 * Shows one piece of equipment on a page and redraws it whenever the item changes. SetItem fetches
 * the record from the session and keeps it shared, and UpdateItem recalculates it and then
 * refreshes the sections one by one. Changes reach the page through ShowUpgrade, which ends in
 * UpdateItem. For a worn item the window also keeps a list of what its wearer has on, so that the
 * player can page through it.
 */
#include "screens/items/detail/ItemInfoWindow.h"

#include "data/TimeManager.h"
#include "data/enums/eInquiryType.h"
#include "data/rules/ItemRules.h"
#include "data/tables/rows/ItemCode.h"
#include "engine/core/Log.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/ItemRequests.h"
#include "screens/economy/village/GoldMineWindow.h"
#include "screens/heroes/widgets/PotenProgress.h"
#include "screens/heroes/widgets/StarGradeProgress.h"
#include "screens/items/enchant/EnchantSlot.h"
#include "screens/items/widgets/ItemColors.h"
#include "screens/items/widgets/ItemIcon.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/widgets/ScrollList.h"

REGISTER_COMPONENT(ItemInfoWindow);

namespace {

constexpr int kFirstShiningRarity = 5;

// Ties a text id to a member of CombatStats, so that one loop can both name and read each stat.
struct Stat {
    const char* nameId;
    float CombatStats::* value;
};

constexpr Stat kAttack{"ABILITY_ATTACK", &CombatStats::fAttackNormal};
constexpr Stat kSkillAttack{"ABILITY_ATTACK_SKILL", &CombatStats::fAttackSkill};
constexpr Stat kMagicAttack{"ABILITY_ATTACK_MAGIC", &CombatStats::fAttackMagic};
constexpr Stat kDefence{"ABILITY_DEFENCE", &CombatStats::fDefenceNormal};
constexpr Stat kSkillDefence{"ABILITY_DEFENCE_SKILL", &CombatStats::fDefenceSkill};
constexpr Stat kMagicDefence{"ABILITY_DEFENCE_MAGIC", &CombatStats::fDefenceMagic};
constexpr Stat kCritical{"ABILITY_CRITICAL", &CombatStats::fCritical};
constexpr Stat kEnergy{"ABILITY_ENERGY", &CombatStats::fEnergy};
constexpr Stat kSpeed{"ABILITY_SPEED", &CombatStats::fSpeed};

// Nine stats can be animated, but the list below leaves out energy and puts speed before critical.
// Its eight entries must match the sizes of m_DetailLabel and m_DetailIcon, which are filled by
// the same index.
constexpr std::array kAnimatedStats = {kAttack,       kSkillAttack, kMagicAttack, kDefence, kSkillDefence,
                                       kMagicDefence, kCritical,    kEnergy,      kSpeed};
constexpr std::array kListedStats = {kAttack,       kSkillAttack,  kMagicAttack, kDefence,
                                     kSkillDefence, kMagicDefence, kSpeed,       kCritical};

}  // namespace

void ItemInfoWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_Scroller, m_ItemNameLabel, m_ItemLevelLabel, m_Icon, m_SREffect, m_StarGradeProgress,
                m_ItemNavigator, m_ItemNavigateButtons, m_StatLabel, m_StatValue, m_StatIcon, m_StatOptionLabel,
                m_StatOptionExtraLabel, m_PotenArea, m_HiddenPotenArea, m_DetailLabel, m_DetailIcon, m_HistoryLabel);
    BIND_ACTIONS(layout, OnNextItem, OnPrevItem, OnInquiryItem);
    BindLevels(layout);
    BindEnchant(layout);
    BindEvolution(layout);
    BindOwner(layout);
}

// The worn list is built after SetItem because it starts from the record stored there. An unknown
// serial ends the call before the list and the gold mine callback are touched.
void ItemInfoWindow::ShowItemInfoWindow(int64_t itemSid, Action onClose) {
    if (onClose) m_CloseDelegate = std::move(onClose);
    if (!SetItem(itemSid, true)) return;
    MakeHeroItemList();
    GoldMineWindow::SetChangeDelegate(*this, [this] { UpdateItem(); });
}

bool ItemInfoWindow::SetItem(int64_t itemSid, bool resetScroll) {
    const Shared<CItemData> item = SessionData::Instance().GetItemData(itemSid);
    if (!item) {
        Log::Error("Item not found!!");
        return false;
    }
    m_nItemSID = itemSid;
    m_ItemData = item;
    m_bSetDefaultStone = false;
    UpdateItem();
    ShowWindow();
    // Paging between worn items passes false, so the player stays at the same section of the page.
    if (resetScroll) m_Scroller->ResetScroll();
    ShowPotential();
    return true;
}

void ItemInfoWindow::OnCloseWindow() {
    HideWindow();
    Invoke(m_CloseDelegate);
}

// An item that nobody wears leaves the list empty, which makes paging do nothing; ShowHeader hides
// the navigator in that case.
void ItemInfoWindow::MakeHeroItemList() {
    m_HeroItemList.clear();
    m_nHeroItemNavigateIdx = 0;
    if (!ItemRules::IsWorn(*m_ItemData)) return;
    for (const auto& [serial, item] : SessionData::Instance().ITEM_OBEJCT_INFO) {
        if (item->hr_sid_i() != m_ItemData->hr_sid_i()) continue;
        // Taken before the push, so the count is the index this item is about to get: 2 if two
        // others are already listed.
        if (serial == m_nItemSID) m_nHeroItemNavigateIdx = Count(m_HeroItemList);
        m_HeroItemList.push_back(serial);
    }
    for (const Ref<Button>& button : m_ItemNavigateButtons) button->SetEnabled(Count(m_HeroItemList) > 1);
}

void ItemInfoWindow::SetCurrentNavigateItem(int index) {
    const int count = Count(m_HeroItemList);
    if (count == 0) return;
    // Wraps at both ends. With 4 items, next from index 3 gives (4 + 4) % 4 = 0, and previous from
    // 0 gives (-1 + 4) % 4 = 3. Adding the count is needed because % keeps the sign of a negative
    // number.
    m_nHeroItemNavigateIdx = (index + count) % count;
    SetItem(m_HeroItemList[m_nHeroItemNavigateIdx], false);
}

// CalcCP runs first, so that the comparison and the sections below work on the recalculated
// record. The potential display is not fully redrawn here: ShowHeader writes its number, and
// SetPoten is left to ShowPotential.
void ItemInfoWindow::UpdateItem() {
    m_ItemData->CalcCP(false, false);
    AnimateStatChanges();
    ShowHeader();
    ShowOptions();
    UpdateLevels();
    UpdateEnchant();
    UpdateEvolution();
    UpdateInsignia();
    UpdateOwner();
    SetHeroStatData();
}

// A worn item also has the session's figures recalculated before the redraw; for a loose one, the
// CalcCP in UpdateItem is enough.
void ItemInfoWindow::ShowUpgrade() {
    if (ItemRules::IsWorn(*m_ItemData)) SessionData::Instance().CalcAllCP();
    UpdateItem();
}

// The caller gets a plain reference that does not keep the row alive, so it relies on the tables
// holding on to it.
const ItemCode& ItemInfoWindow::Row() const {
    static const ItemCode kUnknown;
    const Shared<ItemCode> row = m_ItemData->GetItemCode();
    return row ? *row : kUnknown;
}

void ItemInfoWindow::AnimateStatChanges() {
    SessionData& session = SessionData::Instance();
    const CombatStats& stats = *m_ItemData;
    session.ResetStatAnimation();
    // Only a redraw of the same item is compared, as the gap between two different items is no
    // gain. An attack that went from 120 to 135 is announced as 15.
    if (m_nOldItemSID == m_nItemSID) {
        for (const auto& [nameId, value] : kAnimatedStats) {
            session.CreateStatAnimation(nameId, stats.*value - m_OldStats.*value);
        }
    }
    // A copy of the stats part alone. The record itself is changed in place, so a reference to it
    // would never show a difference.
    m_OldStats = stats;
    m_nOldItemSID = m_nItemSID;
}

void ItemInfoWindow::ShowHeader() {
    const CItemData& item = *m_ItemData;
    m_ItemNameLabel->SetText(SessionData::Instance().GetItemName(m_ItemData, false));
    m_ItemLevelLabel->SetText("Lv." + item.im_level.Str());
    m_Icon->SetItem(m_ItemData);
    m_SREffect->SetActive(item.im_rare_i() >= kFirstShiningRarity);
    m_StarGradeProgress->SetStar(item.im_enchant_i());
    m_ItemNavigator->SetActive(ItemRules::IsWorn(item));

    for (int index = 0; index < Count(m_StatLabel); ++index) {
        // Base stats are numbered from 1, while the labels are indexed from 0.
        const CStatInfo stat = CItemData::GetBaseStatName(item, index + 1);
        m_StatLabel[index]->SetText(stat.m_strStatName);
        m_StatValue[index]->SetText(Util::ToNumber(ToInt64(stat.m_nStatValue)));
        m_StatIcon[index]->SetSprite(SessionData::GetStatIcon(stat.m_nStatCode));
    }

    // Anything but 1, including an unreadable value, counts as revealed.
    const bool hidden = Util::ToInt(item.im_hidden_poten, 0) == 1;
    m_PotenArea->SetActive(!hidden);
    m_HiddenPotenArea->SetActive(hidden);
    m_PotenArea->m_PotenLabel->SetText(ToText(item.POTEN()));
}

void ItemInfoWindow::ShowOptions() {
    SessionData& session = SessionData::Instance();
    m_StatOptionLabel->SetText(session.GetItemSpecialOptionName(m_ItemData, 0));
    m_StatOptionExtraLabel->SetText(session.GetItemSpecialOptionName(m_ItemData, 1));
    // The text is set either way, but the label shows only if the extra option has a value above
    // 0.
    m_StatOptionExtraLabel->SetActive(Util::ToFloat(m_ItemData->im_option_value_extra, 0) > 0);
}

// Kept apart from UpdateItem, so that SetPoten runs when an item is opened or its potential
// revealed, and not on each redraw.
void ItemInfoWindow::ShowPotential() {
    m_PotenArea->SetPoten(m_ItemData->POTEN(), m_ItemData->im_rare_i());
}

void ItemInfoWindow::SetHeroStatData() {
    for (int line = 0; line < Count(kListedStats); ++line) {
        // Reads the stat through its member pointer; the same index picks the label and icon of
        // that line.
        const int64_t value = ToInt64((*m_ItemData).*kListedStats[line].value);
        m_DetailLabel[line]->SetText(GetString(kListedStats[line].nameId) + " : " + Util::ToNumber(value));
        m_DetailLabel[line]->SetColor(ItemColors::OfAmount(value));
        m_DetailIcon[line]->SetColor(ItemColors::OfAmount(value));
    }
    // The creation time is a Unix timestamp shown in local time; an unreadable one falls back to
    // 0, the start of 1970.
    const DateTime found = TimeManager::LocalDateTimeFromUnixTimestamp(Util::ToLong(m_ItemData->im_create, 0));
    m_HistoryLabel->SetText(
        GetString("LABEL_ITEM_HISTORY", found.Year, found.Month, found.Day, found.Hour, found.Minute));
}

// The answer comes after this call has returned, so ask must be a flag that lives as long as the
// window, such as one of its members. WhileAlive drops the answer if the window has gone by then.
void ItemInfoWindow::AskThen(bool& ask, const std::string& question, Action send) {
    if (!ask) return send();
    const auto onAnswer = [&ask, send = std::move(send)](eMessageBoxResultType answer) {
        // The flag is cleared only together with a yes; cancelling sends nothing and leaves the
        // question in place for next time.
        if (answer == eMessageBoxResultType::OK_DONTASK) ask = false;
        if (answer == eMessageBoxResultType::OK_DONTASK || answer == eMessageBoxResultType::OK) send();
    };
    MainScene::Instance().ShowMessageBox(question, eMessageBoxType::OKCANCEL_CHK_ASK, "", WhileAlive(onAnswer));
}

void ItemInfoWindow::OnInquiryItem() {
    const MessageBox_ItemOption price{static_cast<int>(eItemType::Cash), ItemRules::kInquiryPrice,
                                      "#MSG_TITLE_INQUIRY"};
    MainScene::Instance().ShowMessageBox("#MSG_CONFIRM_INQUIRY_ITEM", eMessageBoxType::OK_USE_ITEM,
                                         "#MSG_TITLE_INQUIRY", IfOK([this] { InquiryInfo(); }), price);
}

// Sends the inquiry for the item on the page and, once it is answered, reveals its potential.
void ItemInfoWindow::InquiryInfo() {
    CInquiryInfo request;
    request.m_nTargetSID = ToText(m_nItemSID);
    request.m_nType = ToText(eInquiryType::Item);
    Send(&Server::Inquiry, request, [this](const CInquiryInfoResultData& reply) {
        SessionData& session = SessionData::Instance();
        session.UpdateItem(reply.ITEM_RESULT);
        // Clears the mark on the item the reply names, after UpdateItem has stored the reply's
        // items, and before the redraw that reads the mark to choose between the two areas.
        if (const auto item = session.GetItemData(Util::ToLong(reply.SID, 0))) item->im_hidden_poten = "0";
        ShowUpgrade();
        // ShowUpgrade writes just the number, so the potential display has to be set separately.
        ShowPotential();
    });
}

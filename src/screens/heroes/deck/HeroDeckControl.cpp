/*
 * Keeps the list of heroes in a deck, draws it into the slot cells and writes it back to the
 * session's record. `SetDeckData` goes from record to row, `RefreshData` from list to record, and
 * a full refresh does both in turn. Drawing also settles the imbalance warning and whether the
 * automatic deck button is live. Before a battle the owner can call `IsReady` for hard faults and
 * `CheckDeckBalance` for the warning the player may wave through.
 */
#include "screens/heroes/deck/HeroDeckControl.h"

#include "data/rules/HeroRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "screens/heroes/SerialList.h"
#include "screens/heroes/deck/DeckRules.h"
#include "screens/heroes/widgets/HeroListItem.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/message/MessageBox.h"
#include "shell/widgets/EnabledTint.h"
#include "shell/widgets/TooltipLauncher.h"
#include "shell/widgets/UIButtonHelper.h"

REGISTER_COMPONENT(HeroDeckControl);

namespace {

constexpr int kFirstWarnedLevel = 30;
constexpr Color kBetterDeckColor = Color::FromRgb(0xC3F078);

SessionData& Session() {
    return SessionData::Instance();
}

}  // namespace

void HeroDeckControl::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_HeroList, m_CPValue, m_AutoDeckButton, m_AutoDeckBtnLabel);
    BIND_OPTIONAL(layout, m_WarningIcon);
}

void HeroDeckControl::Init(eGameType type, OnHero onSelect, OnHero onLongPress) {
    OnSelectHeroDelegate = std::move(onSelect);
    OnLongPressDelegate = std::move(onLongPress);
    // Clears any leader code, which is why `SetLeaderCode` has to follow this call.
    m_nLeaderCode = 0;
    m_hDeckType = type;
    for (const auto& cell : m_HeroList) cell->EnableLongPress();
    SetDeckData();
    // The record is written after `SetDeckData` has dropped benched heroes, so they leave the
    // session's deck too.
    RefreshData(false);
    CheckAutoDeckable();
}

void HeroDeckControl::SetLeaderPVPDeckMode(int leaderCode) {
    Heroes team;
    for (const auto& row : Session().GetLeaderSet(leaderCode)) {
        // These are throwaway heroes that carry only a code, made so that the team can be sorted
        // into slot order.
        team.push_back(MakeShared<CHeroData>());
        team.back()->hr_code = row->hr_code;
    }
    Session().SortHero(team, eHeroSort::POSITION_LEADERS);
    for (int slot = 0; slot < Count(m_HeroList); ++slot) {
        // Slots beyond the team's size get code 0.
        m_HeroList[slot]->SetDefaultHeroCode(HasIndex(team, slot) ? team[slot]->hr_code_i() : 0);
    }
}

void HeroDeckControl::SetDeckData() {
    m_HeroDataList = Session().GetHeroDeckList(m_hDeckType, eHeroSort::POSITION, false, true);
    RefreshControl();
}

void HeroDeckControl::RefreshData(bool fullRefresh) {
    // A hero may have been absorbed while the detail window was open.
    std::erase_if(m_HeroDataList, [](const auto& hero) { return !Session().GetHeroData(hero->hr_sid_i()); });

    const auto deck = Session().GetHeroDeck(m_hDeckType);
    // The leader's serial is passed as a copy, because the original sits in the very record being
    // rebuilt.
    deck->Create(m_hDeckType, Text(deck->hd_leader));
    m_nCurrentCP = 0;
    for (int slot = 0; slot < GetHeroCount(); ++slot) {
        // The record has `HeroLineup::kSize` places; a hero past them still counts towards the
        // power but is not written.
        if (slot < HeroLineup::kSize) *deck->Slots()[slot] = m_HeroDataList[slot]->hr_sid;
        m_nCurrentCP += ToInt64(m_HeroDataList[slot]->CalcCP(false, true));
    }
    Session().CalcHeroUseCount();
    m_CPValue->SetText("[i]" + Util::ToNumber(m_nCurrentCP) + "[-]");
    if (fullRefresh) SetDeckData();
}

// Order matters here: benched heroes go first, the cells are emptied and filled, and only then is
// the warning worked out, since it reads the power from the cells.
void HeroDeckControl::RefreshControl() {
    std::erase_if(m_HeroDataList, [this](const auto& hero) { return DeckRules::IsBenched(*hero, m_hDeckType); });
    EmptyRow();

    const bool fixedSlots = SessionData::IsLeaderPVPMode(m_hDeckType);
    for (int slot = 0; slot < Count(m_HeroList); ++slot) {
        HeroListItem& cell = *m_HeroList[slot];
        for (int index = 0; index < GetHeroCount(); ++index) {
            const Shared<CHeroData>& hero = m_HeroDataList[index];
            // In a leader's arena a hero goes to the cell that carries its code, wherever it
            // stands in the list. In other modes list position and slot are the same.
            if (fixedSlots ? hero->hr_code_i() == cell.GetDefaultHeroCode() : index == slot) ShowHero(cell, hero);
        }
    }
    if (m_WarningIcon) ShowWarning();
    // The text is empty unless `ShowWarning` has just left the icon active, so this must come
    // after it.
    WARNING_MESSAGE = GetWarningMessage();
    CheckAutoDeckable();
}

void HeroDeckControl::EmptyRow() {
    for (int slot = 0; slot < Count(m_HeroList); ++slot) {
        // An empty slot keeps its release handler, so a tap on it still reaches the owner, with an
        // empty hero.
        m_HeroList[slot]->SetHero(nullptr, {}, {}, [this](HeroListItem& cell) { OnHeroItem_Release(cell); });
        m_HeroList[slot]->SetEmpty(slot, !SessionData::IsPVPMode(m_hDeckType), m_hDeckType);
    }
}

void HeroDeckControl::ShowHero(HeroListItem& cell, const Shared<CHeroData>& hero) {
    const auto onLongPress = [this](HeroListItem& held) { OnHeroItem_LongPress(held); };
    const auto onRelease = [this](HeroListItem& tapped) { OnHeroItem_Release(tapped); };
    // Run for its effect on the hero, as the result is dropped; it comes before the cell takes the
    // hero.
    hero->CalcCP(false, true);
    cell.SetHero(hero, {}, onLongPress, onRelease);
    cell.SetLeaderMark(hero->hr_sid_i() == GetLeaderSID());
    if (SessionData::IsBossDungeonType(m_hDeckType)) cell.ShowHPSP();
}

// Cells of 5000, 2000 and 1000 at a ratio of 2 give top 5000 and others 3000. As 3000 is below
// 10000 the deck is lopsided, and the text gets 200, 5,000, 3,000 and 60 percent.
void HeroDeckControl::ShowWarning() {
    double sum = 0;
    double top = 0;
    for (const auto& cell : m_HeroList) {
        sum += cell->GetCP();
        top = std::max<double>(top, cell->GetCP());
    }
    const double others = sum - top;
    const float ratio = DeckRules::BalanceRatio(m_hDeckType);
    const int limit = DeckRules::SlotLimit(m_hDeckType);
    // Modes with fewer slots than a full deck are never called lopsided, only incomplete.
    const bool lopsided = others < top * ratio && limit >= HeroRules::kDeckSlots;
    const bool incomplete = GetHeroCount() < limit && !MainScene::Instance().IsTutorialStep();

    m_WarningIcon->SetActive((lopsided || incomplete) && Session().PLAYER_INFO->pl_level_i() >= kFirstWarnedLevel);
    // The text is set even while the icon is hidden, so read it through `GetWarningMessage`, which
    // checks the icon. An empty row has a top of 0, and the test avoids dividing by it.
    m_WarningIcon->m_strText = GetString("LABEL_DECK_WARNING", ToInt64(ratio * 100), Util::ToNumber(ToInt64(top)),
                                         Util::ToNumber(ToInt64(others)), top > 0 ? ToInt64(others * 100 / top) : 0);
}

std::string HeroDeckControl::GetWarningMessage() const {
    return m_WarningIcon && m_WarningIcon->IsActiveSelf() ? m_WarningIcon->m_strText : "";
}

void HeroDeckControl::AddItem(const Shared<CHeroData>& hero) {
    m_HeroDataList.push_back(hero);
    CheckAutoDeckable();
}

void HeroDeckControl::RemoveItem(const Shared<CHeroData>& hero) {
    const int64_t serial = hero->hr_sid_i();
    std::erase_if(m_HeroDataList, [&](const auto& member) { return member->hr_sid_i() == serial; });
    CheckAutoDeckable();
}

// The return value matters only for a simulation, which leaves the list alone; a real fill returns
// false. `CheckAutoDeckable` relies on this, or the refresh below would call itself without end.
bool HeroDeckControl::SetAutoDeckData(bool simulation) {
    Heroes picks = DeckRules::AutoDeck(m_hDeckType, m_nLeaderCode);
    if (simulation) {
        // Order does not count: picks A and B against a row of B and A give false, while A and C
        // give true.
        return std::ranges::any_of(picks,
                                   [&](const auto& pick) { return std::ranges::count(m_HeroDataList, pick) == 0; });
    }
    // In the order of the slots, so that the record is written as the row will show it.
    m_HeroDataList = std::move(picks);
    Session().SortHero(m_HeroDataList, eHeroSort::POSITION, GetLeaderSID());
    RefreshData(true);
    CheckAutoDeckable();
    return false;
}

// The automatic deck may be this deck already, and the button would then change nothing: it is greyed until it would.
// The tutorial points at it all the same, and it stays live for that.
void HeroDeckControl::CheckAutoDeckable() {
    const bool better = SetAutoDeckData(true);
    m_AutoDeckButton->SetEnable(better || MainScene::Instance().IsTutorialStep());
    m_AutoDeckBtnLabel->SetColor(better ? kBetterDeckColor : EnabledTint(false));
}

// Returns the id of the first fault found, or null when the deck may start.
const char* HeroDeckControl::FindFault() const {
    const auto holds = [this](Text CHeroData::* member, const Text& value) {
        return std::ranges::any_of(m_HeroDataList, [&](const auto& hero) { return (*hero).*member == value; });
    };
    if (m_HeroDataList.empty()) return "#MSG_NOT_EXIST_HERO";
    // The number of a leader's arena mode is compared with hero codes, so it doubles as the code
    // of the leader who must be present.
    if (SessionData::IsLeaderPVPMode(m_hDeckType) && !holds(&CHeroData::hr_code, ToText(m_hDeckType))) {
        return "#MSG_NOT_EXIST_LEADER";
    }
    for (const auto& hero : m_HeroDataList) {
        // A partner is named by serial: if one hero's `hr_second` is 7 and hero 7 is also in the
        // deck, the deck is refused.
        if (holds(&CHeroData::hr_sid, hero->hr_second)) return "#IDS_ERROR_DECK_SECOND";
    }
    return nullptr;
}

bool HeroDeckControl::IsReady() {
    const char* fault = FindFault();
    if (fault) MainScene::Instance().ShowMessageBox(fault);
    return !fault;
}

void HeroDeckControl::CheckDeckBalance(const OnResultMessageBox& handler, const Action& onDeclined) {
    using enum eMessageBoxResultType;
    const std::string warning = GetWarningMessage();
    // With no warning, or once asking is switched off, the handler runs at once, before this
    // method returns.
    if (warning.empty() || !Session().m_bAskBalance) return handler(OK);

    // Both callbacks are captured by copy, because the answer can arrive after the references
    // passed in are gone.
    const auto onAnswer = [handler, onDeclined](eMessageBoxResultType answer) {
        if (answer == OK_DONTASK) Session().m_bAskBalance = false;
        if (answer == OK_DONTASK || answer == OK) return handler(OK);
        Invoke(onDeclined);
    };
    MainScene::Instance()
        .ShowMessageBox("[B0440C]" + warning + "[-]", eMessageBoxType::OKCANCEL_CHK_ASK, "", onAnswer)
        .SetDefaultAsk();
}

void HeroDeckControl::ClearDamageMeter() {
    for (const auto& hero : m_HeroDataList) hero->GAMERESULT_DAMAGE = 0;
}

std::string HeroDeckControl::GetHeroSIDArray() const {
    return SerialList(m_HeroDataList);
}

int64_t HeroDeckControl::GetLeaderSID() const {
    // The fallback -1 stands for no readable leader.
    return Util::ToLong(Session().GetHeroDeck(m_hDeckType)->hd_leader, -1);
}

void HeroDeckControl::OnHeroItem_LongPress(HeroListItem& cell) {
    if (!OnLongPressDelegate) return;
    Invoke(OnLongPressDelegate, Shared<CHeroData>(cell.GetItemData()));
    // A mark left from the roster would otherwise stay on the slot.
    cell.ReleaseSelectMode();
}

void HeroDeckControl::OnHeroItem_Release(HeroListItem& cell) {
    // The release that ends a drag, or that arrives with `m_bClose` set, does not count as a tap.
    if (!cell.m_bClose && !cell.m_bDraging) Invoke(OnSelectHeroDelegate, Shared<CHeroData>(cell.GetItemData()));
}

/*
 * Runs a hero's detail page: opening it, filling it, turning to neighbouring heroes and handing
 * over to other windows and back. `UpdateCharacterInfo` is the centre; it sets the shared hero
 * fields and then redraws each area from them. The navigator list and `m_nNaviPos` decide what the
 * arrows show, so `SetHeroNavigatorList` belongs before `ShowCharacterInfoWindow`. `StepAside` and
 * `PickHero` both hide the page and bring it back through a callback.
 */
#include "screens/heroes/detail/CharacterInfoWindow.h"

#include <algorithm>
#include <utility>

#include "data/SessionData.h"
#include "engine/core/Log.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Button.h"
#include "screens/economy/village/GoldMineWindow.h"
#include "screens/heroes/roster/HeroList.h"
#include "screens/heroes/roster/ManageHeroWindow.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"

REGISTER_COMPONENT(CharacterInfoWindow);

namespace {

// Pairs each stat's name with its member, so that `CheckChangedStat` can compare all of them in
// one loop.
constexpr std::pair<const char*, CombatStats::Member> kFloatingStats[] = {
    {"ABILITY_ATTACK", &CombatStats::fAttackNormal},
    {"ABILITY_ATTACK_SKILL", &CombatStats::fAttackSkill},
    {"ABILITY_ATTACK_MAGIC", &CombatStats::fAttackMagic},
    {"ABILITY_DEFENCE", &CombatStats::fDefenceNormal},
    {"ABILITY_DEFENCE_SKILL", &CombatStats::fDefenceSkill},
    {"ABILITY_DEFENCE_MAGIC", &CombatStats::fDefenceMagic},
    {"ABILITY_CRITICAL", &CombatStats::fCritical},
    {"ABILITY_ENERGY", &CombatStats::fEnergy},
    {"ABILITY_SPEED", &CombatStats::fSpeed},
};

}  // namespace

void CharacterInfoWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_Scroller, m_NavigateButtons);
    BIND_ACTIONS(layout, OnNextHero, OnPrevHero);
    BindProfile(layout);
    BindGrowth(layout);
    BindEquipment(layout);
    BindCostume(layout);
    BindBonds(layout);
    BindSoul(layout);
    BindTactics(layout);
}

void CharacterInfoWindow::SetHeroNavigatorList(const Heroes& heroes) {
    SessionData& session = SessionData::Instance();
    // An empty list means all of the player's heroes, sorted by power. A list passed in keeps its
    // own order.
    m_HeroNavigatorList = heroes.empty() ? session.GetHeroDataList() : heroes;
    if (heroes.empty()) session.SortHero(m_HeroNavigatorList, eHeroSort::CP);
}

void CharacterInfoWindow::ShowCharacterInfoWindow(int64_t heroSid, Action onClose) {
    m_CloseDelegate = std::move(onClose);
    for (int index = 0; index < Count(m_HeroNavigatorList); ++index) {
        // A hero that is not in the list leaves the position where it was.
        if (m_HeroNavigatorList[index]->hr_sid_i() == heroSid) m_nNaviPos = index;
    }

    ShowWindow();
    m_Scroller->ResetScroll();
    UpdateCharacterInfo(heroSid);
    ShowPotenProcess();
    SessionData::ClearMemory();
    GoldMineWindow::SetChangeDelegate(*this, [this] { Redraw(); });
}

void CharacterInfoWindow::UpdateCharacterInfo(int64_t heroSid) {
    SessionData& session = SessionData::Instance();
    const Shared<CHeroData> hero = session.GetHeroData(heroSid);
    // The check comes before any field is set, so an unknown serial leaves the page on its former
    // hero.
    if (!hero) return Log::Warning("Hero Not Found!");

    m_HeroData = hero;
    m_nHeroSID = heroSid;
    // The arrows need at least one other hero that still exists; a list with only this hero, or
    // with absorbed ones, disables them.
    const auto isOther = [&](const Shared<CHeroData>& listed) {
        return listed->hr_sid_i() != heroSid && session.GetHeroData(listed->hr_sid_i());
    };
    const bool canTurn = std::ranges::any_of(m_HeroNavigatorList, isOther);
    for (const Ref<Button>& button : m_NavigateButtons) button->SetEnabled(canTurn);
    m_nHeroCode = hero->hr_code_i();
    m_HeroCode = session.GetHeroCode(m_nHeroCode);
    m_nHeroStoneCnt = session.GetHeroStoneCount(m_nHeroCode);
    m_nTobbleStoneCnt = session.PLAYER_INFO->STONE();
    session.UpdateAllEquipItem(false);

    // The hero fields above must be in place by now, as the steps from here on work from them.
    UpdateCP();
    CheckChangedStat();
    SetCostume();
    UpdateCostumeArea();
    SetBaseInfo();
    SetAbsorbArea();
    UpdateItemSlots();
    UpdateSkillList();
    UpdateAutoEquipState();
    UpdateSoulArea();
    UpdateSecondArea();
    UpdateTaticsMode();
}

// The caller keeps the returned action and runs it to come back. List, position and close callback
// are captured by value, so the page returns as it was left.
Action CharacterInfoWindow::StepAside() {
    HideWindow();
    StopStatAnimation();
    // The other window may open this page meanwhile, for another hero and with another way back.
    return [this, heroSid = m_nHeroSID, heroes = m_HeroNavigatorList, place = m_nNaviPos, onClose = m_CloseDelegate] {
        m_HeroNavigatorList = heroes;
        m_nNaviPos = place;
        m_CloseDelegate = onClose;
        ShowWindow();
        UpdateCharacterInfo(heroSid);
    };
}

void CharacterInfoWindow::CheckChangedStat() {
    SessionData& session = SessionData::Instance();
    const CombatStats& stats = *m_HeroData;
    session.ResetStatAnimation();
    // A serial of 0 or below is "none", also when a record carries it.
    if (m_nOldHeroSID > 0 && m_nOldHeroSID == m_nHeroSID) {
        // Differences float only when the same hero is drawn again: an attack going from 120 to
        // 150 passes 30. After a turn to another hero the comparison would mix two heroes, so it
        // is skipped.
        for (const auto& [name, stat] : kFloatingStats)
            session.CreateStatAnimation(name, stats.*stat - m_OldStats.*stat);
    }
    // Copied by value, because the hero's own stats will change before the next comparison.
    m_OldStats = stats;
    m_nOldHeroSID = m_nHeroSID;
}

void CharacterInfoWindow::Navigate(int direction) {
    if (MainScene::Instance().IsTutorialStep()) return;
    const int count = Count(m_HeroNavigatorList);
    // The list may still hold heroes that have been absorbed since.
    for (int tried = 0; tried < count; ++tried) {
        m_nNaviPos += direction;
        // Wraps at both ends: in a list of 4, going forward from 3 gives 4, which is out of range
        // and becomes 0; going back from 0 gives 3. The loop makes at most one full round, so it
        // ends even if no hero is left.
        if (!HasIndex(m_HeroNavigatorList, m_nNaviPos)) m_nNaviPos = direction > 0 ? 0 : count - 1;
        const int64_t heroSid = m_HeroNavigatorList[m_nNaviPos]->hr_sid_i();
        if (!SessionData::Instance().GetHeroData(heroSid)) continue;
        UpdateCharacterInfo(heroSid);
        return ShowPotenProcess();
    }
}

void CharacterInfoWindow::OnCloseWindow() {
    HideWindow();
    // Without a callback the page falls back to the lobby.
    m_CloseDelegate ? Invoke(m_CloseDelegate) : MainLobby::Return();
    StopStatAnimation();
}

void CharacterInfoWindow::StopStatAnimation() {
    SessionData::Instance().ResetStatAnimation();
    MainScene::Instance().m_StatAnimationArea->DestroyChildren();
}

// `findFault` returns a message id to refuse a hero, or null to accept it. `onPick` runs only for
// an accepted hero, not when the picker closes with none.
void CharacterInfoWindow::PickHero(int heroCode, std::function<const char*(const CHeroData&)> findFault,
                                   std::function<void(const Shared<CHeroData>&)> onPick) {
    const auto onClose = [this, findFault = std::move(findFault),
                          onPick = std::move(onPick)](ManageHeroWindow& picker) {
        const Shared<CHeroData> picked = picker.GetCurrentHeroData();
        if (const char* fault = picked ? findFault(*picked) : nullptr) {
            MainScene::Instance().ShowMessageBox(fault);
            // A refused hero keeps the picker open with its selection cleared, so the player can
            // choose again.
            return picker.ClearSelectoin();
        }
        // The page is back and the picker's list restored before `onPick` runs, so whatever it
        // opens comes on top of a settled page.
        ShowWindow();
        picker.HideWindow();
        picker.RestoreListStatus();
        picker.m_HeroList->CancelReleaseEvent();
        if (picked) onPick(picked);
    };

    ManageHeroWindow& picker = *MainScene::Instance().m_ManageHeroWindow;
    // Saved before the picker opens with this narrowed list, and put back by `RestoreListStatus`
    // in the callback.
    picker.BackupListStatus();
    // The hero on the page is left out, so it cannot be picked for itself.
    picker.ShowManageHeroWindow(onClose, eHeroItemMode::Select,
                                {.m_hExceptHeroList = {m_HeroData}, .m_nSpecificHeroCode = heroCode});
    HideWindow();
}

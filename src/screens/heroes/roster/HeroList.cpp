/*
 * Fills the roster's grid from the session's heroes and handles taps on its cells. Init stores the
 * handler, the filter and the mode, then opens the tab of all heroes; each tab goes through
 * ShowTab to SetListData, which filters, counts, sorts and shows the cells. Cells find their hero
 * by index in the list data, so the two are renewed together. A tap stores the hero, calls the
 * handler and, while browsing, opens the detail window.
 */
#include "screens/heroes/roster/HeroList.h"

#include "data/SessionData.h"
#include "engine/core/Log.h"
#include "engine/layout/Binder.h"
#include "screens/heroes/HeroDetail.h"
#include "screens/heroes/roster/ManageHeroWindow.h"
#include "screens/heroes/widgets/HeroListItem.h"
#include "screens/heroes/widgets/HeroTabButton.h"
#include "shell/MainScene.h"
#include "shell/badges/LEDBox.h"

REGISTER_COMPONENT(HeroList);

void HeroList::Bind(Binder& layout) {
    SelectableList::Bind(layout);
    BIND_FIELDS(layout, m_Window, m_TabButton_All, m_TabButton_Leader, m_TabButton_Monster, m_EmptyLabel,
                m_DiassemableLED);
    BIND_ACTIONS(layout, OnFilterAll, OnFilterLeaders, OnFilterMonsters, OnLockItem, OnDiassembleHero,
                 OnSelectDiassembleHero);
}

void HeroList::Init(OnPick onPick, eHeroItemMode mode, HeroFilter filter) {
    OnSelectHero = std::move(onPick);
    m_Filter = std::move(filter);
    // The mode is static and so shared by all cells of this class. It is set before the list is
    // filled, because SetItemData reads it.
    HeroListItem::SELECT_MODE = mode;
    OnReleaseSelectMode();
    OnFilterAll();
}

void HeroList::ShowTab(eCharacterType tab) {
    m_hCharacterType = tab;
    Refresh(true);
    m_TabButton_All->EnableButton(tab == eCharacterType::None);
    m_TabButton_Leader->EnableButton(tab == eCharacterType::Leader);
    m_TabButton_Monster->EnableButton(tab == eCharacterType::Monster);
    UpdateAlertLabel();
}

void HeroList::Refresh(bool resetScroll) {
    SetListData(m_hCharacterType);
    if (resetScroll) ResetScroll();
}

void HeroList::SetListData(eCharacterType tab) {
    SessionData& session = SessionData::Instance();
    session.CheckVillageInfo(false);
    m_hCharacterType = tab;
    m_ListData.clear();

    int leaders = 0;
    int monsters = 0;
    for (const auto& [serial, hero] : session.HERO_INFO) {
        const Shared<HeroCode> row = hero->GetHeroCode();
        // Without a row the hero has no type, so it is skipped here, although the counter of all
        // heroes still includes it.
        if (!row) {
            Log::Error("Unexpected Hero! - {}", hero->hr_code);
            continue;
        }
        const eCharacterType type = row->hr_type_e();
        // Counted before the tab and the filter apply, so these numbers do not change with what is
        // listed.
        if (type == eCharacterType::Leader) ++leaders;
        if (type == eCharacterType::Monster) ++monsters;
        if ((tab == eCharacterType::None || tab == type) && m_Filter.Admits(*hero, *row)) m_ListData.push_back(hero);
    }
    m_TabButton_All->SetCounter(ToText(Count(session.HERO_INFO)) + "/" + ToText(session.CURRENT_HERO_BAG));
    m_TabButton_Leader->SetCounter(ToText(leaders));
    m_TabButton_Monster->SetCounter(ToText(monsters));
    m_EmptyLabel->SetActive(m_ListData.empty());

    // Sorted before the cells are shown, since each cell takes the hero at its index.
    session.SortHero(m_ListData, m_hHeroSortType);
    ShowCells<HeroListItem>("UI/HeroListItem", Count(m_ListData),
                            [this](HeroListItem& cell, int index) { SetItemData(cell, index); });
}

void HeroList::SetItemData(HeroListItem& cell, int index) {
    cell.SetHero(m_ListData[index], {}, {}, {}, true, m_hHeroSortType);
    Watch(cell, HeroListItem::SELECT_MODE != eHeroItemMode::Select, [this, &cell] { OnTap(cell); });
    if (SessionData::IsBossDungeonType(m_Filter.m_hGameType)) cell.ShowHPSP();
}

void HeroList::OnTap(HeroListItem& cell) {
    // The call shows the values on the cell and also returns the number tested here; below 1 the
    // tap ends before the handler is called.
    if (SessionData::IsBossDungeonType(m_Window->GetGameType()) && cell.ShowHPSP() < 1) {
        MainScene::Instance().ShowMessageBox("#MSG_HERO_HP_ZERO");
        return;
    }
    // Held in a local, because the handler may clear the current hero or refill the list before
    // the detail window opens.
    const Shared<CHeroData> hero = cell.GetItemData();
    // The pick's handler may fill the roster for browsing again.
    const bool browsing = HeroListItem::SELECT_MODE == eHeroItemMode::Manage && !IsSelectMode();
    m_CurrentHeroData = hero;
    // Cleared before the handler runs, as the handler may raise it to keep the detail window shut.
    m_bCancelEvent = false;
    Invoke(OnSelectHero, *this);
    if (!browsing || m_bCancelEvent) return;

    m_Window->HideWindow();
    ShowHeroDetail(hero->hr_sid_i(), m_ListData, WhileAlive([this] { m_Window->ShowRefesh(); }));
}

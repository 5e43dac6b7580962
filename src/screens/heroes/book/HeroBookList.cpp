/*
 * Fills the scrolling list of book entries and decides what a tap on one does. A tab button leads
 * through ShowTab to SetListData, which fetches fresh entries, counts them, filters them by tab
 * and mode, sorts them and hands them to the cells. In Book mode a tap opens the entry's popup; in
 * the select modes it asks for confirmation and passes the choice to HeroBookWindow, which then
 * closes.
 */
#include "screens/heroes/book/HeroBookList.h"

#include "data/rules/HeroRules.h"
#include "engine/layout/Binder.h"
#include "screens/heroes/book/HeroBookEntries.h"
#include "screens/heroes/book/HeroBookListItem.h"
#include "screens/heroes/book/HeroBookPopupWindow.h"
#include "screens/heroes/book/HeroBookWindow.h"
#include "screens/heroes/widgets/HeroTabButton.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(HeroBookList);

void HeroBookList::Bind(Binder& layout) {
    ScrollList::Bind(layout);
    BIND_FIELDS(layout, m_TabButton_All, m_TabButton_Leader, m_TabButton_Monster);
    BIND_ACTIONS(layout, OnFilterAll, OnFilterLeaders, OnFilterMonsters);
}

void HeroBookList::Init(eHeroBookMode mode) {
    // The mode must be stored before the tab is shown, because both the filter and the cells read
    // it.
    m_hBookMode = mode;
    OnFilterAll();
}

void HeroBookList::ShowTab(eCharacterType type) {
    SetListData(type);
    ResetScroll();
    m_TabButton_All->EnableButton(type == eCharacterType::None);
    m_TabButton_Leader->EnableButton(type == eCharacterType::Leader);
    m_TabButton_Monster->EnableButton(type == eCharacterType::Monster);
}

void HeroBookList::SetListData(eCharacterType type) {
    // Set before filtering, since IsShown compares against this member.
    m_hCharacterType = type;
    m_ListData = HeroBookEntries::All();
    // Counted before the filter removes anything, so the tab counters stay the same whichever tab
    // or mode is showing.
    ShowCounters(m_ListData);
    std::erase_if(m_ListData, [this](const auto& entry) { return !IsShown(*entry); });
    SessionData::SortHeroCode(m_ListData);

    // The callback looks entries up by index, so m_ListData must already be filtered and sorted,
    // and must not change without the cells being shown again.
    ShowCells<HeroBookListItem>("UI/HeroBookListItem", Count(m_ListData), [this](HeroBookListItem& cell, int index) {
        const auto onSelect = [this](HeroBookListItem& tapped) { OnSelect(tapped.GetHeroCode()); };
        cell.SetHero(m_ListData[index], onSelect, m_hBookMode);
    });
}

void HeroBookList::ShowCounters(const std::vector<Shared<HeroCode>>& entries) {
    int leaders = 0;
    int monsters = 0;
    for (const auto& entry : entries) {
        if (entry->m_bOpen) ++(entry->IsLeader() ? leaders : monsters);
    }
    // With 4 leaders and 10 monsters collected out of 60 entries, this reads "14/60"; the other
    // two tabs show just 4 and 10. Each costume counts as an entry of its own.
    m_TabButton_All->SetCounter(fmt::format("{}/{}", leaders + monsters, entries.size()));
    m_TabButton_Leader->SetCounter(ToText(leaders));
    m_TabButton_Monster->SetCounter(ToText(monsters));
}

bool HeroBookList::IsShown(const HeroCode& entry) const {
    if (m_hCharacterType != eCharacterType::None && entry.hr_type_e() != m_hCharacterType) return false;
    if (!HeroBookEntries::IsListed(entry)) return false;
    if (m_hBookMode == eHeroBookMode::Book) return true;
    if (m_hBookMode == eHeroBookMode::SelectNormal && entry.hr_code_i() >= HeroRules::kFirstLeaderCode) return false;
    // Stones belong to a hero and not to a costume, so its first entry stands for it.
    return entry.m_bOpen && entry.m_nCostume <= 1;
}

void HeroBookList::OnSelect(const Shared<HeroCode>& entry) {
    if (m_hBookMode != eHeroBookMode::Book) return AskToRequestStones(entry);
    // Closing the popup rebuilds the same tab through SetListData and not ShowTab, so the list
    // isn't told to scroll back to its start.
    MainScene::Instance().m_HeroBookPopupWindow->ShowHeroBookPopupWindow(entry,
                                                                         [this] { SetListData(m_hCharacterType); });
}

void HeroBookList::AskToRequestStones(const Shared<HeroCode>& entry) {
    const std::string question = GetString("MSG_REQUEST_ORB", entry->hr_name(), SessionData::GetRequestCount(entry));
    MainScene::Instance().ShowMessageBox(question, eMessageBoxType::OKCANCEL, {}, [entry](auto answer) {
        HeroBookWindow& book = *MainScene::Instance().m_HeroBookWindow;
        book.m_hWindowResult = answer;
        if (answer != eMessageBoxResultType::OK) return;
        // Must be set before the close, which hands the window to its own callback to read the
        // choice. Any answer but OK leaves the book open with nothing chosen.
        book.m_hSelectedHero = entry;
        book.OnCloseWindow();
    });
}

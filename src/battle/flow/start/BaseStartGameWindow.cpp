/*
 * Answers the taps on the deck row that the start windows share: a tap on an empty slot opens the
 * hero picker, one on a hero a popup. SetHeroDeckInfo loads the deck of a mode and notes its
 * serials in m_strHeroList; CheckSaveDeck compares the row with that note and sends the deck if
 * they differ. A deck must therefore be loaded before it is edited or saved. The picker hides this
 * window, and the way back leads through ShowBaseWindow, which derived windows override to redraw
 * themselves.
 */
#include "battle/flow/start/BaseStartGameWindow.h"

#include "data/SessionData.h"
#include "engine/core/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "screens/heroes/HeroDetail.h"
#include "screens/heroes/deck/DeckRules.h"
#include "screens/heroes/deck/HeroDeckConfirmWindow.h"
#include "screens/heroes/deck/HeroDeckControl.h"
#include "screens/heroes/roster/ManageHeroWindow.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"

void BaseStartGameWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_HeroDeckControl);
    BIND_OPTIONAL(layout, m_DungeonTitle);
    BIND_ACTIONS(layout, OnAutoSelect);
}

void BaseStartGameWindow::SetHeroDeckInfo(eGameType type) {
    const auto onSelect = [this](const Shared<CHeroData>& hero) { OnSelectHero(hero); };
    const auto onLongPress = [this](const Shared<CHeroData>& hero) { OnLongPress(hero); };
    m_HeroDeckControl->Init(type, onSelect, onLongPress);
    // Within one mode, edits that have not been sent yet still count as changes.
    if (type != m_hGameType) m_strHeroList = m_HeroDeckControl->GetHeroSIDArray();
    // Set after the comparison above, which needs the mode loaded before.
    m_hGameType = type;
}

bool BaseStartGameWindow::CheckSaveDeck(std::function<void(bool saved)> onReply) {
    const std::string heroes = m_HeroDeckControl->GetHeroSIDArray();
    // The mode comes from the row itself, so the deck is saved under the mode it was loaded for.
    const eGameType type = m_HeroDeckControl->m_hDeckType;
    // A defence deck for the clan war is sent even when unchanged, unless it is empty.
    const bool alwaysSent = type == eGameType::CLAN_WAR_DEFENSE && !heroes.empty();
    if (heroes == m_strHeroList && !alwaysSent) return false;

    Log::Info("Save Deck : {}", ToText(type));
    // Noted before the server answers, so a second call with the same deck sends nothing.
    m_strHeroList = heroes;
    SessionData::Instance().SaveHeroDeckInfo(heroes, type, m_HeroDeckControl->GetCurrentCP(), std::move(onReply));
    return true;
}

void BaseStartGameWindow::OnCloseWindow() {
    HideWindow();
    MainScene::Instance().SCENE_LOBBY->ShowSelectDungeonWindow(eContentsView::None);
}

void BaseStartGameWindow::OnAutoSelect() {
    m_HeroDeckControl->SetAutoDeckData(false);
}

void BaseStartGameWindow::ShowHeroInfo(const Shared<CHeroData>& hero) {
    if (!hero) return;
    HideWindow();
    ShowHeroDetail(hero->hr_sid_i(), m_HeroDeckControl->GetHeroDataList(), WhileAlive([this] {
                       m_HeroDeckControl->RefreshData(true);
                       ShowWindow();
                   }));
}

void BaseStartGameWindow::OnSelectHero(const Shared<CHeroData>& hero) {
    hero ? ShowSlotPopup(hero) : ShowPicker();
}

void BaseStartGameWindow::ShowSlotPopup(const Shared<CHeroData>& hero) {
    const auto onAnswer = [this, hero](HeroDeckConfirmWindow& popup) {
        // Returns before the refresh below, because ShowHeroInfo refreshes the row itself when the
        // details close.
        if (popup.m_Result == eHeroDeckConfirmResult::Info) return ShowHeroInfo(hero);
        if (popup.m_Result == eHeroDeckConfirmResult::Release) m_HeroDeckControl->RemoveItem(hero);
        m_HeroDeckControl->RefreshData(true);
        if (popup.m_Result == eHeroDeckConfirmResult::Refresh) m_HeroDeckControl->CheckAutoDeckable();
    };
    MainScene::Instance().m_HeroDeckConfirmWindow->ShowHeroDeckConfirmWindow(hero, m_hGameType, WhileAlive(onAnswer));
}

void BaseStartGameWindow::ShowPicker() {
    HeroFilter filter = DeckRules::FilterFor(m_hGameType, m_HeroDeckControl->GetLeaderCode());
    // Heroes already in the row are not offered again. This goes by hero, so another copy of the
    // same kind can still appear; OnCompleteSelectHero turns that one down.
    for (const auto& hero : m_HeroDeckControl->GetHeroDataList()) filter.m_hExceptHeroList.push_back(hero);
    MainScene::Instance().m_ManageHeroWindow->ShowManageHeroWindow(
        WhileAlive([this](ManageHeroWindow& picker) { OnCompleteSelectHero(picker); }), eHeroItemMode::Select, filter);
    HideWindow();
}

void BaseStartGameWindow::OnCompleteSelectHero(ManageHeroWindow& picker) {
    if (const Shared<CHeroData> picked = picker.GetCurrentHeroData()) {
        // Compares the code, not the serial: two heroes with different serials but the same code
        // can't share a deck. The picker then stays open for another choice.
        const auto isSameKind = [&](const auto& hero) { return hero->hr_code_i() == picked->hr_code_i(); };
        if (std::ranges::any_of(m_HeroDeckControl->GetHeroDataList(), isSameKind)) {
            MainScene::Instance().ShowMessageBox("#MSG_EXIST_HERO_SEL");
            return picker.ClearSelectoin();
        }
        m_HeroDeckControl->AddItem(picked);
        m_HeroDeckControl->RefreshData(true);
    }
    picker.HideWindow();
    // Reached without a pick too, so that the window hidden by ShowPicker comes back.
    ShowBaseWindow(m_nDungeonID);
}

bool BaseStartGameWindow::PrepareDeck() {
    MainScene::Instance().ClearClickEffect();
    m_HeroDeckControl->ClearDamageMeter();
    return m_HeroDeckControl->IsReady();
}

bool BaseStartGameWindow::IsDeckFull() const {
    return m_HeroDeckControl->GetHeroCount() >= HeroLineup::kSize;
}

bool BaseStartGameWindow::InsistOnFullDeck(const std::string& message) {
    const bool inReview = Util::ToInt(SessionData::Instance().CONFIG_DATA->REVIEW_MODE, 0) > 0;
    if (IsDeckFull() || inReview || MainScene::Instance().IsTutorialStep()) return true;
    MainScene::Instance().ShowMessageBox(message);
    return false;
}

void BaseStartGameWindow::LeaveDeck() {
    // With no mode loaded, there is no deck to compare or save.
    if (m_hGameType == eGameType::None) return;
    m_HeroDeckControl->RefreshData(false);
    CheckSaveDeck();
}

/*
 * Lets the player edit a clan-war deck and hands the outcome to the opener through
 * `m_hWindowResult`. The attack button sets its result and then takes the same path as a normal
 * close, which checks the deck before saving. A full deck goes to `SaveAndCloseWindow`; a short
 * one needs the player's consent first. All the ways out end in `HideHeroDeckWindow`, which runs
 * the callback.
 */
#include "screens/heroes/deck/HeroDeckWindow.h"

#include "data/rules/HeroRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "screens/heroes/deck/HeroDeckControl.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(HeroDeckWindow);

void HeroDeckWindow::Bind(Binder& layout) {
    BaseStartGameWindow::Bind(layout);
    BIND_FIELDS(layout, m_AttackButtonSet, m_OKButtonSet, m_Title, m_AttackTitle);
    BIND_ACTIONS(layout, OnOK, OnCancel);
}

void HeroDeckWindow::ShowHeroDeckWindow(eGameType type, OnClose onClose, bool attackMode, const std::string& titleId,
                                        const std::string& attackText) {
    m_hDelegate = std::move(onClose);
    SetHeroDeckInfo(type);
    // A clone, so that edits to the session's deck leave it untouched and a failed save can put it
    // back.
    m_hHeroDeckDataBackup = SessionData::Instance().GetHeroDeck(type)->Clone();
    m_AttackButtonSet->SetActive(attackMode);
    m_OKButtonSet->SetActive(!attackMode);
    m_Title->SetText(GetString(titleId));
    m_AttackTitle->SetText(attackText.empty() ? GetString("LABEL_START_DUNGEON") : attackText);
    ShowWindow();
}

void HeroDeckWindow::OnOK() {
    m_hWindowResult = eMessageBoxResultType::OK;
    OnCloseWindow();
}

void HeroDeckWindow::OnCancel() {
    // Cancelling skips the deck check and the save.
    m_hWindowResult = eMessageBoxResultType::CANCEL;
    HideHeroDeckWindow();
}

void HeroDeckWindow::OnCloseWindow() {
    const bool ready = m_HeroDeckControl->IsReady();
    // `IsReady` has already told the player about a fault, so a deck that is not ready gets no
    // second question.
    if (ready && m_HeroDeckControl->GetHeroCount() >= HeroRules::kDeckSlots) return SaveAndCloseWindow();

    // The window stays open, and a later back key must not count as the attack button.
    m_hWindowResult = eMessageBoxResultType::CLOSE;
    if (!ready) return;
    MainScene::Instance().Confirm("#MSG_EMPTY_HERO_DECK_CLAN", WhileAlive([this] {
                                      m_hWindowResult = eMessageBoxResultType::OK_DONTASK;
                                      HideHeroDeckWindow();
                                  }));
}

void HeroDeckWindow::SaveAndCloseWindow() {
    // A defence deck has no attack to confirm, so a plain close counts as OK too.
    if (m_hGameType == eGameType::CLAN_WAR_DEFENSE) m_hWindowResult = eMessageBoxResultType::OK;
    const auto onReply = [this](bool saved) {
        if (!saved) SessionData::Instance().SetHeroDeck(m_hGameType, m_hHeroDeckDataBackup);
        HideHeroDeckWindow();
    };
    // A false return hides the window right away; otherwise it stays until the reply arrives.
    if (!CheckSaveDeck(WhileAlive(onReply))) HideHeroDeckWindow();
}

void HeroDeckWindow::HideHeroDeckWindow() {
    // The callback reads the result before the window is hidden.
    Invoke(m_hDelegate, *this);
    HideWindow();
}

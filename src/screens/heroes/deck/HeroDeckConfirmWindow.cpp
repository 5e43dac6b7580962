/*
 * Shows one hero of a deck and reports the player's answer through `m_Result` and the stored
 * callback. Info and release report and then close. The leader toggle asks the server first and
 * reports only when the reply has updated the session's deck.
 */
#include "screens/heroes/deck/HeroDeckConfirmWindow.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Toggle.h"
#include "engine/widgets/Label.h"
#include "protocol/requests/StoryRequests.h"
#include "screens/heroes/widgets/HeroPortrait.h"
#include "screens/heroes/widgets/StarArea.h"

REGISTER_COMPONENT(HeroDeckConfirmWindow);

void HeroDeckConfirmWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_HeroName, m_HeroDesc, m_HeroSprite, m_StarArea, m_LeaderCheck);
    BIND_ACTIONS(layout, OnInfo, OnRelease, OnLeaderSetting);
}

void HeroDeckConfirmWindow::ShowHeroDeckConfirmWindow(const Shared<CHeroData>& hero, eGameType type,
                                                      OnAnswer onAnswer) {
    m_hDelegate = std::move(onAnswer);
    m_nHeroSID = hero->hr_sid_i();
    m_hGameType = type;
    m_Result = eHeroDeckConfirmResult::None;

    m_HeroSprite->SetHero(*hero);
    m_StarArea->SetStar(hero->hr_grade_i());
    m_HeroName->SetText(hero->GetHeroCode()->hr_name());
    m_HeroDesc->SetText(hero->GetHeroCode()->hr_desc());
    const int64_t leader = Util::ToLong(SessionData::Instance().GetHeroDeck(type)->hd_leader, 0);
    // Set without notifying, so that filling the popup is not taken for the player's own choice.
    m_LeaderCheck->SetOn(leader == m_nHeroSID, Toggle::Notify::No);
    m_LeaderCheck->SetActive(!SessionData::IsLeaderPVPMode(type));
    ShowWindow();
}

void HeroDeckConfirmWindow::OnLeaderSetting() {
    CDeckLeaderInfo request;
    request.m_nGameType = ToText(m_hGameType);
    // The toggle has already flipped when this runs; switched off, it sends 0 to say that the deck
    // has no leader.
    request.m_nHeroSID = ToText(m_LeaderCheck->IsOn() ? m_nHeroSID : 0);
    Send(&Server::DeckLeader, request, [this](const CDeckLeaderInfoResultData& reply) {
        // The deck is found by the mode in the reply, so the right record is updated even if the
        // popup has since been opened for another mode.
        SessionData::Instance().GetHeroDeck(eGameType{Util::ToInt(reply.hd_type, 0)})->hd_leader = reply.hd_leader;
        Report(eHeroDeckConfirmResult::Refresh);
    });
}

void HeroDeckConfirmWindow::Report(eHeroDeckConfirmResult result) {
    m_Result = result;
    Invoke(m_hDelegate, *this);
}

// The callback runs while the popup is still open and reads the answer from `m_Result`.
void HeroDeckConfirmWindow::CloseWith(eHeroDeckConfirmResult result) {
    Report(result);
    OnCloseWindow();
}

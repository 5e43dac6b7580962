// Level, grade and potential.

#include "data/SessionData.h"
#include "data/rules/HeroRules.h"
#include "data/session/HeroUpgrades.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "protocol/requests/HeroRequests.h"
#include "screens/heroes/HeroInquiry.h"
#include "screens/heroes/detail/CharacterInfoWindow.h"
#include "screens/heroes/detail/URPotenWindow.h"
#include "screens/heroes/widgets/PotenProgress.h"
#include "shell/AudioPlayer.h"
#include "shell/MainScene.h"
#include "shell/labels/PriceLabel.h"

// The methods below use these widgets without a null check, so binding has to come before the
// first draw.
void CharacterInfoWindow::BindGrowth(Binder& layout) {
    BIND_FIELDS(layout, m_LevelupCoinLabel, m_LevelupTobbleStoneLabel, m_LevelUpLED);
    BIND_FIELDS(layout, m_GradeupCharacterStoneLabel, m_GradeupTobbleStoneLabel, m_GradeUpLED, m_GradeArea);
    BIND_FIELDS(layout, m_MaxGradeArea, m_MaxGradeAreaLabel, m_MaxAreaHeroStoneCntLabel);
    BIND_FIELDS(layout, m_PotenRings, m_PotenExtraLabel, m_PotenArea, m_HiddenPotenArea, m_URPotenButton);
    BIND_ACTIONS(layout, OnLevelUp, OnGradeUp, OnGradeUpMax, OnInquiryHero, OnShowURPotenWindow);
}

// Both price labels set a cost beside what the player owns, while the LED asks
// HeroUpgrades::CanLevelUp instead of comparing them again. The stone count is a stored member
// that is not fetched here, so it must be current before this runs.
void CharacterInfoWindow::UpdateLevelUpLine() {
    const UpgradeRules::Cost cost = UpgradeRules::LevelUpCost(m_HeroData->hr_level_i(), *m_HeroCode);
    PriceLabel::Show(*m_LevelupCoinLabel, cost.m_nCoins, SessionData::Instance().PLAYER_INFO->COIN());
    PriceLabel::Show(*m_LevelupTobbleStoneLabel, cost.m_nTobbleStones, m_nTobbleStoneCnt);
    m_LevelUpLED->SetActive(HeroUpgrades::CanLevelUp(*m_HeroData));
}

void CharacterInfoWindow::UpdateGradeUpLine() {
    const UpgradeRules::Cost cost = UpgradeRules::GradeUpCost(m_HeroData->hr_grade_i(), *m_HeroCode);
    PriceLabel::Show(*m_GradeupCharacterStoneLabel, cost.m_nHeroStones, m_nHeroStoneCnt);
    PriceLabel::Show(*m_GradeupTobbleStoneLabel, cost.m_nTobbleStones, m_nTobbleStoneCnt);
    // This label belongs to the highest grade, where stones are priced per orb and no longer per
    // grade.
    PriceLabel::Show(*m_MaxAreaHeroStoneCntLabel, UpgradeRules::kStonesPerOrb, m_nHeroStoneCnt);
    m_GradeUpLED->SetActive(HeroUpgrades::CanGradeUp(*m_HeroData));

    // One of the three is visible at a time: the grade-up area below the highest grade, the
    // exchange area for a leader at it, and a plain label for everyone else at it.
    const bool atHighest = HeroUpgrades::IsAtHighestGrade(*m_HeroData);
    m_GradeArea->SetActive(!atHighest);
    m_MaxGradeArea->SetActive(atHighest && m_HeroCode->IsLeader());
    m_MaxGradeAreaLabel->SetActive(atHighest && !m_HeroCode->IsLeader());
}

void CharacterInfoWindow::OnLevelUp() {
    CLevelUpHeroInfo request;
    request.m_nHeroSID = ToText(m_nHeroSID);
    // The hero's handle is copied when the request goes out, so the new level reaches the hero
    // that was asked for even if the window shows another by then.
    Send(&Server::LevelUpHero, request, [this, hero = m_HeroData](const CLevelUpHeroInfoResultData& reply) {
        SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
        // A reply without a hero leaves the level as it was, while items and quests are still
        // taken over.
        if (reply.HERO) hero->hr_level = reply.HERO->hr_level;
        SessionData::Instance().SetQuestInfo(reply.QUEST_INFO);
        // Drawing has to follow the updates above, since costs and LEDs are worked out from the
        // stored level and stones.
        Redraw();
        AudioPlayer::Instance().LevelUpHero();
    });
}

// Serves the ordinary grade-up and, through OnGradeUpMax, the exchange at the highest grade. The
// request names just the hero, so nothing in it tells the two apart.
void CharacterInfoWindow::OnGradeUp() {
    CGradeUpHeroInfo request;
    request.m_nHeroSID = ToText(m_nHeroSID);
    Send(&Server::GradeUpHero, request, [this, hero = m_HeroData](const CGradeUpHeroInfoResultData& reply) {
        SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
        hero->hr_grade = reply.hr_grade;
        SessionData::Instance().SetQuestInfo(reply.QUEST_INFO);
        Redraw();
        AudioPlayer::Instance().GradeUpItem();
    });
}

void CharacterInfoWindow::OnGradeUpMax() {
    MainScene::Instance().Confirm("#MSG_EXCHANGE_HEROSTONE", [this] { OnGradeUp(); });
}

void CharacterInfoWindow::UpdatePotenArea() {
    // The field is compared as text: exactly "1" counts as hidden here, and the button below needs
    // exactly "0". Any other text shows the open area without the button.
    const bool hidden = m_HeroData->hr_hidden_poten == "1";
    m_PotenArea->SetActive(!hidden);
    m_HiddenPotenArea->SetActive(hidden);
    m_PotenRings->ShowAtOnce(m_HeroData->POTEN(), Util::ToInt(m_HeroData->hr_rare, 0));
    UpdatePotenText();

    const int extra = Util::ToInt(m_HeroData->hr_extra_poten, 0);
    const int orbs = SessionData::Instance().GetHeroStoneCount_UR(m_nHeroCode);
    // Only a revealed potential can be raised.
    m_URPotenButton->SetActive(m_HeroData->hr_hidden_poten == "0" && extra < UpgradeRules::kMaxExtraPotential &&
                               orbs >= UpgradeRules::OrbCost(extra));
}

void CharacterInfoWindow::UpdatePotenText() {
    // The bonus is the gap between the full and the base potential: 85 over a base of 80 gives
    // "(+5%)". A gap of zero or less clears the label, so no earlier hero's text stays behind.
    const int extra = m_HeroData->POTEN() - m_HeroData->POTEN_BASE();
    m_PotenExtraLabel->SetText(extra > 0 ? fmt::format("(+{}%)", extra) : "");
}

void CharacterInfoWindow::ShowPotenProcess() {
    // The check lets this be called while no hero is set.
    if (m_HeroData) m_PotenRings->SetPoten(m_HeroData->POTEN(), Util::ToInt(m_HeroData->hr_rare, 0));
}

void CharacterInfoWindow::OnInquiryHero() {
    const Action showRevealed = WhileAlive([this] {
        Redraw();
        // Comes after Redraw so that SetPoten has the last word on the rings, not the ShowAtOnce
        // of a redraw.
        ShowPotenProcess();
    });
    HeroInquiry::Ask(IfOK([heroSid = m_nHeroSID, showRevealed] { HeroInquiry::InquiryInfo(heroSid, showRevealed); }));
}

void CharacterInfoWindow::OnShowURPotenWindow() {
    // Hero codes below the first leader code have no such window.
    if (!m_HeroData || m_nHeroCode < HeroRules::kFirstLeaderCode) return;
    MainScene::Instance().m_URPotenWindow->ShowURPotenWindow(m_HeroData, [this](URPotenWindow& window) {
        if (window.m_hWindowResult == eMessageBoxResultType::OK) Redraw();
    });
}

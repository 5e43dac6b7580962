/*
 * Requests summons and passes the heroes on to the door show. The summon buttons all end in
 * StartSummon with a count and a mode, and a full cube blocks every mode but its own. OnSummoned
 * first stores the reply in the session and then, if the window is still visible, refreshes the
 * cube and buttons and starts SummonProcess. Meanwhile a routine chooses between the free, advert
 * and normal buttons; it starts afresh at each showing and after each summon that is shown.
 */
#include "screens/heroes/summon/SummonHeroWindow.h"

#include "battle/flow/creature/TobbleAnimator.h"
#include "data/Settings.h"
#include "data/TimeManager.h"
#include "data/rules/SummonRules.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "protocol/requests/HeroRequests.h"
#include "screens/heroes/summon/SummonBox.h"
#include "screens/heroes/summon/SummonCubeControl.h"
#include "screens/heroes/widgets/HeroItem_Simple.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "startup/ads/MobileADManager.h"
#include "startup/bridge/ExternalInterface.h"

REGISTER_COMPONENT(SummonHeroWindow);

using namespace SummonRules;

namespace {

// Well under a second, so that the countdown does not skip a number.
constexpr float kFreeLabelInterval = 0.2f;
/// The player is reminded of the next free summon until this many have been used.
constexpr int kRemindedSummons = 4;

// Worked out anew at each call, because the player record and the clock both move on.
Allowance PresentAllowance() {
    return AllowanceOf(*SessionData::Instance().PLAYER_INFO, TimeManager::GetCurrentTimestamp(),
                       TimeManager::GetMidnightTimestamp());
}

void RemindOfNextFreeSummon() {
    // Call this after OnSummoned has stored the new counters. With 3 used today the push is still
    // scheduled; with 4 it is not.
    if (PresentAllowance().m_nUsedToday >= kRemindedSummons) return;
    ExternalInterface::Instance().SendLocalPush(static_cast<int>(ePushType::SummonHero), kFreeInterval,
                                                GetString("MSG_PUSH_SUMMON_TITLE"), GetString("MSG_PUSH_SUMMON_DESC"),
                                                1, ePushType::SummonHero);
}

}  // namespace

void SummonHeroWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_SummonBox, m_SummonCube, m_HeroItemList, m_LastHeroEffect, m_ChargeEffect, m_Host,
                m_HostAnimator, m_Champion, m_ChampionAnimator, m_ChampionName);
    BIND_FIELDS(layout, m_SummonOneButton, m_SummonFreeButton, m_SummonAdsButton, m_FreeTimeLabel, m_Summon1PriceLabel,
                m_Summon10PriceLabel, m_RatioInfoBtn, m_MoonStoneArea, m_TicketCardArea, m_TicketCountLabel);
    BIND_ACTIONS(layout, OnSummonOne, OnSummonTen, OnSummonTicket, OnSummonFree, OnSummonAds, OnOpenSummonCube,
                 OnShowRatio);
}

void SummonHeroWindow::ShowSummonHeroWindow(OnClose onClose) {
    OnCloseSummonHeroWindow = std::move(onClose);
    m_SummonBox->CloseAll(true);
    ClearStage();
    // Opening the cube hides it, and it may still be hidden from the last visit.
    m_SummonCube->SetActive(true);
    m_SummonCube->SetCubeData();

    const SessionData& session = SessionData::Instance();
    const float ratio = session.GetEventRatio(kPriceEvent);
    m_Summon1PriceLabel->SetText(Util::ToNumber(Price(1, ratio)));
    m_Summon10PriceLabel->SetText(Util::ToNumber(Price(kBatch, ratio)));
    m_RatioInfoBtn->SetActive(Util::ToInt(session.CONFIG_DATA->SHOW_RATIO_BTN, 0) > 0);
    m_HostAnimator->SetLibrary(TobbleAnimator::LibraryOf(eTeamDir::LEFT));
    // This is the override below, so it also starts the countdown and chooses between the price
    // and ticket areas.
    ShowWindow();
    m_HostAnimator->PlayLooping("Idle_Down");
}

// The countdown ends whenever the window hides, as it does behind a hero's details.
void SummonHeroWindow::ShowWindow() {
    CWindow::ShowWindow();
    CheckFreeButton();
    CheckTicket();
}

void SummonHeroWindow::OnCloseWindow() {
    // The window is already hidden when the callback runs, unlike the roster, whose callback has
    // to hide it.
    HideWindow();
    Invoke(OnCloseSummonHeroWindow, *this);
}

void SummonHeroWindow::CheckTicket() {
    const int tickets = SessionData::Instance().GetConsumableItemCount(kTicket);
    m_MoonStoneArea->SetActive(tickets < 1);
    m_TicketCardArea->SetActive(tickets >= 1);
    // The button spends one ticket; the count beside it is what the player has.
    m_TicketCountLabel->SetText(GetString("LABEL_SUMMON_TICKETS_OWNED", Util::ToNumber(tickets)));
}

void SummonHeroWindow::CheckFreeButton() {
    // Restarting also forgets the standing offer, since the routine begins again from Normal.
    // After a free summon that is what takes the free button away.
    RestartRoutine(&SummonHeroWindow::UpdateFreeLabelProcess);
}

Routine SummonHeroWindow::UpdateFreeLabelProcess() {
    using enum eSummonType;
    // An offer stands once it has been made, so that the button does not change under a finger.
    for (eSummonType type = Normal;;) {
        const Allowance allowance = PresentAllowance();
        // Free wins over an advert, even one already on offer. When neither branch applies, the
        // type from the previous round stays.
        if (allowance.OffersFree()) {
            type = Free;
        } else if (allowance.OffersAd() && MobileADManager::Instance().IsLoadedRewardAD(false)) {
            type = Ads;
        }
        m_SummonFreeButton->SetActive(type == Free);
        m_SummonAdsButton->SetActive(type == Ads);
        m_SummonOneButton->SetActive(type == Normal);

        const bool isCounting = allowance.m_nWait > 0 && !allowance.IsSpent();
        // A wait of 61 is shown as 60 seconds, and the last second as 0. With no wait this is -1,
        // but then the other text is used.
        const int64_t seconds = allowance.m_nWait - 1;
        m_FreeTimeLabel->SetText(isCounting ? GetString("LABEL_SUMMON_FREE_IN", Util::ToTimeFormat(seconds, "AUTO"))
                                            : GetString("LABEL_SUMMON_CNT", 1));
        co_await Seconds(kFreeLabelInterval);
    }
}

void SummonHeroWindow::OnSummonOne() {
    StartSummon(1, "");
}

void SummonHeroWindow::OnSummonTen() {
    StartSummon(kBatch, "");
}

void SummonHeroWindow::OnSummonTicket() {
    StartSummon(kBatch, kModeTicket);
}

void SummonHeroWindow::OnSummonFree() {
    StartSummon(1, kModeFree);
}

void SummonHeroWindow::OnSummonAds() {
    // Nobody should sit through a video only to be told to open the cube.
    if (m_SummonCube->IsCubeComplete()) return StartSummon(1, kModeAds);
    MobileADManager::Instance().ShowRewardAds(WhileAlive([this] { StartSummon(1, kModeAds); }));
}

void SummonHeroWindow::OnOpenSummonCube() {
    StartSummon(kBatch, kModeBonus);
    // The cube stays away during the request and the show. SummonProcess brings it back at its
    // end, or the Finally handler below does if no show is running.
    m_SummonCube->SetActive(false);
}

void SummonHeroWindow::OnShowRatio() {
    SessionData::Instance().OpenUrlWithSession(Settings::Instance().WebPage("/gateway.dev?page=heroratio"));
}

void SummonHeroWindow::StartSummon(int count, const std::string& mode) {
    // The bonus mode must pass, as it is the one that opens the full cube.
    if (m_SummonCube->IsCubeComplete() && mode != kModeBonus) {
        MainScene::Instance().ShowMessageBox("#MSG_EXIST_QUEST_CUBE");
        return;
    }

    CSummonHeroInfo request;
    // Despite its name this field carries the number of heroes, as text. The mode is empty for the
    // two ordinary buttons.
    request.m_nType = ToText(count);
    request.m_strMode = mode;
    // Count and mode are captured by copy because the reply comes after this method has returned,
    // when the caller's temporary string is gone.
    Send(&Server::SummonHero, request, [this, count, mode](const CSummonHeroInfoResultData& reply) {
        OnSummoned(reply, count);
        if (mode == kModeFree) RemindOfNextFreeSummon();
    }).Finally([this](const auto&) {
        // After a failed request, or a reply that found the window hidden, no new show will
        // restore the cube, so it is done here.
        if (!IsRoutineRunning(&SummonHeroWindow::SummonProcess)) m_SummonCube->SetActive(true);
    });
}

void SummonHeroWindow::OnSummoned(const CSummonHeroInfoResultData& reply, int count) {
    SessionData& session = SessionData::Instance();
    session.UpdateItem(reply.ITEM_RESULT);
    m_HeroList = reply.NEW_HERO_LIST;
    session.AddHeroList(m_HeroList);
    auto& player = *session.PLAYER_INFO;
    player.pl_summon_cnt = reply.pl_summon_cnt;
    player.pl_summon_level = reply.pl_summon_level;
    player.pl_summon_free_cnt = reply.pl_summon_free_cnt;
    player.pl_summon_free_date = reply.pl_summon_free_date;
    // Everything above must happen even if the player has left, or the session would lack the new
    // heroes and counters. Only the display is skipped.
    if (!IsVisible()) return;

    m_SummonCube->SetCubeData();
    // SummonProcess indexes m_HeroList without a check, so the count may not exceed its size: 10
    // asked for and 8 received plays 8.
    RestartRoutine(&SummonHeroWindow::SummonProcess, std::min(count, Count(m_HeroList)));
    CheckFreeButton();
    CheckTicket();
}

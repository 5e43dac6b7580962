/*
 * Keeps one chest slot in step with its record and sends the requests that open the chest or
 * shorten its wait. A record comes in through SetRewardInfo, and a routine then redraws the slot
 * about ten times a second from the record and the current time. A tap either collects a finished
 * chest at once or shows the popup, which calls back into ReceiveArenaBonusInfo with the chosen
 * mode. The reply goes to the session first and then to the slot.
 */
#include "screens/social/arena/ArenaRewardBox.h"

#include "battle/flow/start/ArenaStartWindow.h"
#include "data/TimeManager.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/ArenaRequests.h"
#include "screens/social/arena/ArenaRewardPopup.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(ArenaRewardBox);

namespace {

// Keys are earned at the circus.
void OfferCircus(const CReceiveArenaBonusInfoData& failure) {
    ShowServerError(failure, [] {
        MainScene::Instance().ResetLayout();
        MainScene::Instance().OnShowVillage(eVillageCode::Circus);
    });
}

}  // namespace

void ArenaRewardBox::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_ChestArea, m_EmptyArea, m_Sprite, m_Time, m_League, m_Background, m_SearchIcon,
                m_TweenPosition, m_CompleteEffect, m_CompleteLabel, m_OpenableTag);
    BIND_ACTIONS(layout, OnOpenBox);
}

// The start window hides while a hero is being looked at, which stops the clock.
void ArenaRewardBox::OnEnable() {
    RestartRoutine(&ArenaRewardBox::UpdateProcess);
}

void ArenaRewardBox::Init(bool resetData) {
    if (resetData) m_hRewardInfo = nullptr;
    // The flags and the frame go back to those of an unopened chest and stay so until the next
    // UpdateData. A caller that needs the true state at once must run UpdateData afterwards, as
    // SetRewardInfo does.
    m_bOpening = m_bComplete = false;
    m_Background->SetSprite("Back_ListItem");
    m_Background->SetActive(true);
    m_ChestArea->SetActive(HasChest());
    m_EmptyArea->SetActive(!HasChest());
    if (!HasChest()) return;
    m_League->SetText(GetString("LABEL_LEAGUE_NUMBER", m_hRewardInfo->ar_league));
    m_Sprite->SetSprite("Items_1095" + m_hRewardInfo->ar_grade.Str());
}

void ArenaRewardBox::SetRewardInfo(const Shared<CArenaRewardInfo>& chest) {
    m_hRewardInfo = chest;
    // Init has to come first: it clears the flags that UpdateData then derives from the new
    // record. The other way round, a running chest would look unopened until the next tick.
    Init(false);
    UpdateData();
}

void ArenaRewardBox::SetOpenigTag(bool show) {
    m_OpenableTag->SetActive(show);
}

bool ArenaRewardBox::HasChest() const {
    // A record alone is not a chest: one that is neither full nor opening counts as an empty slot,
    // the same as no record.
    return m_hRewardInfo && (m_hRewardInfo->IS_FULL() || m_hRewardInfo->IS_OPNING());
}

Routine ArenaRewardBox::UpdateProcess() {
    while (true) {
        UpdateData();
        co_await Seconds(0.1f);
    }
}

void ArenaRewardBox::UpdateData() {
    // The routine keeps running over an empty slot, so a chest that arrives later is picked up
    // without a restart.
    if (!HasChest()) return;
    const CArenaRewardInfo& chest = *m_hRewardInfo;
    m_bOpening = chest.IS_OPNING();
    m_bComplete = chest.IS_COMPLETE();

    // Clamped so that a chest past its end never shows a negative time. The value matters to a
    // running chest only; one that is not opening shows the full length of its wait instead.
    const int rest = std::max(0, chest.RestAt(TimeManager::GetCurrentTimestamp()));
    m_Time->SetText(m_bOpening ? Util::ToTimeFormat(rest, "LABEL_TIME_FORMAT1")
                               : Util::ToHourFormat(Util::ToInt(chest.ar_interval, -1)));
    m_Time->SetActive(!m_bComplete);
    m_CompleteLabel->SetActive(m_bComplete);
    m_CompleteEffect->SetActive(m_bComplete);
    // A finished chest is still opening, so the icon needs both flags to vanish when the wait
    // ends.
    m_SearchIcon->SetActive(m_bOpening && !m_bComplete);
    m_Background->SetSprite(m_bOpening ? "Back_ListItemSelect" : "Back_ListItem");
    // An open chest stands in its rays alone.
    m_Background->SetActive(!m_bComplete);
    m_TweenPosition->SetEnabled(m_bOpening);
}

void ArenaRewardBox::OnOpenBox() {
    if (!HasChest()) return;
    // A finished chest has nothing left to choose, so it is collected without the popup.
    if (m_bComplete) return ReceiveArenaBonusInfo("");
    MainScene::Instance().m_ArenaRewardPopup->ShowArenaRewardPopup(*this);
}

void ArenaRewardBox::ReceiveArenaBonusInfo(const std::string& mode) {
    CReceiveArenaBonusInfo request;
    request.m_nGameType = m_hRewardInfo->ar_gametype;
    request.m_nSlot = m_hRewardInfo->ar_slot;
    request.m_strMode = mode;
    Send(&Server::ReceiveArenaBonus, request,
         [this](const CReceiveArenaBonusInfoResultData& reply) { OnBonusReceived(reply); })
        .While(*this)
        .OnFailure([mode](const CReceiveArenaBonusInfoData& failure) {
            // Only a missing key leads to the circus. The same error code after "CASH" is shown as
            // an ordinary refusal.
            if (mode == "KEY" && failure.ERROR_CODE == "IDS_NOT_ENOUGH_ITEM") return OfferCircus(failure);
            ShowServerError(failure);
        });
}

void ArenaRewardBox::OnBonusReceived(const CReceiveArenaBonusInfoResultData& reply) {
    SessionData& session = SessionData::Instance();
    session.UpdateItem(reply.ITEM_RESULT);
    session.SetArenaRewardInfo(reply.REWARD_BOX);
    SetRewardInfo(reply.REWARD_BOX);
    // With "NO" the chest is still waiting, as after a key that only shortened the time. The items
    // and the record are up to date by then, and there are no heroes or quests to take over.
    if (reply.COMPLETE_OPEN == "NO") return;

    session.AddHeroList(reply.NEW_HERO_LIST);
    session.ShowHeroRewardList(reply.NEW_HERO_LIST, true);
    session.SetQuestInfo(reply.QUEST_INFO);
    MainScene::Instance().m_ArenaStartWindow->Refresh();
}

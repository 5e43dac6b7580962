/*
 * Shows what a chest holds and offers the ways to open it, depending on whether its arena already
 * has a chest running. ShowArenaRewardPopup takes the slot and its record and fills in the fixed
 * contents once; a routine then refreshes time, price and buttons about ten times a second.
 * Starting the wait is sent from here, while paying and using a key are passed on to the slot,
 * which handles the replies. The popup closes itself once the chest is finished.
 */
#include "screens/social/arena/ArenaRewardPopup.h"

#include "battle/flow/start/ArenaStartWindow.h"
#include "data/TimeManager.h"
#include "data/rules/ArenaRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/ArenaRequests.h"
#include "screens/social/arena/ArenaRewardBox.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/badges/LEDChecks.h"

REGISTER_COMPONENT(ArenaRewardPopup);

namespace {

constexpr Color kTimeAhead = Color::FromRgb(0x8CE860);
constexpr Color kTimeBlocked = Color::FromRgb(0xFF7A6E);
constexpr Color kOutOfKeys = Color::FromRgb(0xA0A0A0);

}  // namespace

void ArenaRewardPopup::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_CubeSprite, m_CoinLabel, m_CashLabel, m_HeroLabel, m_TimeLabel, m_ImmediatePrice,
                m_TitleLabel, m_KeyCountLabel, m_ReduceBtnSet, m_ButtonSet_OkCancel, m_ButtonSet_Item);
    BIND_ACTIONS(layout, OnOpenCube, OnDirectOpen, OnReduceTime, OnCancel);
}

void ArenaRewardPopup::ShowArenaRewardPopup(ArenaRewardBox& slot) {
    // Both references must be set before the rest runs, since ShowContents and the routine use the
    // record without a null check. The slot therefore has to hold a chest, which its OnOpenBox
    // makes sure of before it calls this.
    m_hRewardBox = slot;
    m_hRewardInfo = slot.GetRewardInfo();
    ShowWindow();
    ShowContents();
    ShowKeys();
    RestartRoutine(&ArenaRewardPopup::UpdateProcess);
}

void ArenaRewardPopup::ShowContents() {
    const int league = Util::ToInt(m_hRewardInfo->ar_league, -1);
    const int grade = Util::ToInt(m_hRewardInfo->ar_grade, -1);
    m_CoinLabel->SetText(Util::ToNumber(ArenaRules::ChestCoins(league, grade)));
    m_CashLabel->SetText(Util::ToNumber(ArenaRules::ChestMoonstones(league, grade)));
    m_CubeSprite->SetSprite("Items_1095" + ToText(grade));
    m_HeroLabel->SetText(GetString("LABEL_ARENA_HERO_DESC_" + ToText(grade)));
    m_TitleLabel->SetText(fmt::format("[{}] {}", GetString("LABEL_LEAGUE_NUMBER", league),
                                      GetString("LABEL_ARENA_CUBE_" + ToText(grade))));
}

// The tint is only a hint: without a key the button leads to the circus.
void ArenaRewardPopup::ShowKeys() {
    const int keys = std::max(0, SessionData::Instance().GetConsumableItemCount(ArenaRules::kChestKey));
    // The button spends one key; the count beside it is what the player has.
    m_KeyCountLabel->SetText(GetString("LABEL_CHEST_KEYS_OWNED", keys));
    // The button keeps its normal tint with at least one key, or without keys as long as the
    // circus check succeeds; otherwise its parts turn grey.
    const bool isWithinReach = keys > 0 || LEDChecks::CheckCircus();
    for (const auto& part : m_ReduceBtnSet) part->SetColor(isWithinReach ? Color() : kOutOfKeys);
}

Routine ArenaRewardPopup::UpdateProcess() {
    while (true) {
        UpdateData();
        co_await Seconds(0.1f);
    }
}

bool ArenaRewardPopup::IsArenaBusy() const {
    const auto chests = SessionData::Instance().GetArenaRewardInfo(Util::ToInt(m_hRewardInfo->ar_gametype, -1));
    // This chest counts too, so the popup of a running chest finds its arena busy. A finished
    // chest that has not been collected does not block the others.
    return std::ranges::any_of(chests, [](const auto& chest) { return chest->IS_OPNING() && !chest->IS_COMPLETE(); });
}

void ArenaRewardPopup::UpdateData() {
    const CArenaRewardInfo& chest = *m_hRewardInfo;
    // Reached when the wait ends while the popup is open. Leaving here skips the redraw, since
    // none of the choices applies any more; the slot then offers the chest for collection.
    if (chest.IS_COMPLETE()) return OnCancel();
    const bool isBusy = IsArenaBusy();
    // One set excludes the other: the first when the wait can be started, the second when a chest
    // is already running, this one or another.
    m_ButtonSet_OkCancel->SetActive(!isBusy);
    m_ButtonSet_Item->SetActive(isBusy);

    const bool isOpening = chest.IS_OPNING();
    // A running chest counts what is left, an unopened one its full wait. The price below is
    // worked out from the same number, so it matches the time on display.
    const int rest = isOpening ? chest.RestAt(TimeManager::GetCurrentTimestamp()) : Util::ToInt(chest.ar_interval, -1);
    m_TimeLabel->SetText(isOpening ? Util::ToTimeFormat(rest, "LABEL_TIME_FORMAT1") : Util::ToHourFormat(rest));
    // Red marks a chest that cannot start because another one in the arena is running. The running
    // chest itself keeps the green.
    m_TimeLabel->SetColor(isBusy && !isOpening ? kTimeBlocked : kTimeAhead);
    m_ImmediatePrice->SetText(ToText(ArenaRules::OpenNowPrice(rest)));
}

void ArenaRewardPopup::OnOpenCube() {
    COpenArenaBoxInfo request;
    request.m_nGameType = m_hRewardInfo->ar_gametype;
    request.m_nSlot = m_hRewardInfo->ar_slot;
    Send(&Server::OpenArenaBox, request, [this](const COpenArenaBoxInfoResultData& reply) {
        // The session gets the new record before the start window refreshes, so that the refresh
        // can find the chest as opening.
        SessionData::Instance().SetArenaRewardInfo(reply.REWARD_BOX);
        MainScene::Instance().m_ArenaStartWindow->Refresh();
        OnOK();
    }).OnFailure([this](const COpenArenaBoxInfoData& failure) {
        ShowServerError(failure);
        // A refusal closes the popup as well, but with the result Cancel.
        OnCancel();
    });
}

void ArenaRewardPopup::OnDirectOpen() {
    // The popup closes without waiting for the reply. The slot sends the request, and it also
    // shows any error and takes over the new record.
    m_hRewardBox->ReceiveArenaBonusInfo("CASH");
    OnOK();
}

void ArenaRewardPopup::OnReduceTime() {
    m_hRewardBox->ReceiveArenaBonusInfo("KEY");
    OnOK();
}

void ArenaRewardPopup::OnOK() {
    // The result is set before closing, so it is already right when the close is handled.
    m_eResult = eArenaRewardPopupResult::OK;
    OnCloseWindow();
}

void ArenaRewardPopup::OnCancel() {
    m_eResult = eArenaRewardPopupResult::Cancel;
    OnCloseWindow();
}

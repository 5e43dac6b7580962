/*
 * Shows one farm plot and sends the player's sowing, pulling and harvesting of it to the server.
 * Status is derived from the crop and its sowing time in SetData, and a routine counts down until
 * the crop is ripe. Clicks and dragged tools both end in ReceiveTowerRewardInfo, which allows one
 * request at a time per plot. A reply replaces the session's village timers, and the plot then
 * redraws itself from them before a harvest or a reminder is handled.
 */
#include "screens/economy/village/farm/FarmField.h"

#include "data/TimeManager.h"
#include "data/rules/FarmRules.h"
#include "engine/core/Log.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/VillageModes.h"
#include "screens/economy/village/Village.h"
#include "screens/economy/village/farm/CarrotFarmSeedWindow.h"
#include "screens/economy/village/farm/CarrotFarmWindow.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/lobby/TopMenu.h"
#include "shell/widgets/MovingSprite.h"
#include "startup/bridge/ExternalInterface.h"

REGISTER_COMPONENT(FarmField);

namespace {

// Where the labels of a harvest start, above the plot's centre.
constexpr float kYieldRise = -20;
// Starts 30 further from the centre than the yield label, because one harvest can show both.
constexpr float kFindRise = -50;

// The festive carrot has a picture of its own only when ripe and grows like a plain one. Codes not
// listed here are drawn as plain carrots.
const char* CropPicture(int crop, bool isRipe) {
    switch (crop) {
        case FarmRules::kMoonStone: return isRipe ? "Crop_MoonStone_Complete" : "Crop_MoonStone_Grow";
        case FarmRules::kGoldMoonStone: return isRipe ? "Crop_MoonStone_Complete_Gold" : "Crop_MoonStone_Grow_Gold";
        case FarmRules::kGoldCarrot: return isRipe ? "Crop_Carrot_Complete_Gold" : "Crop_Carrot_Grow_Gold";
        case FarmRules::kFestiveCarrot: return isRipe ? "Crop_Carrot_Complete_XMas" : "Crop_Carrot_Grow";
        default: return isRipe ? "Crop_Carrot_Complete" : "Crop_Carrot_Grow";
    }
}

CarrotFarmWindow& Farm() {
    return *MainScene::Instance().m_CarrotFarmWindow;
}

}  // namespace

void FarmField::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Crop, m_RipeGlow, m_EmptyArea, m_TimeLabel, m_ClosedField, m_OpenField);
    BIND_ACTIONS(layout, OnClickFarm);
}

void FarmField::SetClosed(bool closed) {
    // None lasts only until SetData works out the real status; while the plot is Closed, SetData
    // changes nothing.
    m_hFarmStatus = closed ? eFarmStatus::Closed : eFarmStatus::None;
    m_ClosedField->SetActive(closed);
    m_OpenField->SetActive(!closed);
}

void FarmField::SetFarmSlotID(int slot) {
    m_nSlotID = slot;
    const CVillageData& timers = *SessionData::Instance().GetVillageData();
    SetData(timers.GetCarrotDate(slot), timers.GetCarrotValue(slot), true);
}

void FarmField::SetData(int64_t time, int value, bool start) {
    if (IsClosed()) return;
    m_nTime = time;
    m_nValue = value;
    m_hFarmStatus = SecondsLeft() > 0 ? eFarmStatus::Grow : eFarmStatus::Complete;
    // Comes after the time check because an empty plot has no meaningful sowing time and could
    // otherwise pass for growing or ripe.
    if (value == FarmRules::kNoCrop) m_hFarmStatus = eFarmStatus::Empty;

    const bool isRipe = m_hFarmStatus == eFarmStatus::Complete;
    m_Crop->SetSprite(CropPicture(value, isRipe));
    m_Crop->SetActive(m_hFarmStatus != eFarmStatus::Empty);
    m_RipeGlow->SetActive(isRipe);
    m_EmptyArea->SetActive(m_hFarmStatus == eFarmStatus::Empty);
    m_TimeLabel->SetActive(m_hFarmStatus == eFarmStatus::Grow);
    // UpdateTime itself calls SetData with `start` false when it ends, so that it does not restart
    // the routine it is running in.
    if (start && m_hFarmStatus == eFarmStatus::Grow && IsActiveInScene()) RestartRoutine(&FarmField::UpdateTime);
}

int64_t FarmField::SecondsLeft() const {
    // A crop of 600 seconds sown at 1000 has 400 left at 1200. At 1600 nothing is left, and
    // SetData calls it ripe.
    return m_nTime + FarmRules::CropOf(m_nValue).seconds - TimeManager::GetCurrentTimestamp();
}

Routine FarmField::UpdateTime() {
    // The loop still runs at 0, so it ends only once the time left is negative. The call after it
    // then finds the crop ripe and swaps the picture.
    for (int64_t left = SecondsLeft(); left >= 0; left = SecondsLeft()) {
        m_TimeLabel->SetText(Util::ToTimeFormat(left, "LABEL_TIME_FORMAT_MIN"));
        // In the last minute the time is checked ten times a second, so that the change to ripe
        // comes promptly.
        co_await Seconds(left < GameDay::kSecondsPerMinute ? 0.1f : 1.0f);
    }
    SetData(m_nTime, m_nValue, false);
}

void FarmField::OnClickFarm() {
    MainScene& scene = MainScene::Instance();
    switch (m_hFarmStatus) {
        case eFarmStatus::Empty:
            scene.m_CarrotFarmSeedWindow->ShowCarrotFarmSeedWindow([this](CarrotFarmSeedWindow& choice) {
                ReceiveTowerRewardInfo(VillageModes::kSow, static_cast<int>(choice.m_hCarrotFarmSeedType));
            });
            break;
        case eFarmStatus::Grow:
            // Pulling out a growing crop is offered only here, behind a question; a dragged tool
            // passes over growing plots without effect.
            scene.Confirm("#MSG_PULLOUT_CROP", [this] { ReceiveTowerRewardInfo(VillageModes::kPull); });
            break;
        case eFarmStatus::Complete: ReceiveTowerRewardInfo(VillageModes::kHarvest); break;
        case eFarmStatus::Closed: scene.ShowMessageBox("#MSG_CLOSED_FARM"); break;
        case eFarmStatus::None: break;
    }
}

void FarmField::OnDragFarm() {
    if (!Farm().IsHarvestMode()) return;
    const eHarvestType tool = Farm().GetSeedType();
    if (tool == eHarvestType::Sickle) {
        if (m_hFarmStatus == eFarmStatus::Complete) ReceiveTowerRewardInfo(VillageModes::kHarvest);
    } else if (m_hFarmStatus == eFarmStatus::Empty) {
        // The tool's number is sent as the seed, just as a click sends the seed window's choice.
        // Carrot is 1 and MoonStone is 2 in both enums, and they must stay equal. Sickle, which is
        // 3, never gets this far.
        ReceiveTowerRewardInfo(VillageModes::kSow, static_cast<int>(tool));
    }
}

void FarmField::ReceiveTowerRewardInfo(const char* mode, int seed) {
    // Sets the flag and returns if it was already set. A tool held over the plot calls every
    // frame, and this keeps it to one request until Finally clears the flag.
    if (std::exchange(m_bLoading, true)) return;
    // The string_view makes this compare the text; two plain char pointers would compare
    // addresses.
    const bool isHarvest = std::string_view(mode) == VillageModes::kHarvest;
    const auto accept = [this, isHarvest](const Yield& reply) {
        isHarvest ? UpdateGetFarmPacket(reply) : UpdateSeedFarmPacket(reply);
        SessionData::Instance().SetQuestInfo(reply.QUEST_INFO);
        CarrotFarmWindow::UpdateLobbyBadge();
    };
    SendQuietly(&Server::ReceiveTowerReward, Village::Request(mode, ToText(m_nSlotID), ToText(seed)), accept)
        .While(*this)
        .OnFailure([this](const CReceiveTowerRewardInfoData& failure) {
            // A tool that stayed over the plot would ask again every frame.
            Farm().OnHarvestRelease();
            ShowServerError(failure);
            // When the server reports the plot as out of date, the failure can carry the current
            // state, which is then shown as if it were a sowing reply.
            if (failure.ERROR_CODE != VillageModes::kPlotOutOfDate || !failure.RESULT_DATA) return;
            Log::Warning("Update Farmfield!");
            UpdateSeedFarmPacket(*failure.RESULT_DATA);
        })
        .Finally([this](const auto&) { m_bLoading = false; });
}

void FarmField::TakeTimers(const Yield& reply) {
    ShowLeafEffect();
    // The new timers must be in the session before SetFarmSlotID, which reads them from there. A
    // reply without them redraws the plot from those already held.
    if (reply.VILLAGE_DATA) SessionData::Instance().VILLAGE_DATA = reply.VILLAGE_DATA;
    SetFarmSlotID(m_nSlotID);
}

void FarmField::UpdateSeedFarmPacket(const Yield& reply) {
    TakeTimers(reply);
    // Pulling ends here as well and leaves the plot empty, so no reminder is due.
    if (m_hFarmStatus != eFarmStatus::Grow) return;
    // Adding the slot gives each plot its own reminder number: slot 3 uses CarrotFarm + 3.
    ExternalInterface::Instance().SendLocalPush(static_cast<int>(ePushType::CarrotFarm) + m_nSlotID, SecondsLeft(),
                                                GetString("MSG_PUSH_CARROT_TITLE"), GetString("MSG_PUSH_CARROT_DESC"),
                                                1, ePushType::CarrotFarm);
}

void FarmField::UpdateGetFarmPacket(const Yield& reply) {
    TakeTimers(reply);
    AudioPlayer::Instance().GetItem();
    if (reply.ITEM_RESULT) ShowHarvest(reply.ITEM_RESULT);
}

void FarmField::ShowHarvest(const Shared<CItemObject>& result) {
    const TopMenu& bar = TopMenu::Instance();
    const int carrots = Util::ToInt(result->StrengthAdd, 0);
    const int moonStones = Util::ToInt(result->CashAdd, 0);
    if (carrots > 0) ShowGain(carrots, "Icon_Carrot", kYieldRise);
    if (moonStones > 0) ShowGain(moonStones, "Icon_MoonStone", kYieldRise);

    // This action takes the held items and must reach exactly one of the branches below: it goes
    // to the moon stones' flight, else to the carrots', and runs at once if neither flies. A
    // harvest of both shows two labels but one flight.
    const Action store = Farm().HoldHarvest(result);
    if (moonStones > 0) {
        MovingSprite::Fly(GetNode(), *bar.m_CashArea, "Icon_MoonStone", store).ScaleBody(Village::kRewardIconScale);
    } else if (carrots > 0) {
        MovingSprite::Fly(GetNode(), *bar.m_StrengthArea, "Icon_Carrot", store).ScaleBody(Village::kRewardIconScale);
    } else {
        store();
    }

    // A consumable found along the way flies without the action, because the branches above
    // already take the whole result.
    if (const auto find = Village::FirstConsumable(*result)) {
        MovingSprite::Fly(GetNode(), *bar.m_MenuButton, Village::IconOf(*find)).ScaleBody(Village::kRewardIconScale);
        ShowGain(Util::ToInt(find->im_add, 0), Village::IconOf(*find), kFindRise);
    }
}

void FarmField::ShowGain(int count, const std::string& icon, float rise) {
    SessionData::ShowAddItemCount(count, icon, GetNode().WorldPosition(), *MainScene::Instance().m_CommonViewTransform,
                                  rise);
}

void FarmField::ShowLeafEffect() {
    if (IsActiveInScene()) Layouts::Instantiate("Effect/Leaf", GetNode());
}

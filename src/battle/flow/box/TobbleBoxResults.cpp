// After a victory the box reports it, and shows the rewards behind its doors.

#include "battle/flow/Trace.h"
#include "battle/flow/box/TobbleBox.h"
#include "battle/flow/box/TobbleBoxSlot.h"
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/window/EndPoint.h"
#include "battle/flow/window/PlayDungeon.h"
#include "data/SessionData.h"
#include "engine/core/Log.h"
#include "protocol/requests/ArenaRequests.h"
#include "protocol/requests/ClanRequests.h"
#include "protocol/requests/SpecialDungeonRequests.h"
#include "protocol/requests/StoryRequests.h"
#include "shell/widgets/UIButtonHelper.h"
#include "startup/ads/MobileADManager.h"

namespace {

constexpr int kFullTeam = 6;
constexpr int kChestUpgradeLevel = 3;
/// The lesser chests that the doors tease with before they show the real one, by its grade from 1.
constexpr int kChestTeasers[][TobbleBox::kSlotCount] = {{1, 1, 1}, {1, 2, 1}, {2, 2, 2}, {2, 3, 3}, {3, 3, 3}};

// A null reply counts as a failure, so callers can test this once before they reach into the
// payload.
template <class Payload>
bool Succeeded(const Shared<Reply<Payload>>& reply) {
    return reply && reply->IsSuccess();
}

TobbleCommand RewardCommand(eItemCategory category, int64_t value, int count) {
    return {.COMMAND_TYPE = eTobbleCommandType::Reward, .REWARD_TYPE = category, .VALUE = value, .COUNT = count};
}

eItemCategory CategoryOf(const CAddItem& reward) {
    return static_cast<eItemCategory>(Util::ToInt(reward.type, 0));
}

/// Gives each piece of equipment in the list the serial of its new record, and drops those that have none.
void NameEquipment(CGameResultInfoResultData& result) {
    const auto records = result.ITEM_RESULT ? result.ITEM_RESULT->WeaponRet : nullptr;
    std::vector<Shared<CAddItem>> rewards;
    size_t next = 0;
    for (const auto& reward : result.ADD_ITEM_LIST) {
        if (CategoryOf(*reward) == eItemCategory::WEAPON) {
            // Equipment and records are paired in order. With three weapons and two records, the
            // third weapon is left out while the rewards of other kinds keep their places.
            if (next == records.size()) continue;
            reward->value = records[next++]->im_sid;
            reward->count = "1";
        }
        rewards.push_back(reward);
    }
    // This changes the reply itself, which m_hDungeonResultData shares, so the battle's closing
    // step receives the amended list as well.
    result.ADD_ITEM_LIST = std::move(rewards);
}

// Brings a special dungeon's reply into the shape the doors need, by turning its consumables into
// reward entries. It appends to the list, so it should run once for a reply.
void FillInRewards(CSpecialGameResultInfoResultData& result, int stars) {
    result.nRate = stars;
    // Done before the early return, so the list exists even when the reply carries no item result.
    result.hAddItemList.MakePresent();
    if (!result.ITEM_RESULT) return;
    result.nCoin = Util::ToInt(result.ITEM_RESULT->CoinAdd, 0);
    result.nExp = Util::ToInt(result.ITEM_RESULT->ExpAdd, 0);
    for (const auto& consumable : result.ITEM_RESULT->ConsumableRet) {
        const auto reward = MakeShared<CAddItem>();
        reward->type = ToText(eItemCategory::CONSUMABLE);
        reward->value = consumable->im_code;
        reward->count = consumable->im_add;
        result.hAddItemList.push_back(reward);
    }
}

}  // namespace

// Marks the victory as reported before anything is sent, which also shuts off respins while the
// reply is awaited. The mode settles story and special dungeons; the kinds of player battle are
// told apart by asking the battle.
void TobbleBox::SendResult() {
    m_bSendResult = true;
    if (m_TobbleBoxMode == eTobbleBoxMode::GameResult) return SendStoryResult();
    if (m_TobbleBoxMode == eTobbleBoxMode::SpecialDungeonResult) return SendSpecialDungeonResult();
    if (m_Battle->IsColosseum()) return SendColosseumResult();
    // Whatever is neither a colosseum fight nor a clan war attack is reported as an arena fight.
    if (m_Battle->GetGameType() != eGameType::CLAN_WAR_ATTACK) return SendArenaResult();
    m_Battle->SendClanWarResult(WhileAlive([this](const auto& reply) { SetClanwarResult(reply); }));
}

void TobbleBox::SendStoryResult() {
    const auto showRewards = [this](const Shared<CGameResultInfoResult>& reply) {
        m_hDungeonResultData = reply;
        // Must come before the routine starts, since the doors look up equipment by the serial
        // that is written here.
        NameEquipment(*reply->DATA->RESULT_DATA);
        StartRoutine(&TobbleBox::OpenProcess_GameResult, reply->DATA->RESULT_DATA->ADD_ITEM_LIST);
    };
    SessionData& session = SessionData::Instance();
    // The rating is stored in the session first, and the same stored value is then sent.
    session.m_nLastStarRate = m_Battle->GetResultRate();
    session.GameResult(m_Battle->m_nDungeonCode, session.m_nLastStarRate, ToInt32(m_Battle->m_nDungeonLevel),
                       m_Battle->GetResultExtraBonusRate(), m_Battle->GetSummonDragonCount(), WhileAlive(showRewards),
                       "");
}

void TobbleBox::SendSpecialDungeonResult() {
    // The stars are captured when the report is sent, so the result carries the rating of that
    // moment and not one worked out after the reply.
    const auto showRewards = [this,
                              stars = m_Battle->GetResultRate()](const Shared<CSpecialGameResultInfoResult>& reply) {
        m_hSpecialDungeonResultData = reply;
        FillInRewards(*reply->DATA->RESULT_DATA, stars);
        StartRoutine(&TobbleBox::OpenProcess_SpecialGameResult, reply->DATA->RESULT_DATA->hAddItemList);
    };
    SessionData::Instance().SpecialGameResult(static_cast<int>(m_Battle->GetGameType()),
                                              ToInt32(m_Battle->m_nDungeonLevel), m_Battle->GetResultExtraBonusRate(),
                                              WhileAlive(showRewards));
}

void TobbleBox::SendArenaResult() {
    const auto showChest = [this](const Shared<CArenaResultInfoResult>& reply) {
        if (!Succeeded(reply)) return m_Battle->LeaveAfterErrorBox();
        // Kept before the chest is looked at, because CheckDungeonResult hands this member to the
        // battle.
        m_hArenaResultData = reply;
        const auto& chest = reply->DATA->RESULT_DATA->ARENA_REWARD_INFO;
        // Without a chest there is nothing to put behind the doors, so the battle is completed at
        // once.
        if (!chest) return CheckDungeonResult();
        StartRoutine(&TobbleBox::OpenProcess_ArenaResult, chest);
    };
    // The last argument tells whether the team was complete: five heroes send "NONE", six send
    // "FULL".
    SessionData::Instance().ArenaResult(m_Battle->GetGameType(), m_Battle->m_nDungeonCode, m_Battle->m_nTargetSID,
                                        m_Battle->m_nTargetServer, WhileAlive(showChest),
                                        GetAllyTeam()->GetHeroCount() < kFullTeam ? "NONE" : "FULL");
}

void TobbleBox::SendColosseumResult() {
    const auto showRewards = [this](const Shared<CColosseumResultInfoResult>& reply) {
        if (!Succeeded(reply)) return m_Battle->LeaveAfterErrorBox();
        m_hColosseumResultData = reply;
        const RewardList& rewards = reply->DATA->RESULT_DATA->ADD_ITEM_LIST;
        // Only a missing list skips the doors. A list that is present but empty still opens all
        // three, with an error logged for each.
        if (rewards.IsNull()) return CheckDungeonResult();
        StartRoutine(&TobbleBox::OpenProcess_GameResult, rewards);
    };
    SessionData::Instance().ColosseumResultInfo(WhileAlive(showRewards), "VICTORY");
}

void TobbleBox::SetClanwarResult(const Shared<CClanWarResultInfoResult>& reply) {
    if (!Succeeded(reply)) return m_Battle->LeaveAfterErrorBox();
    SetClanwarData(reply);
    StartRoutine(&TobbleBox::OpenProcess_ClanWarResult, reply);
}

// Shared by story and colosseum victories. It differs from the special dungeon's routine only in
// hiding the banner first.
Routine TobbleBox::OpenProcess_GameResult(RewardList rewards) {
    MobileADManager::Instance().HideAdmobBanner();
    co_await OpenProcess_SpecialGameResult(std::move(rewards));
}

// The list is taken by value because the routine suspends and lives on after the reply's callback
// has returned.
Routine TobbleBox::OpenProcess_SpecialGameResult(RewardList rewards) {
    Doors doors;
    for (int i = 0; i < kSlotCount; ++i) {
        // A door without a reward still opens, with a default command behind it. Two rewards leave
        // the third door so, and a fourth reward would not appear on any door.
        if (i >= Count(rewards)) {
            Log::Error("No reward behind door {}", i + 1);
            continue;
        }
        const CAddItem& reward = *rewards[i];
        doors[i] = RewardCommand(CategoryOf(reward), Util::ToLong(reward.value, 0), Util::ToInt(reward.count, 0));
    }
    co_await OpenResultDoors(doors);
    OnResultShown();
}

Routine TobbleBox::OpenProcess_ClanWarResult(Shared<CClanWarResultInfoResult> reply) {
    MobileADManager::Instance().HideAdmobBanner();
    // The stars fill the doors from the left: a gain of 2 gives two lit stars and one grey. An
    // unreadable gain counts as none.
    const int stars = Util::ToInt(reply->DATA->RESULT_DATA->STAR_GAIN, 0);
    Doors doors;
    for (int i = 0; i < kSlotCount; ++i) {
        doors[i].COMMAND_TYPE = i < stars ? eTobbleCommandType::Star_Enable : eTobbleCommandType::Star_Disable;
    }
    co_await OpenResultDoors(doors);
    OnResultShown();
}

Routine TobbleBox::OpenProcess_ArenaResult(Shared<CArenaRewardInfo> chest) {
    Trace("OpenProcess_ArenaResult0");
    MobileADManager::Instance().HideAdmobBanner();
    Trace("OpenProcess_ArenaResult1");
    // The clamp keeps the index inside the teaser table, and the real chest is shown with the
    // clamped grade too. Grade 3 teases with 2, 2, 2 and then shows three chests of grade 3; a 9
    // would be treated as 5.
    const int grade = std::clamp(Util::ToInt(chest->ar_grade, 1), 1, Count(kChestTeasers));
    Trace("OpenProcess_ArenaResult2");
    Doors doors;
    for (int i = 0; i < kSlotCount; ++i) {
        doors[i] = RewardCommand(eItemCategory::ARENA_REWARDBOX, kChestTeasers[grade - 1][i], 1);
    }
    Trace("OpenProcess_ArenaResult3");
    co_await OpenResultDoors(doors);

    Trace("OpenProcess_ArenaResult4");
    // The second round has no pause between doors, so the real chest appears behind all three
    // together. ShowCommand must come first: it marks the door open, and UpgradeSlotItem ignores a
    // closed one.
    for (int i = 0; i < kSlotCount; ++i) {
        ShowCommand(i, RewardCommand(eItemCategory::ARENA_REWARDBOX, grade, 1));
        m_SlotList[i]->UpgradeSlotItem(kChestUpgradeLevel);
    }
    Trace("OpenProcess_ArenaResult5");
    OnResultShown();
    Trace("OpenProcess_ArenaResult6");
}

// The part common to all victories. It leaves the status at Opening and Go greyed, so the caller
// has to finish with OnResultShown, after any extra show of its own.
Routine TobbleBox::OpenResultDoors(Doors doors) {
    // The reply has cleared this, but a victory is reported only once.
    m_bSendResult = true;
    EnableOpenButton(false);
    EnableGoButton(true);
    // Go closes the box only once every door is open, and is drawn greyed until then.
    m_GoBtn->SetEnable(false);
    m_Battle->GetEndPoint()->Open();
    co_await Seconds(0.3f);

    m_TobbleBoxStatus = eTobbleBoxStatus::Opening;
    for (int i = 0; i < kSlotCount; ++i) {
        ShowCommand(i, doors[i]);
        co_await Seconds(kDoorInterval);
    }
}

// Ends what OpenResultDoors began. Without this call Go would stay greyed and the opened event
// would not be raised.
void TobbleBox::OnResultShown() {
    m_TobbleBoxStatus = eTobbleBoxStatus::Opened;
    m_GoBtn->SetEnable(true);
    Invoke(m_hOpendEvent);
}

// Completes the battle with the reply kept for its mode, so that reply must have been stored
// first. Nothing happens while a failure is being handled, or in a mode that has no result.
void TobbleBox::CheckDungeonResult() {
    if (m_Battle->m_bFailDungeonIng) return;
    if (m_TobbleBoxMode == eTobbleBoxMode::GameResult) {
        m_Battle->OnCompleteDungeon(m_hDungeonResultData);
    } else if (m_TobbleBoxMode == eTobbleBoxMode::SpecialDungeonResult) {
        m_Battle->OnCompleteSpecialDungeon(m_hSpecialDungeonResultData);
    } else if (m_TobbleBoxMode != eTobbleBoxMode::ArenaResult) {
        // The branches after this one are reached only in ArenaResult mode. They test for the
        // colosseum before the clan war, in the same order as SendResult.
        return;
    } else if (m_Battle->IsColosseum()) {
        m_Battle->OnCompleteColosseum(m_hColosseumResultData);
    } else if (m_Battle->GetGameType() == eGameType::CLAN_WAR_ATTACK) {
        m_Battle->OnCompleteClanWar(m_hClanWarResultData);
    } else {
        m_Battle->OnCompleteArena(m_hArenaResultData);
    }
}

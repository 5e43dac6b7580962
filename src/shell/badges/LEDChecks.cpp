/*
 * Decides whether a badge's condition holds, from the session store and the current time. `IsLit`
 * is the way in: it returns false until player data exists, then picks the check for the code, so
 * the checks may use `PLAYER_INFO` without testing it. Records that can be absent on their own,
 * such as the mail box or the settings, are tested where they are read. The checks run afresh on
 * each call and finish within it.
 */
#include "shell/badges/LEDChecks.h"

#include "data/SessionData.h"
#include "data/TimeManager.h"
#include "data/rules/ArenaRules.h"
#include "data/rules/ConsumableRules.h"
#include "data/rules/QuestRules.h"
#include "data/rules/StageRules.h"

namespace LEDChecks {

namespace {

using std::ranges::any_of;

// Reward records with a game type from 1000 up belong to leader arenas; `CheckArena2_Empty` looks
// them up by the leader's hero code.
constexpr int kFirstLeaderArena = 1000;

SessionData& Session() {
    return SessionData::Instance();
}

bool IsEmptySlot(const Shared<CArenaRewardInfo>& chest) {
    // A chest record can exist without a chest in it: a league below 1, or one that does not
    // parse, marks the slot as empty.
    return Util::ToInt(chest->ar_league, -1) < 1;
}

RecordList<CArenaRewardInfo> MainArenaChests() {
    return Session().GetArenaRewardInfo(static_cast<int>(eGameType::MainPVP));
}

bool CheckArena1_OpenBox() {
    const auto chests = MainArenaChests();
    // Lit when a chest is ready or when none is being opened. The second part also holds for an
    // empty list, so a player without chests gets the dot too.
    return any_of(chests, [](const auto& chest) { return chest->IS_COMPLETE(); }) ||
           !any_of(chests, [](const auto& chest) { return chest->IS_OPNING(); });
}

bool CheckArena2_OpenBox() {
    return any_of(Session().ARENA_REWARD_INFO, [](const auto& chest) {
        return Util::ToInt(chest->ar_gametype, -1) >= kFirstLeaderArena && (chest->IS_FULL() || chest->IS_COMPLETE());
    });
}

bool CheckArena1_Empty() {
    const auto chests = MainArenaChests();
    // Slots may have no record at all, so the count is compared first: 3 records for 4 slots means
    // a free slot even if all 3 are filled.
    return Count(chests) < ArenaRules::ChestSlots(eGameType::MainPVP) || any_of(chests, IsEmptySlot);
}

bool CheckArena2_Empty(int64_t leaderCode) {
    return any_of(Session().GetLeaderList(), [leaderCode](const auto& leader) {
        const int code = leader->hr_code_i();
        // Code 0 lets every leader through. Leaders whose hero the player does not own are
        // skipped, so their empty slots never light the badge.
        if ((leaderCode > 0 && code != leaderCode) || !Session().IsExistHeroDataByCode(code)) return false;
        const auto chests = Session().GetArenaRewardInfo(code);
        return chests.empty() || any_of(chests, IsEmptySlot);
    });
}

bool CheckQuest_Cube() {
    return QuestRules::IsCubeFull(*Session().PLAYER_INFO);
}

bool HasCompleteQuest(bool daily) {
    return any_of(Session().QUEST_INFO, [daily](const auto& entry) {
        const CQuestData& quest = *entry.second;
        // Daily quests and the rest share one table; this comparison lets `Quest_Complete` and
        // `Achieve_Complete` split it without overlap.
        return QuestRules::IsDaily(quest) == daily &&
               QuestRules::IsClaimable(quest, TimeManager::GetCurrentTimestamp());
    });
}

bool CheckQuest_Complete() {
    return HasCompleteQuest(true);
}

bool CheckAchieve_Complete() {
    return HasCompleteQuest(false);
}

bool CheckSpecialDungeon_Enable() {
    const auto& dungeons = Session().SPECIAL_DUNGEON_INFO;
    return dungeons && any_of(dungeons->GetDataList(),
                              [](const auto& slot) { return slot.sd_date_i <= TimeManager::GetCurrentTimestamp(); });
}

bool CheckDungeon_Reward(int64_t areaId) {
    for (const auto& [id, area] : Session().DUNGEON_AREA_INFO) {
        if (areaId > 0 && id != areaId) continue;
        // Boxes count from 1 and the division drops the remainder: at 10 stars per box, 25 stars
        // would earn boxes 1 and 2. Any earned box not yet received lights the badge.
        for (int box = 1; box <= area->m_nRateSum / StageRules::kStarsPerBox; ++box) {
            if (!area->IsReceiveReward(box)) return true;
        }
    }
    return false;
}

bool CheckConsumable() {
    return any_of(Session().ITEM_CONSUMABLE_INFO, [](const auto& entry) {
        const int code = entry.first;
        return ConsumableRules::IsContainer(code) && Session().GetConsumableItemCount(code) > 0;
    });
}

bool CheckAccount() {
    // Lit only while none of the four sign-in services is linked; linking a single one turns it
    // off.
    const auto& member = Session().MEMBER_DATA;
    return member && member->mb_facebook_id.IsEmpty() && member->mb_gamecenter_id.IsEmpty() &&
           member->mb_google_id.IsEmpty() && member->mb_apple_id.IsEmpty();
}

bool CheckMail() {
    const auto& mailBox = Session().MAIL_INFO;
    return mailBox && any_of(mailBox->MAIL_LIST, [](const auto& mail) {
               // A mail is looked up by both serials together, with -1 standing in for one that
               // does not parse.
               return !Session().IsReadMail(Util::ToLong(mail->mi_sid, -1), Util::ToInt(mail->nt_sid, -1));
           });
}

bool CheckEvent() {
    const auto& mailBox = Session().MAIL_INFO;
    return mailBox && any_of(mailBox->EVENT_LIST, [](const auto& event) {
               return event->ev_popup != "N" && !Session().IsReadEvent(Util::ToLong(event->ev_sid, -1));
           });
}

bool CheckAttend() {
    const auto& setting = Session().PLAYER_SETTING_INFO;
    if (!setting) return false;
    const int64_t midnight = TimeManager::GetMidnightTimestamp();
    // A date before today's midnight means today's attendance is not taken. A missing date reads
    // as 0 and so counts as not taken. The second date matters only once the first is done, and
    // only with the package enabled.
    if (Util::ToLong(setting->ps_attend_date, 0) < midnight) return true;
    return Util::ToLong(setting->ps_attend_date_more, 0) < midnight && Session().IsPackage1Enable();
}

}  // namespace

bool IsLit(eLED_Code code, int64_t value) {
    // Keeps the checks below from dereferencing absent player data.
    if (!Session().PLAYER_INFO) return false;

    using enum eLED_Code;
    // clang-format off
    switch (code) {
        case FreeSummon:            return CheckFreeSummon();
        case SummonBox:             return CheckSummonBox();
        case Arena1_OpenBox:        return CheckArena1_OpenBox();
        case Arena2_OpenBox:        return CheckArena2_OpenBox();
        case Arena1_Empty:          return CheckArena1_Empty();
        case Arena2_Empty:          return CheckArena2_Empty(value);
        case Craft_Enable:          return CheckCraft_Enable();
        case Quest_Cube:            return CheckQuest_Cube();
        case Craft_Order:           return CheckCraft_Order();
        case Village_Reward:        return CheckVillage_Reward();
        case Village_Build:         return CheckVillage_Build();
        case Carrot_Free:           return CheckCarrot_Free();
        case GoldMine_Free:         return CheckGoldMine_Free();
        case SpecialDungeon_Enable: return CheckSpecialDungeon_Enable();
        case HeroBook_Reward:       return CheckHeroBook_Reward();
        case Quest_Complete:        return CheckQuest_Complete();
        case Achieve_Complete:      return CheckAchieve_Complete();
        case Tobble_Upgrade:        return CheckTobble_Upgrade();
        case Hero_LevelUp:          return CheckHero_LevelUp(value);
        case Hero_Equip:            return CheckHero_Equip(value);
        case Hero_GradeUp:          return CheckHero_GradeUp(value);
        case Dungeon_Reward:        return CheckDungeon_Reward(value);
        case Shop:                  return CheckDungeon_Shop();
        case Consumable:            return CheckConsumable();
        case Circus:                return CheckCircus();
        case Account:               return CheckAccount();
        case Mail:                  return CheckMail();
        case FreeItem:              return Session().CheckFreeItem();
        case Event:                 return CheckEvent();
        case Attend:                return CheckAttend();
        // `DiassemableHero` ends here and reads as unlit, because `LEDBox` handles it before
        // calling.
        default:                    return false;
    }
    // clang-format on
}

}  // namespace LEDChecks

// Applying what single requests have changed: currencies, items, heroes and quests.

#include "data/SessionData.h"
#include "data/services/BridgeServices.h"
#include "data/services/ShellServices.h"

namespace {

constexpr int kLevelAchievementStep = 10;
constexpr int kTopLevelAchievement = 60;
constexpr int kTopLeagueAchievement = 10;

// Expects the amount as a positive number; UpdateTotals turns the sign of a negative change before
// the call.
void TrackSpending(const Text& reason, const char* currencyName, int64_t amount) {
    BridgeServices::Get().Track(
        "spend_virtual_currency",
        {{"item_name", "P" + reason}, {"virtual_currency_name", currencyName}, {"value", ToText(amount), true}});
}

void UnlockAchievementOf(const CQuestData& quest) {
    const int count = Util::ToInt(quest.qe_count, -1);
    if (count < 1) return;
    const bool isLevelQuest = quest.qe_code == "1";
    const bool isLeagueQuest = quest.qe_code == "12";
    // A count of 30 unlocks an achievement, while 35 is no multiple of ten and 70 lies beyond the
    // top.
    if (isLevelQuest && count <= kTopLevelAchievement && count % kLevelAchievementStep == 0) {
        BridgeServices::Get().UnlockAchievement(eAchievementType::Level, count);
    }
    if (isLeagueQuest && count <= kTopLeagueAchievement) {
        BridgeServices::Get().UnlockAchievement(eAchievementType::League, count);
    }
}

}  // namespace

// Results held back arrived earlier, so they are applied first; otherwise their totals would
// overwrite the newer ones. A null result leaves them waiting.
void SessionData::UpdateItem(const Shared<CItemObject>& result, const OnReward& onReward) {
    if (!result) return;
    TakeHeldItems();
    ApplyItem(*result, onReward);
}

// Null is kept out because TakeHeldItems dereferences the entries.
void SessionData::HoldItem(const Shared<CItemObject>& result) {
    if (result) m_HeldItems.push_back(result);
}

// Applies held results in order of arrival, up to and including last, or all of them if last is
// null. With A, B and C held, B as last applies A and B and leaves C waiting. A last that is not
// in the list, perhaps because it was taken earlier, changes nothing.
void SessionData::TakeHeldItems(const Shared<CItemObject>& last) {
    if (last && std::ranges::find(m_HeldItems, last) == m_HeldItems.end()) return;
    while (!m_HeldItems.empty()) {
        // The copy keeps the record alive after erase has dropped it from the list.
        const Shared<CItemObject> held = m_HeldItems.front();
        m_HeldItems.erase(m_HeldItems.begin());
        // The empty callback means that held results change the state without announcing rewards.
        ApplyItem(*held, {});
        if (held == last) return;
    }
}

void SessionData::ApplyItem(const CItemObject& result, const OnReward& onReward) {
    UpdateTotals(result, onReward);
    SetHeroStone(result.StoneList, onReward);
    SetConsumableList(result.ConsumableRet, onReward);
    // SetWeaponList rebuilds the best item list even when it gets no items, so a result without
    // weapons skips it.
    if (!result.WeaponRet.IsNull()) SetWeaponList(result.WeaponRet, onReward);
    SetHeroExpData(result.HeroExpRet);
}

// The Ret fields are balances that replace the stored ones; the Add fields are the changes behind
// them and serve for rewards and tracking. A null total leaves the stored value alone, and for a
// currency its change is then ignored too.
void SessionData::UpdateTotals(const CItemObject& result, const OnReward& onReward) {
    const auto take = [](Text& stored, const Text& total) {
        if (!total.IsNull()) stored = total;
    };
    const auto takeCurrency = [&](eItemType type, const char* name, Text& stored, const Text& total, const Text& add) {
        if (total.IsNull()) return;
        // Coins are the only currency that needs 64 bits; a larger total or change of another counts as unreadable.
        const bool isCoin = type == eItemType::Coin;
        const auto read = [&](const Text& text, int fallback) {
            return isCoin ? Util::ToLong(text, fallback) : int64_t{Util::ToInt(text, fallback)};
        };
        // For cash and coins, a negative total means that the server has left the balance out.
        const bool mayBeLeftOut = isCoin || type == eItemType::Cash;
        // With a coin total of -1 and a change of 500, the balance stays but the reward of 500 is
        // still announced.
        if (!mayBeLeftOut || read(total, -1) >= 0) stored = total;

        const int64_t change = read(add, 0);
        if (change > 0) Invoke(onReward, CommonItemInfo().SetMoney(static_cast<int>(type), change));
        // A change of -300 is tracked as 300 spent; a change of 0 is neither announced nor
        // tracked.
        if (change < 0) TrackSpending(result.Reason, name, -change);
    };

    // This copy keeps one player record in use throughout, even if a callback replaces
    // PLAYER_INFO.
    const auto player = PLAYER_INFO;
    takeCurrency(eItemType::Cash, "MoonStone", player->pl_cash, result.CashRet, result.CashAdd);
    takeCurrency(eItemType::Dust, "Dust", player->pl_dust, result.DustRet, result.DustAdd);
    takeCurrency(eItemType::Stone, "EnchantStone", player->pl_stone, result.StoneRet, result.StoneAdd);
    takeCurrency(eItemType::BossPoint, "BossPoint", player->pl_bosspoint, result.BossPointRet, result.BossPointAdd);
    take(player->pl_levelup_stone, result.LevelupStoneRet);
    takeCurrency(eItemType::Coin, "Gold", player->pl_coin, result.CoinRet, result.CoinAdd);
    take(player->pl_update_token, result.TokenRet);
    takeCurrency(eItemType::Strength, "Carrot", player->pl_strength, result.StrengthRet, result.StrengthAdd);
    take(player->pl_strengthdate, result.StrengthDate);
    take(player->pl_level, result.LevelRet);

    // Experience comes last because a result without it ends here; a step added below would be
    // skipped with it.
    if (result.ExpRet.IsNull()) return;
    player->pl_exp = result.ExpRet;
    // A gain that is missing is announced as -1, not left out.
    const int gain = result.ExpAdd.IsNull() ? -1 : Util::ToInt(result.ExpAdd, -1);
    Invoke(onReward, CommonItemInfo().SetMoney(static_cast<int>(eItemType::Exp), gain));
    ShellServices::Get().UpdatePlayerExp();
}

void SessionData::SetHeroStone(const RecordList<CHeroStoneData>& stones, const OnReward& onReward) {
    for (const auto& stone : stones) {
        const int heroCode = Util::ToInt(stone->hr_code, -1);
        // A known record is updated in place, so holders of the pointer see the new values.
        if (const auto stored = GetHeroStone(heroCode)) {
            stored->hs_count = stone->hs_count;
            stored->hs_urcnt = stone->hs_urcnt;
            stored->hs_costume = stone->hs_costume;
            stored->hs_reward = stone->hs_reward;
        } else {
            STONE_INFO[heroCode] = stone;
        }
        if (onReward) onReward(CommonItemInfo().SetHeroStone(heroCode, Util::ToInt(stone->hs_add, -1)));
    }
}

void SessionData::SetConsumableList(const RecordList<CConsumableItemData>& consumables, const OnReward& onReward) {
    for (const auto& received : consumables) {
        const int code = received->im_code_i();
        // For a new code the received record itself is stored, and the assignments below change
        // nothing. im_cnt is a total: with 3 stored and 5 received, 5 remain.
        const auto [entry, isNew] = ITEM_CONSUMABLE_INFO.try_emplace(code, received);
        const auto stored = entry->second;
        stored->im_cnt = received->im_cnt;
        stored->im_createdate = received->im_createdate;
        // A known item whose count falls below 1 is removed and not announced.
        if (!isNew && stored->im_cnt_i() < 1) {
            ITEM_CONSUMABLE_INFO.erase(code);
            continue;
        }
        stored->im_add = received->im_add;
        if (onReward) onReward(CommonItemInfo().SetConsumable(*stored));
    }
}

void SessionData::SetWeaponList(const RecordList<CItemData>& items, const OnReward& onReward) {
    for (const auto& item : items) {
        const int64_t serial = item->im_sid_i();
        // An item whose serial is known stays as stored; the received copy is dropped, and the
        // stored one is announced.
        if (!ITEM_OBEJCT_INFO.contains(serial)) {
            item->CalcCP(false, false);
            ITEM_OBEJCT_INFO[serial] = item;
        }
        if (onReward) onReward(CommonItemInfo().SetWeapon(*GetItemData(serial)));
    }
    // Done once after the loop, since the rebuild walks over the whole inventory.
    MakeBestItemList();
}

void SessionData::AddHeroList(const RecordList<CHeroData>& heroes) {
    // Without new heroes the check flag and the badge stay as they are.
    if (heroes.empty()) return;
    m_bCheckNewHero = false;
    for (const auto& hero : heroes) {
        hero->hr_new = 1;
        HERO_INFO[hero->hr_sid_i()] = hero;
        hero->CalcCP(false, true);
    }
    ShellServices::Get().ResetDisassemblyBadge();
}

void SessionData::SetHeroExpData(const RecordList<CExpData>& changes) {
    for (const auto& change : changes) {
        // Heroes the player does not have are skipped. CP is computed after experience and level
        // are stored, so that it can take in the new values.
        const auto hero = GetHeroData(Util::ToLong(change->hr_sid, -1));
        if (!hero) continue;
        hero->hr_exp = change->hr_exp;
        hero->hr_level = change->hr_level;
        hero->CalcCP(false, true);
    }
}

// Merges by quest number, and a null list does not even refresh the label. Achievements are
// unlocked in the overload for a single quest, not here.
void SessionData::SetQuestInfo(const OptionalList<Shared<CQuestData>>& quests) {
    if (quests.IsNull()) return;
    for (const auto& quest : quests) {
        if (quest) QUEST_INFO[Util::ToInt(quest->qe_sid, -1)] = quest;
    }
    ShellServices::Get().UpdateQuestLabel();
}

void SessionData::SetQuestInfo(const Shared<CQuestData>& quest) {
    if (!quest) return;
    UnlockAchievementOf(*quest);
    QUEST_INFO[Util::ToInt(quest->qe_sid, -1)] = quest;
}

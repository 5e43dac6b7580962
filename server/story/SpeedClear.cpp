/*
 * Pays out a stage several times without a battle, for a ticket, cash or the day's first offer.
 * The mode text is taken apart from its end, the stage's record must show a clear at this
 * difficulty or higher, and then the day's count, the charge and the payouts follow in that order.
 * The runs use the stored Dungeon deck.
 */
#include "server/story/SpeedClear.h"

#include "data/rules/StageRules.h"
#include "server/frame/Fields.h"
#include "server/frame/Refusal.h"
#include "server/story/Decks.h"
#include "server/story/StoryProgress.h"

namespace server {
namespace {

constexpr int kBatch = 10;

/// Takes the last "|0" or "|1" off the mode.
bool TakeOption(std::string_view& mode) {
    const bool isOn = mode.ends_with("|1");
    Require(isOn || mode.ends_with("|0"));
    mode.remove_suffix(2);
    return isOn;
}

/// Returns the number of runs bought.
int Buy(Player& player, std::string_view offer, int options) {
    // The options raise or lower nothing here themselves; their number, 0 to 2, goes into the
    // price.
    const auto prices = StageRules::SpeedClearPrice(options, player.GetWorld().EventRatio("SPEED_PRICE"));
    if (offer == "ITEM") {
        player.Goods().Charge(StageRules::kSpeedClearTicket, 1);
        return 1;
    }
    if (offer == "1") {
        player.Goods().Charge(eItemType::Cash, prices.one);
        return 1;
    }
    Require(offer == "10" || offer == "FREE");
    player.Goods().Charge(eItemType::Cash, offer == "FREE" ? prices.freeTen : prices.ten);
    return kBatch;
}

// The first speed clear of a day is always the free ten. The two errors tell the window which offers to show.
void CountToday(Player& player, bool isFree) {
    CPlayerSetting& setting = player.Setting();
    // The field holds the time of the last speed clear of any kind, not just of a free one, so a
    // time before midnight means none yet today.
    const bool isFirstOfDay = AsLong(setting.ps_sclear_free) < player.GetWorld().Midnight();
    Require(isFirstOfDay == isFree, isFree ? "IDS_SPEED_CLEAR_FREE_INV" : "IDS_SPEED_CLEAR_FREE_RES");
    if (isFirstOfDay) setting.ps_sclear_cnt = "0";
    setting.ps_sclear_free = ToText(player.Now());
}

}  // namespace

void SpeedClear(Player& player, StageRun& run, std::string_view mode, CGameResultInfoResultData& reply) {
    // Options come off from the end, so the order of these calls matters: "10|1|0" gives equipment
    // off, then experience on, and leaves "10" as the offer.
    run.m_Bonuses.m_bEquipment = TakeOption(mode);
    run.m_Bonuses.m_bExperience = TakeOption(mode);
    run.m_Heroes = HeroesOfDeck(player, eGameType::Dungeon);
    const auto record = player.State<StoryProgress>().Stage(run.m_nStage);
    Require(record && AsInt(record->dn_level) >= run.m_nDifficulty, "IDS_ERROR_STAGE_NOT_CLEARED");
    player.RequireItemRoom();

    // Must come before the count is increased, as it sets the count back to zero on a new day.
    CountToday(player, mode == "FREE");
    const int runs = Buy(player, mode, run.m_Bonuses.m_bEquipment + run.m_Bonuses.m_bExperience);
    Increase(player.Setting().ps_sclear_cnt, runs);
    // The count already includes this purchase, so one that lands exactly on the limit passes,
    // while a ten that would cross it is refused whole.
    if (AsInt(player.Setting().ps_sclear_cnt) > StageRules::kSpeedClearsPerDay) {
        throw Refusal("IDS_ERROR_SPEED_CLEAR_LIMIT", {StageRules::kSpeedClearsPerDay});
    }

    // Each run is paid and drawn on its own, and its doors form one set in the reply.
    for (int done = 0; done < runs; ++done) reply.ADD_ITEM_LIST_SET.emplace_back(run.Pay(player));
    Increase(record->dn_cnt, runs);
    reply.dn_rate = record->dn_rate;
}

}  // namespace server

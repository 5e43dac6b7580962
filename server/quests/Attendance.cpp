// The daily gift. The monthly package's second claim moves the board on by another day.

#include "data/GameDay.h"
#include "data/rules/AttendRules.h"
#include "data/rules/ShopRules.h"
#include "protocol/requests/RewardRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/frame/Refusal.h"
#include "server/player/Player.h"

namespace server {
namespace {

// The extra claim has two conditions, checked in this order: the daily gift must have been taken
// today, and the monthly package must be running. The first reads the daily date and not the extra
// one, so the second claim of a day can't come before the first.
void RequireSecondClaim(const CPlayerSetting& setting, int64_t now) {
    Require(GameDay::IsToday(AsLong(setting.ps_attend_date), now), Errors::kNotEarned);
    Require(ShopRules::IsMonthlyPackageRunning(AsInt(setting.ps_shop_package1_recv),
                                               AsLong(setting.ps_shop_package1_date), now),
            AttendRules::kNeedsPackage);
}

void PayNextDay(Player& player) {
    // A negative stored count is treated as no days taken, so the table lookups below start from 0
    // at the lowest.
    const int taken = std::max(AsInt(player.Setting().ps_attend_cnt), 0);
    const AttendRules::Gift& gift = AttendRules::kDayGifts[AttendRules::DayOf(taken)];
    player.Goods().Give(gift.m_nItemCode, gift.Count(player.GetWorld().EventRatio(AttendRules::kEvent)));
    // A next day of 0 means that the gift just paid was the last of its set. The prize is looked
    // up with the old count, the same one that chose the gift.
    if (AttendRules::DayOf(taken + 1) == 0)
        player.Goods().Give(AttendRules::kSetPrizes[AttendRules::SetOf(taken)], AttendRules::kSetPrizeCount);
    player.Setting().ps_attend_cnt = ToText(taken + 1);
}

CAttendInfoResultData Attend(Player& player, const CAttendInfo& request) {
    CPlayerSetting& setting = player.Setting();
    const bool more = request.m_strMode == AttendRules::kMoreMode;
    // A mode that is neither of the two is refused before anything is changed.
    Require(more || request.m_strMode == AttendRules::kDailyMode);
    if (more) RequireSecondClaim(setting, player.Now());

    // This is a reference, so the assignment below writes straight into the player's setting. Each
    // mode has its own date, which allows one claim of each kind a day, while both move the same
    // ps_attend_cnt.
    Text& lastClaim = more ? setting.ps_attend_date_more : setting.ps_attend_date;
    Require(!GameDay::IsToday(AsLong(lastClaim), player.Now()), Errors::kAlreadyReceived);
    lastClaim = ToText(player.Now());
    PayNextDay(player);

    // The values are taken after PayNextDay, so the reply carries the new count and the new date.
    const CAttendInfoResultData_Setting counters{.ps_attend_cnt = setting.ps_attend_cnt,
                                                 .ps_attend_date = setting.ps_attend_date,
                                                 .ps_attend_date_more = setting.ps_attend_date_more,
                                                 .ps_attend_mode = request.m_strMode};
    return {.ITEM_RESULT = player.Goods().Result(),
            .SETTING_DATA = MakeShared<CAttendInfoResultData_Setting>(counters)};
}

const Handler kAttend(&Attend);

}  // namespace
}  // namespace server

/*
 * Runs the plots of the carrot farm, where a seed is sown, ripens with time and is harvested or
 * pulled. The crop and its sowing time are kept in the village timers, while Soil remembers which
 * plots will turn the next seed golden. Sow reads that luck, and only Harvest draws it anew. When
 * a request does not fit the state of the plot, RequireUpToDate refuses it and sends the true
 * timers along.
 */
#include "server/village/Farm.h"

#include <chrono>

#include "data/GameDay.h"
#include "data/rules/FarmRules.h"
#include "protocol/requests/VillageModes.h"
#include "protocol/requests/VillageRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Refusal.h"
#include "server/player/Deeds.h"
#include "server/village/Village.h"

namespace server {
namespace {

using namespace FarmRules;

// The chance for each plot, drawn after each harvest.
constexpr int kGoldenPercent = 10;
/// A golden crop has one of the building materials among its roots.
constexpr std::array kFinds = {10101, 10102, 10103, 10104, 10105, 10106};
/// The client's clock may be this many seconds ahead when it sees a crop ripen.
constexpr int kClockSlack = 2;

/// Luck is drawn at the harvest, so that pulling a crop and sowing again gains nothing.
struct Soil {
    static constexpr const char* kName = "soil";
    /// A bit for each plot whose next crop is golden.
    JSON_FIELDS(int, goldenPlots);
};

int RequirePlot(Player& player, const CReceiveTowerRewardInfo& request) {
    // Plots are numbered from 1, and the farm building decides how many there are.
    return RequireInt(request.m_nTarget, 1, PlotCount(player.Tables(), BuildingOf(player, eVillageCode::CarrotFarm)));
}

void RequireUpToDate(Player& player, bool isAsExpected) {
    if (isAsExpected) return;
    CReceiveTowerRewardInfoResultData truth;
    // The refusal carries the server's timers, so the client can correct its picture of the plots.
    truth.VILLAGE_DATA = VillageTimers(player);
    throw Refusal(VillageModes::kPlotOutOfDate).With(truth);
}

void SetPlot(CVillageData& timers, int plot, int crop, int64_t date) {
    // The timers have separate named fields for each plot, and this table of references makes them
    // reachable by number. Plot 3 is at index 2, and a number outside the table makes at() throw.
    const std::array<std::pair<Text&, Text&>, CVillageData::kPlotCount> plots = {{
        {timers.vl_carrot_value1, timers.vl_carrot_date1},
        {timers.vl_carrot_value2, timers.vl_carrot_date2},
        {timers.vl_carrot_value3, timers.vl_carrot_date3},
        {timers.vl_carrot_value4, timers.vl_carrot_date4},
        {timers.vl_carrot_value5, timers.vl_carrot_date5},
        {timers.vl_carrot_value6, timers.vl_carrot_date6},
        {timers.vl_carrot_value7, timers.vl_carrot_date7},
        {timers.vl_carrot_value8, timers.vl_carrot_date8},
        {timers.vl_carrot_value9, timers.vl_carrot_date9},
    }};
    plots.at(plot - 1).first = ToText(crop);
    plots.at(plot - 1).second = ToText(date);
}

bool IsFestiveDay(int64_t now) {
    using namespace std::chrono;
    // The offset comes first, so that the date changes at the game's midnight and not at that of
    // UTC.
    const year_month_day date{floor<days>(sys_seconds{seconds{now + GameDay::kUtcOffset}})};
    return date.month() == December && (date.day() == 24d || date.day() == 25d);
}

int CropFromSeed(Player& player, int plot, int seed) {
    // Plot 3 is the bit of value 8. Gold is tested first, so a golden carrot stays golden on a
    // festive day.
    if (player.State<Soil>().goldenPlots & (1 << plot)) return seed == kCarrot ? kGoldCarrot : kGoldMoonStone;
    return seed == kCarrot && IsFestiveDay(player.Now()) ? kFestiveCarrot : seed;
}

void TurnSoil(Player& player, int plot) {
    int& goldenPlots = player.State<Soil>().goldenPlots;
    // The old luck is used up by the harvest, so the bit is cleared before the new draw may set it
    // again.
    goldenPlots &= ~(1 << plot);
    if (player.GetWorld().Chance(kGoldenPercent)) goldenPlots |= 1 << plot;
}

}  // namespace

void Sow(Player& player, const CReceiveTowerRewardInfo& request) {
    const int plot = RequirePlot(player, request);
    const int seed = RequireInt(request.m_nType, kCarrot, kMoonStone);
    CVillageData& timers = *VillageTimers(player);
    RequireUpToDate(player, timers.GetCarrotValue(plot) == kNoCrop);
    // The date stored is that of the sowing. Harvest adds the crop's growing time to it.
    SetPlot(timers, plot, CropFromSeed(player, plot, seed), player.Now());
}

void Harvest(Player& player, const CReceiveTowerRewardInfo& request) {
    const int plot = RequirePlot(player, request);
    CVillageData& timers = *VillageTimers(player);
    // An empty plot has to be ruled out before its value is looked up as a crop.
    RequireUpToDate(player, timers.GetCarrotValue(plot) != kNoCrop);
    const Crop& crop = CropOf(timers.GetCarrotValue(plot));
    // A crop of 600 seconds sown at 1000 can be harvested from 1598 on.
    RequireUpToDate(player, player.Now() + kClockSlack >= timers.GetCarrotDate(plot) + crop.seconds);

    player.Goods().Give(crop.yield, crop.count);
    const bool isGolden = crop.code == kGoldCarrot || crop.code == kGoldMoonStone;
    // The find comes on top of the golden crop's normal yield.
    if (isGolden) player.Goods().Give(player.GetWorld().PickFrom(kFinds), 1);
    SetPlot(timers, plot, kNoCrop, 0);
    TurnSoil(player, plot);
    CountDeed(player, Deed::HarvestPlot);
}

void PullCrop(Player& player, const CReceiveTowerRewardInfo& request) {
    // Nothing is given and TurnSoil is not called, so the plot keeps its luck for the next seed.
    SetPlot(*VillageTimers(player), RequirePlot(player, request), kNoCrop, 0);
}

}  // namespace server

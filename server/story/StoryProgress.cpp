/*
 * Keeps one record for each stage a player has cleared and one for each area that has been asked
 * about, and works out from them what is open. RecordClear is the way in for a finished run: it
 * stores the result, then lets the area rise, then opens the next stage. The difficulty limit and
 * the star count are not stored but computed from the records on each call. The same two lists are
 * sent to the client with the player's info.
 */
#include "server/story/StoryProgress.h"

#include <algorithm>

#include "data/records/player/CPlayerInfoInfoResultData.h"
#include "data/rules/AreaRules.h"
#include "data/rules/StageRules.h"
#include "server/frame/Fields.h"
#include "server/frame/Hooks.h"
#include "server/player/Deeds.h"

namespace server {
namespace {

int DifficultyPassed(const CDungeonData& record) {
    return StageRules::DifficultyPassed(AsInt(record.dn_level), AsInt(record.dn_rate));
}

// Sets the date of the first clear, which later clears leave alone; level, stars and count are
// filled in by RecordClear.
Shared<CDungeonData> AddStage(StoryProgress& progress, int stage, int64_t now) {
    const auto record = MakeShared<CDungeonData>();
    record->dn_id = ToText(stage);
    record->dn_area = ToText(StageRules::AreaOf(stage));
    record->dn_cleardate = ToText(now);
    return progress.stages.emplace_back(record);
}

// An area moves up once each of its stages has three stars on the present difficulty.
void RaiseAreaLevel(StoryProgress& progress, int area) {
    // The reference stays valid after the returned pointer is gone, because the area list holds
    // the record too.
    Text& level = progress.Area(area)->dn_area_level;
    // A stage never cleared has no record and so cannot be counted. The comparison with
    // kStagesPerArea relies on there being one record per stage.
    const auto passed = std::ranges::count_if(progress.stages, [&](const auto& record) {
        return AsInt(record->dn_area) == area && DifficultyPassed(*record) >= AsInt(level);
    });
    if (passed == StageRules::kStagesPerArea && AsInt(level) < StageRules::kMaxDifficulty) Increase(level);
}

void ReportProgress(Player& player, CPlayerInfoInfoResultData& state) {
    state.DUNGEON_INFO = player.State<StoryProgress>().stages;
    state.DUNGEON_AREA_INFO = player.State<StoryProgress>().areas;
}

const OnPlayerInfo kReportProgress(&ReportProgress);

}  // namespace

Shared<CDungeonData> StoryProgress::Stage(int stage) const {
    return FindBy(stages, &CDungeonData::dn_id, stage);
}

Shared<CDungeonAreaData> StoryProgress::Area(int area) {
    if (const auto known = FindBy(areas, &CDungeonAreaData::dn_area_id, area)) return known;
    const auto record = areas.emplace_back(MakeShared<CDungeonAreaData>());
    record->dn_area_id = ToText(area);
    return record;
}

// The lowest of the area's level and the difficulties passed on all recorded earlier stages,
// whatever their area. With the area on 3 and earlier stages passed on 3, 2 and 3, the limit is 2.
// Difficulty 1 stays open even if an earlier stage has passed none.
int StoryProgress::DifficultyLimit(int stage) {
    int limit = AsInt(Area(StageRules::AreaOf(stage))->dn_area_level);
    for (const auto& record : stages) {
        if (AsInt(record->dn_id) < stage) limit = std::min(limit, DifficultyPassed(*record));
    }
    return std::max(limit, 1);
}

int StoryProgress::Stars(int area) {
    const auto areaRecord = Area(area);
    int stars = 0;
    for (const auto& record : stages) {
        if (AsInt(record->dn_area) != area) continue;
        stars += AreaRules::StageStars(AsInt(areaRecord->dn_area_reward_level), AsInt(areaRecord->dn_area_level),
                                       AsInt(record->dn_level), AsInt(record->dn_rate));
    }
    return stars;
}

void RecordClear(Player& player, int stage, int difficulty, int stars) {
    StoryProgress& progress = player.State<StoryProgress>();
    auto record = progress.Stage(stage);
    if (!record) record = AddStage(progress, stage, player.Now());
    // Pairs compare difficulty first and stars second: one star on difficulty 2 replaces three
    // stars on difficulty 1, but two stars on difficulty 1 do not.
    if (std::pair(difficulty, stars) > std::pair(AsInt(record->dn_level), AsInt(record->dn_rate))) {
        record->dn_level = ToText(difficulty);
        record->dn_rate = ToText(stars);
    }
    Increase(record->dn_cnt);
    record->dn_lastdate = ToText(player.Now());
    // Must follow the update above, since it counts the stored results, this one included.
    RaiseAreaLevel(progress, StageRules::AreaOf(stage));

    Text& furthest = player.Info().pl_dungeon;
    // Only a clear of the furthest stage opens another, and only if the tables have one, so
    // pl_dungeon stops at the last stage.
    if (stage == AsInt(furthest) && player.Tables().GetDungeonCode(stage + 1)) Increase(furthest);
    CountDeed(player, Deed::ReachStage, stage);
}

}  // namespace server

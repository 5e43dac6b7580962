// The player's level, stages, areas and special dungeons.

#include "data/SessionData.h"
#include "data/rules/AreaRules.h"
#include "data/rules/SpecialDungeonRules.h"
#include "data/session/RecordLists.h"
#include "engine/core/Log.h"

namespace {

/// -1 for a stage that the tables do not know.
int AreaOf(const CDungeonData& stage) {
    return stage.dn_area.IsNull() ? -1 : Util::ToInt(stage.dn_area, -1);
}

// The area's own levels go into the count along with the stage's level and rate, so a change to
// either may alter the sums.
int StarsOf(const CDungeonData& stage, const CDungeonAreaData& area) {
    return AreaRules::StageStars(Util::ToInt(area.dn_area_reward_level, -1), Util::ToInt(area.dn_area_level, -1),
                                 Util::ToInt(stage.dn_level, 0), Util::ToInt(stage.dn_rate, 0));
}

}  // namespace

// hr_level_exp is the total at which a level ends. With 100 on the level below, 300 on this one
// and 150 on the player, the range is 200, the value 50 and the progress 25 percent. If either row
// is missing, the result is empty; a range of 0 gives 0 percent instead of a division by zero.
ExpProgressValue SessionData::GetLevelProgress() const {
    const int level = PLAYER_INFO->pl_level_i();
    const auto thisLevel = GetLevelCode(level);
    const auto levelBelow = GetLevelCode(level - 1);
    if (!thisLevel || !levelBelow) return {};

    const int64_t start = Util::ToLong(levelBelow->hr_level_exp, -1);
    const auto range = static_cast<float>(Util::ToLong(thisLevel->hr_level_exp, -1) - start);
    const auto value = static_cast<float>(ToInt64(Util::ToFloat(PLAYER_INFO->pl_exp, -1)) - start);
    return {range, value, range == 0 ? 0 : value / range * 100};
}

bool SessionData::IsFullAutoSkin() const {
    return m_bFullAuto && PLAYER_INFO->pl_tobble_skin == "1";
}

// A stage without progress gets a record with level and rate 0. It is stored, so a mere lookup can
// add to DUNGEON_INFO, and later calls return the same record.
Shared<CDungeonData> SessionData::GetDungeonData(int stage) {
    if (const auto stored = Lookup(DUNGEON_INFO, stage)) return stored;
    const auto progress = MakeShared<CDungeonData>();
    progress->dn_id = ToText(stage);
    progress->dn_level = "0";
    progress->dn_rate = "0";
    if (const auto row = GetDungeonCode(stage)) {
        progress->dn_area = row->dn_area;
    } else {
        Log::Error("The stage table has no stage {}", stage);
    }
    return DUNGEON_INFO[stage] = progress;
}

// The result is not null: operator[] makes an empty slot for an unknown area, and the reference
// fills that slot in the map itself.
Shared<CDungeonAreaData> SessionData::GetDungeonAreaData(int area) {
    auto& progress = DUNGEON_AREA_INFO[area];
    if (!progress) {
        progress = MakeShared<CDungeonAreaData>();
        progress->dn_area_id = ToText(area);
    }
    return progress;
}

void SessionData::SetDungeonData(int stage, const Shared<CDungeonData>& progress) {
    if (!progress) return;
    DUNGEON_INFO[stage] = progress;
    // A stage without a known area yields -1 here, which rebuilds the sums of all areas instead of
    // one.
    MakeDungeonStarSumTable(AreaOf(*progress));
}

void SessionData::MakeDungeonStarSumTable(int area) {
    if (area >= 1) {
        GetDungeonAreaData(area)->m_nRateSum = GetDungeonStarRateSum(area);
        return;
    }
    // The loop below adds to the sums, so without this reset a second run would double them.
    for (const auto& [code, progress] : DUNGEON_AREA_INFO) progress->m_nRateSum = 0;
    for (const auto& [code, stage] : DUNGEON_INFO) {
        // Without this check GetDungeonAreaData would create a record for area -1.
        if (AreaOf(*stage) < 0) continue;
        const auto progress = GetDungeonAreaData(AreaOf(*stage));
        progress->m_nRateSum += StarsOf(*stage, *progress);
    }
}

int SessionData::GetDungeonStarRateSum(int area) {
    const auto progress = GetDungeonAreaData(area);
    int stars = 0;
    for (const auto& [code, stage] : DUNGEON_INFO) {
        if (AreaOf(*stage) == area) stars += StarsOf(*stage, *progress);
    }
    return stars;
}

RecordList<HeroCode> SessionData::GetSpecialDungeonList(eGameType type) const {
    return SelectRecords(GetHeroCodeList(),
                         [&](const HeroCode& row) { return SpecialDungeonRules::Admits(type, row); });
}

Shared<CSpecialDungeonLevelInfo> SessionData::GetSpecialDungeonLevelData(int dungeon) const {
    const auto isOfDungeon = [&](const auto& level) { return Util::ToInt(level.sd_level_type, -1) == dungeon; };
    if (const auto stored = FindRecord(SPECIAL_DUNGEON_LEVEL_INFO, isOfDungeon)) return stored;
    // The substitute is not stored, unlike in GetDungeonData: the next call makes a new one, and
    // changes to this one are lost unless the caller keeps it.
    const auto firstLevel = MakeShared<CSpecialDungeonLevelInfo>();
    firstLevel->sd_level_type = ToText(dungeon);
    return firstLevel;
}

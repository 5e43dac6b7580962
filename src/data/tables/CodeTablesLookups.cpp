/*
 * Answers lookups into the tables that CodeTables has built, without loading or changing them.
 * Keyed tables are asked directly by code, while list tables are scanned from the front by First
 * or All with a test on one or more columns. The rows returned are the shared rows of the tables,
 * so a change made through one would be seen by all its users. GetSkillCode is the exception: it
 * assembles a row of its own that the caller may change.
 */
#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "data/enums/eEquipItemType.h"
#include "data/tables/CodeTables.h"
#include "engine/core/Log.h"

namespace {

// The Korean name doubles as the mark of the achievements that belong to a special dungeon.
constexpr std::string_view kSpecialDungeonMark = "#SPECIAL_DUNGEON";

// Compares the column as a number rather than as text. A column without a number reads as -1, so a
// search for -1 would match such rows.
template <typename Row>
auto HasNumber(Text Row::* column, int number) {
    return [=](const Shared<Row>& row) { return Util::ToInt((*row).*column, -1) == number; };
}

// The order of the rows decides between duplicates: the earliest match wins. Without a match the
// result is null.
template <typename Row, typename Predicate>
Shared<Row> First(const CodeTables::Rows<Row>& rows, Predicate matches) {
    const auto found = std::ranges::find_if(rows, std::move(matches));
    return found == rows.end() ? nullptr : *found;
}

// Keeps the matches in table order and gives an empty list when there are none.
template <typename Row, typename Predicate>
CodeTables::Rows<Row> All(const CodeTables::Rows<Row>& rows, Predicate matches) {
    CodeTables::Rows<Row> found;
    std::ranges::copy_if(rows, std::back_inserter(found), matches);
    return found;
}

void SetStoneIcon(SkillCode& skill, const Text& icon) {
    // The "0" that blocks a stone icon is looked for in the skill's own sk_icon, not in the icon
    // passed in. An icon "5" turns into "Stone_5" for a skill whose sk_icon is "3", but changes
    // nothing for one whose sk_icon is "0".
    if (skill.sk_icon != "0") skill.sk_icon_string = "Stone_" + icon;
}

}  // namespace

Shared<HeroCode> CodeTables::GetHeroCode(int heroCode) const {
    return Lookup(m_hHeroTable, heroCode);
}

// Scans the whole hero table by hr_leader, so the leader itself is included only if its own row
// names its code there.
CodeTables::Rows<HeroCode> CodeTables::GetLeaderSet(int leaderCode) const {
    Rows<HeroCode> team;
    for (const auto& [code, hero] : m_hHeroTable) {
        if (Util::ToInt(hero->hr_leader, -1) == leaderCode) team.push_back(hero);
    }
    return team;
}

CodeTables::Rows<HeroCode>& CodeTables::SortHeroCode(Rows<HeroCode>& heroes) {
    // Sorts the caller's list in place and returns that same list. The sort is stable, so heroes
    // equal in type, code and costume keep their order.
    std::ranges::stable_sort(heroes, {}, [](const Shared<HeroCode>& hero) {
        return std::tuple(hero->hr_type_e(), hero->hr_code_i(), hero->m_nCostume);
    });
    return heroes;
}

// Starts from the general description and then lays the hero's own name and icon over it. A hero
// code of 0 or less asks for the general description alone.
Shared<SkillCode> CodeTables::GetSkillCode(int skillCode, int heroCode) const {
    const Shared<SkillCode> skill = DescribeSkill(skillCode);
    if (!skill || heroCode <= 0) return skill;
    // The loop does not stop at a match, so if a hero has two rows for one skill, the last one
    // counts.
    for (const Shared<SkillNick>& nick : All(m_hSkillNick, HasNumber(&SkillNick::hr_code, heroCode))) {
        if (Util::ToInt(nick->sk_code, -1) != skillCode) continue;
        skill->sk_name = nick->sk_name;
        SetStoneIcon(*skill, nick->sk_icon);
    }
    return skill;
}

// The skill table is asked first and the item options second, so a code found in both is described
// as a skill.
Shared<SkillCode> CodeTables::DescribeSkill(int skillCode) const {
    if (const Shared<SkillCode> row = First(m_hSkillCode, HasNumber(&SkillCode::sk_code, skillCode))) {
        // The copy is essential: the icon set here and the name that GetSkillCode may set would
        // otherwise be written into the shared table and show up for other heroes.
        const Shared<SkillCode> skill = row->Clone();
        SetStoneIcon(*skill, row->sk_icon);
        return skill;
    }

    const Shared<ItemOptionCode> option = GetItemOptionCode(skillCode);
    if (!option) return {};
    // An option has no skill row, so one is put together from its columns.
    const auto skill = MakeShared<SkillCode>();
    skill->sk_code = option->im_option_code;
    skill->sk_name = option->im_option_name;
    // The placeholder stays in the text for the value to be filled in later: an option named
    // "Attack" is described as "Attack+{0}%".
    skill->sk_desc = option->im_option_name.WithSuffix("+{0}%");
    // Keeps SetStoneIcon from replacing the option's icon when GetSkillCode applies a hero's own
    // name.
    skill->sk_icon = "0";
    skill->sk_icon_string = option->im_option_icon;
    return skill;
}

Shared<TaticsCode> CodeTables::GetTaticsCode(int tacticType) const {
    return Lookup(m_hTaticsTable, tacticType);
}

Shared<TobbleSkillCode> CodeTables::GetTobbleSkillCode(int skillCode) const {
    return First(m_hTobbleSkillodeTable, HasNumber(&TobbleSkillCode::rs_code, skillCode));
}

Shared<LevelCode> CodeTables::GetLevelCode(int level) const {
    return Lookup(m_hLevelTable, level);
}

Shared<ItemCode> CodeTables::GetItemCode(int itemCode) const {
    return Lookup(m_hItemTable, itemCode);
}

Shared<RingCode> CodeTables::GetRingCode(int costume) const {
    return Lookup(m_hRingTable, costume);
}

Shared<PendantCode> CodeTables::GetPendantCode(int costume) const {
    return Lookup(m_hPendantTable, costume);
}

Shared<ConsumableItemCode> CodeTables::GetConsumableItemCode(int itemCode) const {
    return Lookup(m_hConsumableItemTable, itemCode);
}

Shared<InsigniaCode> CodeTables::GetInsigniaCode(int insigniaCode) const {
    return Lookup(m_hInsigniaTable, insigniaCode);
}

Shared<ItemOptionCode> CodeTables::GetItemOptionCode(int optionCode) const {
    return Lookup(m_hItemOptionTable, optionCode);
}

// The costume is used for rings and pendants only, since their stats depend on the design; other
// items share one row per item code. A miss in any of the three tables gives null.
Shared<BaseStatColumns> CodeTables::GetBaseStats(int itemCode, int costume) const {
    switch (eEquipItemType{itemCode}) {
        case eEquipItemType::Ring: return GetRingCode(costume);
        case eEquipItemType::Pendant: return GetPendantCode(costume);
        default: return GetItemCode(itemCode);
    }
}

Shared<DungeonCode> CodeTables::GetDungeonCode(int dungeonCode) const {
    // Compares text, so the column must be written exactly as ToText writes the number: "07" would
    // not match dungeon 7.
    return First(m_hDungeonTable, [code = ToText(dungeonCode)](const auto& row) { return row->dn_code == code; });
}

Shared<DungeonAreaCode> CodeTables::GetDungeonAreaCode(int areaCode) const {
    return First(m_hDungeonAreaTable, HasNumber(&DungeonAreaCode::dn_area_code, areaCode));
}

Shared<DungeonLimitCode> CodeTables::GetDungeonLimitCode(int limitCode) const {
    const auto row = First(m_hDungeonLimitCodeTable, HasNumber(&DungeonLimitCode::dn_limit_code, limitCode));
    if (!row) Log::Error("{} special dungeon code is null!", limitCode);
    return row;
}

CodeTables::Rows<DungeonMonsterCode> CodeTables::GetDungeonMonsterCode(int dungeonCode) const {
    // Returns all rows of the dungeon, not just the first, as a dungeon can hold several monsters.
    return All(m_hDungeonMonsterTable, HasNumber(&DungeonMonsterCode::dn_code, dungeonCode));
}

CodeTables::Rows<MonsterSetCode> CodeTables::GetMonsterSetCode(int setCode) const {
    return All(m_hMonsterSetTable, [=](const auto& row) { return row->ms_code() == setCode; });
}

Shared<ScenarioCode> CodeTables::GetScenario(int areaCode) const {
    return First(m_hScenarioCodeTable, HasNumber(&ScenarioCode::dn_area, areaCode));
}

CodeTables::Rows<StoryCode> CodeTables::GetStorySet(int group) const {
    return All(m_hStoryCodeTable, HasNumber(&StoryCode::so_group, group));
}

Shared<VillageCode> CodeTables::GetVillageCode(int villageCode) const {
    return First(m_hVillageCodeTable, HasNumber(&VillageCode::vl_id, villageCode));
}

Shared<VillageLevelCode> CodeTables::GetVillageLevelCode(int villageCode, int level) const {
    // Both numbers are turned into text once, before the scan, instead of parsing two columns in
    // each row. The match is therefore exact: a level stored as "03" is not found as 3.
    const std::string codeText = ToText(villageCode);
    const std::string levelText = ToText(level);
    return First(m_hVillageLevelCodeTable,
                 [&](const auto& row) { return row->vl_code == codeText && row->vl_level == levelText; });
}

Shared<QuestDailyCode> CodeTables::GetQuestDailyCode(int questCode) const {
    return First(m_hQuestDailyCodeTable, HasNumber(&QuestDailyCode::qd_code, questCode));
}

Shared<QuestAchieveCode> CodeTables::GetQuestAchieveCode(int questCode) const {
    return First(m_hQuestAchieveCodeTable, HasNumber(&QuestAchieveCode::qa_code, questCode));
}

// Both conditions are needed, because qa_value alone could match an achievement of another kind.
// For dungeon 3 the result is the first row that carries the mark and has the value 3.
Shared<QuestAchieveCode> CodeTables::GetSpecialDungeonQuestAchieveCodeByValue(int dungeonNumber) const {
    return First(m_hQuestAchieveCodeTable, [=](const auto& row) {
        return row->qa_name.ko == kSpecialDungeonMark && Util::ToInt(row->qa_value, -1) == dungeonNumber;
    });
}

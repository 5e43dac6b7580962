#pragma once

#include <vector>

#include "data/tables/Rows.h"
#include "data/tables/TextAssetContainer.h"
#include "engine/core/OrderedMap.h"

/// The game's static data, parsed, and every lookup into it. A lookup that finds nothing gives an empty pointer or
/// list, as does one into a table that is not built. It needs no singleton, so the server keeps a set of its own.
class CodeTables {
public:
    template <typename Row>
    using Rows = std::vector<Shared<Row>>;
    /// Of several rows with one code, a keyed table keeps the last and a list table finds the first.
    template <typename Row>
    using KeyedTable = OrderedMap<int, Shared<Row>>;
    template <typename Row>
    using ListTable = OptionalList<Shared<Row>>;

    /// The built-in texts, unless others have been put to use.
    const TextAssetContainer& GetTextAssetContainer();
    /// Builds every table anew from `container`. Throws JsonError for a malformed one, and then changes nothing.
    void UseTextAssets(Shared<TextAssetContainer> container);
    /// Forgets every table and goes back to the built-in texts.
    void DropTables();

    /// Each loader leaves a table that is already built alone, and throws JsonError when its text is malformed.
    void LoadAllTextAssets();
    void LoadHeroTable();
    void LoadConsumableItemTable();
    void LoadItemOptionTable();
    void LoadItemTable();
    void LoadRingTable();
    void LoadPendantTable();
    void LoadLevelTable();
    void LoadDungeonTable();
    void LoadDungeonAreaTable();
    void LoadDungeonMonsterTable();
    void LoadMonsterSetTable();
    void LoadSkillCodeTable();
    void LoadSkillNickTable();
    void LoadVillageCodeTable();
    void LoadVillageLevelCodeTable();
    void LoadDungeonLimitCodeTable();
    void LoadTobbleSkillCodeTable();
    void LoadQuestDailyCodeTable();
    void LoadQuestAchieveCodeTable();
    void LoadStoryCodeTable();
    void LoadScenarioCodeTable();
    void LoadInsigniaCodeTable();
    void LoadTaticsTable();

    // Heroes
    Shared<HeroCode> GetHeroCode(int heroCode) const;
    const KeyedTable<HeroCode>& GetHeroCodeList() const { return m_hHeroTable; }
    const Rows<HeroCode>& GetLeaderList() const { return m_hLeaderSet; }
    /// The team of one leader.
    Rows<HeroCode> GetLeaderSet(int leaderCode) const;
    /// By type, then code, then costume.
    static Rows<HeroCode>& SortHeroCode(Rows<HeroCode>& heroes);
    /// A fresh row that describes a skill or an item option, under the hero's own name for it if there is one.
    Shared<SkillCode> GetSkillCode(int skillCode, int heroCode) const;
    Shared<TaticsCode> GetTaticsCode(int tacticType) const;
    Shared<TobbleSkillCode> GetTobbleSkillCode(int skillCode) const;
    Shared<LevelCode> GetLevelCode(int level) const;

    // Items
    Shared<ItemCode> GetItemCode(int itemCode) const;
    Shared<RingCode> GetRingCode(int costume) const;
    Shared<PendantCode> GetPendantCode(int costume) const;
    Shared<ConsumableItemCode> GetConsumableItemCode(int itemCode) const;
    Shared<InsigniaCode> GetInsigniaCode(int insigniaCode) const;
    Shared<ItemOptionCode> GetItemOptionCode(int optionCode) const;
    /// The row that holds an item's base stats: that of its design for a ring or pendant, else that of its kind.
    Shared<BaseStatColumns> GetBaseStats(int itemCode, int costume) const;

    // Stages and story
    Shared<DungeonCode> GetDungeonCode(int dungeonCode) const;
    Shared<DungeonAreaCode> GetDungeonAreaCode(int areaCode) const;
    /// The only lookup that logs a miss.
    Shared<DungeonLimitCode> GetDungeonLimitCode(int limitCode) const;
    Rows<DungeonMonsterCode> GetDungeonMonsterCode(int dungeonCode) const;
    Rows<MonsterSetCode> GetMonsterSetCode(int setCode) const;
    Shared<ScenarioCode> GetScenario(int areaCode) const;
    Rows<StoryCode> GetStorySet(int group) const;

    // Village and quests
    Shared<VillageCode> GetVillageCode(int villageCode) const;
    Shared<VillageLevelCode> GetVillageLevelCode(int villageCode, int level) const;
    Shared<QuestDailyCode> GetQuestDailyCode(int questCode) const;
    Shared<QuestAchieveCode> GetQuestAchieveCode(int questCode) const;
    Shared<QuestAchieveCode> GetSpecialDungeonQuestAchieveCodeByValue(int dungeonNumber) const;
    const Rows<QuestAchieveCode>& GetQeustAchieveCodeList() const { return m_hQuestAchieveCodeTable; }

    KeyedTable<HeroCode> m_hHeroTable;
    KeyedTable<ConsumableItemCode> m_hConsumableItemTable;
    KeyedTable<ItemOptionCode> m_hItemOptionTable;
    KeyedTable<ItemCode> m_hItemTable;
    KeyedTable<RingCode> m_hRingTable;
    KeyedTable<PendantCode> m_hPendantTable;
    KeyedTable<LevelCode> m_hLevelTable;
    KeyedTable<InsigniaCode> m_hInsigniaTable;
    KeyedTable<TaticsCode> m_hTaticsTable;
    ListTable<DungeonCode> m_hDungeonTable;
    ListTable<DungeonAreaCode> m_hDungeonAreaTable;
    ListTable<DungeonMonsterCode> m_hDungeonMonsterTable;
    ListTable<MonsterSetCode> m_hMonsterSetTable;
    ListTable<SkillCode> m_hSkillCode;
    ListTable<SkillNick> m_hSkillNick;
    ListTable<VillageCode> m_hVillageCodeTable;
    ListTable<VillageLevelCode> m_hVillageLevelCodeTable;
    ListTable<DungeonLimitCode> m_hDungeonLimitCodeTable;
    ListTable<TobbleSkillCode> m_hTobbleSkillodeTable;
    ListTable<QuestDailyCode> m_hQuestDailyCodeTable;
    ListTable<QuestAchieveCode> m_hQuestAchieveCodeTable;
    ListTable<StoryCode> m_hStoryCodeTable;
    ListTable<ScenarioCode> m_hScenarioCodeTable;

private:
    Shared<SkillCode> DescribeSkill(int skillCode) const;

    Shared<TextAssetContainer> m_TextAssetContainer;
    Rows<HeroCode> m_hLeaderSet;
};

/*
 * Parses the JSON texts of a TextAssetContainer into the typed tables of CodeTables. Each loader
 * hands its text to one of the two Load templates, which skip a table that is already filled and
 * otherwise go through ParseRows. New texts are first built into a separate set, which then
 * replaces the current one as a whole. A table can therefore be loaded alone or with the others,
 * in any order, without being parsed twice once it has rows.
 */
#include "data/tables/CodeTables.h"

#include <algorithm>

#include "engine/json/Json.h"

namespace {

// Refuses a null list and null rows, which is why loaders and lookups can dereference a row
// without a test. An empty list is accepted.
template <typename Row>
CodeTables::Rows<Row> ParseRows(const std::string& text) {
    OptionalList<Shared<Row>> rows;
    Json::ReadInto(text, rows);
    if (rows.IsNull() || std::ranges::count(rows, Shared<Row>()) > 0) throw JsonError("A table is not a list of rows.");
    return std::move(rows);
}

template <typename Row>
void Load(CodeTables::ListTable<Row>& table, const std::string& text) {
    // The test is for null, not for empty, which sets list tables apart from keyed ones.
    if (table.IsNull()) table = ParseRows<Row>(text);
}

// The member pointer names the column that becomes the key. Parsing ends before the first row is
// inserted, so a malformed text leaves the table empty.
template <typename Row>
void Load(CodeTables::KeyedTable<Row>& table, const std::string& text, Text Row::* key) {
    if (!table.empty()) return;
    // A later row replaces an earlier one with the same key. Rows whose key column holds no number
    // all fall under -1, where only the last of them remains.
    for (const Shared<Row>& row : ParseRows<Row>(text)) table.insert_or_assign(Util::ToInt((*row).*key, -1), row);
}

}  // namespace

const TextAssetContainer& CodeTables::GetTextAssetContainer() {
    // Read on first need and then kept. After UseTextAssets the container is already set, so the
    // built-in texts are not read; a null container passed there leads back to them.
    if (!m_TextAssetContainer) m_TextAssetContainer = TextAssetContainer::ReadBuiltIn();
    return *m_TextAssetContainer;
}

void CodeTables::UseTextAssets(Shared<TextAssetContainer> container) {
    // Everything that can throw works on this separate set, so a failure leaves the current tables
    // and texts untouched. Loading straight into this object would also skip the tables that are
    // already built.
    CodeTables fresh;
    fresh.m_TextAssetContainer = std::move(container);
    fresh.LoadAllTextAssets();
    *this = std::move(fresh);
}

// Lookups find nothing after this until the loaders run again, since no lookup loads a table by
// itself.
void CodeTables::DropTables() {
    *this = CodeTables();
}

// A throw stops at the faulty table and leaves the earlier ones built; a later call passes over
// those that have rows and tries the faulty one again.
void CodeTables::LoadAllTextAssets() {
    LoadHeroTable();
    LoadConsumableItemTable();
    LoadItemOptionTable();
    LoadItemTable();
    LoadRingTable();
    LoadPendantTable();
    LoadLevelTable();
    LoadDungeonTable();
    LoadDungeonAreaTable();
    LoadDungeonMonsterTable();
    LoadMonsterSetTable();
    LoadSkillCodeTable();
    LoadSkillNickTable();
    LoadVillageCodeTable();
    LoadVillageLevelCodeTable();
    LoadDungeonLimitCodeTable();
    LoadTobbleSkillCodeTable();
    LoadQuestDailyCodeTable();
    LoadQuestAchieveCodeTable();
    LoadStoryCodeTable();
    LoadScenarioCodeTable();
    LoadInsigniaCodeTable();
    LoadTaticsTable();
}

void CodeTables::LoadHeroTable() {
    Load(m_hHeroTable, GetTextAssetContainer().m_HeroCode, &HeroCode::hr_code);
    // Drawn from the hero table, so it has to follow the load above. It shares the rows of that
    // table rather than copying them.
    if (!m_hLeaderSet.empty()) return;
    for (const auto& [code, hero] : m_hHeroTable) {
        if (hero->IsLeader()) m_hLeaderSet.push_back(hero);
    }
}

void CodeTables::LoadConsumableItemTable() {
    Load(m_hConsumableItemTable, GetTextAssetContainer().m_ConsumableItemCode, &ConsumableItemCode::im_code);
}

void CodeTables::LoadItemOptionTable() {
    Load(m_hItemOptionTable, GetTextAssetContainer().m_ItemOptionCode, &ItemOptionCode::im_option_code);
}

void CodeTables::LoadItemTable() {
    Load(m_hItemTable, GetTextAssetContainer().m_ItemCode, &ItemCode::im_code);
}

// Keyed by costume, not by item code, because each ring design has its own row; GetRingCode
// expects that costume.
void CodeTables::LoadRingTable() {
    Load(m_hRingTable, GetTextAssetContainer().m_RingCode, &RingCode::im_costume);
}

// Keyed by costume, as the rings are.
void CodeTables::LoadPendantTable() {
    Load(m_hPendantTable, GetTextAssetContainer().m_PendantCode, &PendantCode::im_costume);
}

void CodeTables::LoadLevelTable() {
    Load(m_hLevelTable, GetTextAssetContainer().m_LevelCode, &LevelCode::hr_level_code);
}

void CodeTables::LoadDungeonTable() {
    Load(m_hDungeonTable, GetTextAssetContainer().m_DungeonCode);
}

void CodeTables::LoadDungeonAreaTable() {
    Load(m_hDungeonAreaTable, GetTextAssetContainer().m_DungeonAreaCode);
}

// Stays a list because one dungeon can have several rows, and a keyed table would keep only the
// last of them.
void CodeTables::LoadDungeonMonsterTable() {
    Load(m_hDungeonMonsterTable, GetTextAssetContainer().m_DungeonMonsterCode);
}

void CodeTables::LoadMonsterSetTable() {
    Load(m_hMonsterSetTable, GetTextAssetContainer().m_MonsterSetCode);
}

void CodeTables::LoadSkillCodeTable() {
    Load(m_hSkillCode, GetTextAssetContainer().m_SkillCode);
}

// One hero can have a row for each of several skills, so no single column could serve as the key.
void CodeTables::LoadSkillNickTable() {
    Load(m_hSkillNick, GetTextAssetContainer().m_SkillNick);
}

void CodeTables::LoadVillageCodeTable() {
    Load(m_hVillageCodeTable, GetTextAssetContainer().m_VillageCode);
}

// A row is identified by building and level together, which a single integer key could not
// express.
void CodeTables::LoadVillageLevelCodeTable() {
    Load(m_hVillageLevelCodeTable, GetTextAssetContainer().m_VillageLevelCode);
}

void CodeTables::LoadDungeonLimitCodeTable() {
    Load(m_hDungeonLimitCodeTable, GetTextAssetContainer().m_DungeonLimitCode);
}

void CodeTables::LoadTobbleSkillCodeTable() {
    Load(m_hTobbleSkillodeTable, GetTextAssetContainer().m_TobbleSkillCode);
}

void CodeTables::LoadQuestDailyCodeTable() {
    Load(m_hQuestDailyCodeTable, GetTextAssetContainer().m_QuestDailyCode);
}

void CodeTables::LoadQuestAchieveCodeTable() {
    Load(m_hQuestAchieveCodeTable, GetTextAssetContainer().m_QuestAchieveCode);
}

// Rows of one group form a story set and are fetched together, so they stay in a list.
void CodeTables::LoadStoryCodeTable() {
    Load(m_hStoryCodeTable, GetTextAssetContainer().m_StoryCode);
}

void CodeTables::LoadScenarioCodeTable() {
    Load(m_hScenarioCodeTable, GetTextAssetContainer().m_ScenarioCode);
}

void CodeTables::LoadInsigniaCodeTable() {
    Load(m_hInsigniaTable, GetTextAssetContainer().m_InsigniaCode, &InsigniaCode::is_code);
}

// The key is the tactic type, which is what GetTaticsCode is given.
void CodeTables::LoadTaticsTable() {
    Load(m_hTaticsTable, GetTextAssetContainer().m_TaticsCode, &TaticsCode::tt_type);
}

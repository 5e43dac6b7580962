#include "data/tables/TextAssetContainer.h"

#include <stdexcept>

#include "data/tables/rows/LanguageCode.h"
#include "data/text/CurrentLanguage.h"
#include "engine/json/Json.h"
#include "engine/system/Files.h"

namespace {

using AssetText = std::string TextAssetContainer::*;

struct Asset {
    std::string_view name;
    AssetText text;
    std::string_view extension = ".json";
};

constexpr Asset kAssets[] = {
    {"HeroCode", &TextAssetContainer::m_HeroCode},
    {"ItemCode", &TextAssetContainer::m_ItemCode},
    {"RingCode", &TextAssetContainer::m_RingCode},
    {"PendantCode", &TextAssetContainer::m_PendantCode},
    {"ConsumableItemCode", &TextAssetContainer::m_ConsumableItemCode},
    {"InsigniaCode", &TextAssetContainer::m_InsigniaCode},
    {"ItemOptionCode", &TextAssetContainer::m_ItemOptionCode},
    {"LevelCode", &TextAssetContainer::m_LevelCode},
    {"DungeonCode", &TextAssetContainer::m_DungeonCode},
    {"DungeonAreaCode", &TextAssetContainer::m_DungeonAreaCode},
    {"DungeonMonsterCode", &TextAssetContainer::m_DungeonMonsterCode},
    {"MonsterSetCode", &TextAssetContainer::m_MonsterSetCode},
    {"TaticsCode", &TextAssetContainer::m_TaticsCode},
    {"StringTable", &TextAssetContainer::m_StringTable},
    {"StringTable_en", &TextAssetContainer::m_StringTable_en},
    {"StringTable_jp", &TextAssetContainer::m_StringTable_jp},
    {"StringTable_zh_cn", &TextAssetContainer::m_StringTable_zh_cn},
    {"StringTable_zh_hk", &TextAssetContainer::m_StringTable_zh_hk},
    {"StringTable_fr", &TextAssetContainer::m_StringTable_fr},
    {"StringTable_de", &TextAssetContainer::m_StringTable_de},
    {"StringTable_th", &TextAssetContainer::m_StringTable_th},
    {"StringTable_ru", &TextAssetContainer::m_StringTable_ru},
    {"StringTable_sp", &TextAssetContainer::m_StringTable_sp},
    {"StringTable_it", &TextAssetContainer::m_StringTable_it},
    {"StringTable_id", &TextAssetContainer::m_StringTable_id},
    {"StringTable_pt", &TextAssetContainer::m_StringTable_pt},
    {"StringTable_tr", &TextAssetContainer::m_StringTable_tr},
    {"SkillCode", &TextAssetContainer::m_SkillCode},
    {"SkillNick", &TextAssetContainer::m_SkillNick},
    {"VillageCode", &TextAssetContainer::m_VillageCode},
    {"VillageLevelCode", &TextAssetContainer::m_VillageLevelCode},
    {"DungeonLimitCode", &TextAssetContainer::m_DungeonLimitCode},
    {"TobbleSkillCode", &TextAssetContainer::m_TobbleSkillCode},
    {"QuestDailyCode", &TextAssetContainer::m_QuestDailyCode},
    {"QuestAchieveCode", &TextAssetContainer::m_QuestAchieveCode},
    {"StoryCode", &TextAssetContainer::m_StoryCode},
    {"ScenarioCode", &TextAssetContainer::m_ScenarioCode},
    {"SpecialThanks", &TextAssetContainer::m_SpecialThanks, ".txt"},
    {"LanguageTypeCode", &TextAssetContainer::m_LanguageTypeCode},
};

}  // namespace

Shared<TextAssetContainer> TextAssetContainer::ReadBuiltIn() {
    const auto container = MakeShared<TextAssetContainer>();
    for (const Asset& asset : kAssets) {
        const std::string path = fmt::format("{}/tables/{}{}", Files::ContentFolder(), asset.name, asset.extension);
        std::optional<std::string> text = Files::Read(path);
        if (!text) throw std::runtime_error("Cannot read " + path);
        (*container).*asset.text = std::move(*text);
    }
    return container;
}

Shared<TextAssetContainer> TextAssetContainer::FromBundle(std::string_view bundle) {
    if (bundle.size() > kMaxBundleSize) throw std::runtime_error("The table bundle is too big.");
    const auto texts = Json::ReadTextMap(bundle);
    auto container = MakeShared<TextAssetContainer>();
    for (const Asset& asset : kAssets) {
        const auto found = texts.find(std::string(asset.name));
        if (found == texts.end()) return {};
        (*container).*asset.text = found->second;
    }
    return container;
}

std::string TextAssetContainer::ToBundle() const {
    OrderedMap<std::string, std::string> texts;
    for (const Asset& asset : kAssets) texts.emplace(asset.name, this->*asset.text);
    return Json::Write(texts);
}

const std::string& TextAssetContainer::GetStringTable(LanguageType language) const {
    switch (language) {
        case LanguageType::Korean: return m_StringTable;
        case LanguageType::Japanese: return m_StringTable_jp;
        case LanguageType::ChineseSimplified: return m_StringTable_zh_cn;
        case LanguageType::ChineseTraditional: return m_StringTable_zh_hk;
        case LanguageType::French: return m_StringTable_fr;
        case LanguageType::Deutsch: return m_StringTable_de;
        case LanguageType::Thai: return m_StringTable_th;
        case LanguageType::Russian: return m_StringTable_ru;
        case LanguageType::Spanish: return m_StringTable_sp;
        case LanguageType::Italian: return m_StringTable_it;
        case LanguageType::Indonesia: return m_StringTable_id;
        case LanguageType::Portuguese: return m_StringTable_pt;
        case LanguageType::Turkish: return m_StringTable_tr;
        default: return m_StringTable_en;
    }
}

const std::string& TextAssetContainer::GetStringTable() const {
    return GetStringTable(CurrentLanguage::Get());
}

void TextAssetContainer::CheckStrings() const {
    std::vector<LanguageCode> languages;
    Json::ReadInto(m_LanguageTypeCode, languages);
    for (const Asset& asset : kAssets) {
        if (asset.name.starts_with("StringTable")) Json::ReadTextMap(this->*asset.text);
    }
}

/*
 * Fills a container with the raw text of every table, either from the content folder or from a
 * downloaded bundle, and writes it back out as a bundle. One list of assets drives loading,
 * bundling and checking, so all of them cover the same tables under the same names. A second list
 * picks the string table and credits for a language, with English as the fallback. Loading doesn't
 * parse the individual tables; CheckStrings does that for the language list and the string tables,
 * and has to be called separately.
 */
#include "data/tables/TextAssetContainer.h"

#include <algorithm>
#include <stdexcept>

#include "data/tables/rows/LanguageCode.h"
#include "data/text/CurrentLanguage.h"
#include "engine/json/Json.h"
#include "engine/system/Files.h"

namespace {

using AssetText = std::string TextAssetContainer::*;

// Ties an asset to the container member that receives its text. The name is both the file name in
// the tables folder and the key in a bundle, so changing it affects both sources.
struct Asset {
    std::string_view name;
    AssetText text;
    // Matters only for files in the content folder; bundle keys carry no extension.
    std::string_view extension = ".json";
};

// A new table needs a member in the container and an entry here. Once listed, it is required:
// ReadBuiltIn throws without its file, and FromBundle turns down bundles that lack its key,
// including ones written before the entry was added. A name that starts with "StringTable" is also
// parsed by CheckStrings.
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
    {"SpecialThanks_ko", &TextAssetContainer::m_SpecialThanks_ko, ".txt"},
    {"SpecialThanks_jp", &TextAssetContainer::m_SpecialThanks_jp, ".txt"},
    {"SpecialThanks_zh_cn", &TextAssetContainer::m_SpecialThanks_zh_cn, ".txt"},
    {"SpecialThanks_zh_hk", &TextAssetContainer::m_SpecialThanks_zh_hk, ".txt"},
    {"SpecialThanks_fr", &TextAssetContainer::m_SpecialThanks_fr, ".txt"},
    {"SpecialThanks_de", &TextAssetContainer::m_SpecialThanks_de, ".txt"},
    {"SpecialThanks_th", &TextAssetContainer::m_SpecialThanks_th, ".txt"},
    {"SpecialThanks_ru", &TextAssetContainer::m_SpecialThanks_ru, ".txt"},
    {"SpecialThanks_sp", &TextAssetContainer::m_SpecialThanks_sp, ".txt"},
    {"SpecialThanks_it", &TextAssetContainer::m_SpecialThanks_it, ".txt"},
    {"SpecialThanks_id", &TextAssetContainer::m_SpecialThanks_id, ".txt"},
    {"SpecialThanks_pt", &TextAssetContainer::m_SpecialThanks_pt, ".txt"},
    {"SpecialThanks_tr", &TextAssetContainer::m_SpecialThanks_tr, ".txt"},
    {"LanguageTypeCode", &TextAssetContainer::m_LanguageTypeCode},
};

/// What each translated language reads; every other language reads English.
struct LanguageTexts {
    // The key that TextsOf searches by; the first match wins, so a language should appear once.
    LanguageType language;
    AssetText strings;
    AssetText credits;
};

// Stands apart from the translated list because it is the fallback. The unsuffixed names differ in
// meaning: m_SpecialThanks is English, while m_StringTable is Korean.
constexpr LanguageTexts kEnglishTexts{LanguageType::English, &TextAssetContainer::m_StringTable_en,
                                      &TextAssetContainer::m_SpecialThanks};
constexpr LanguageTexts kTranslatedTexts[] = {
    {LanguageType::Korean, &TextAssetContainer::m_StringTable, &TextAssetContainer::m_SpecialThanks_ko},
    {LanguageType::Japanese, &TextAssetContainer::m_StringTable_jp, &TextAssetContainer::m_SpecialThanks_jp},
    {LanguageType::ChineseSimplified, &TextAssetContainer::m_StringTable_zh_cn,
     &TextAssetContainer::m_SpecialThanks_zh_cn},
    {LanguageType::ChineseTraditional, &TextAssetContainer::m_StringTable_zh_hk,
     &TextAssetContainer::m_SpecialThanks_zh_hk},
    {LanguageType::French, &TextAssetContainer::m_StringTable_fr, &TextAssetContainer::m_SpecialThanks_fr},
    {LanguageType::Deutsch, &TextAssetContainer::m_StringTable_de, &TextAssetContainer::m_SpecialThanks_de},
    {LanguageType::Thai, &TextAssetContainer::m_StringTable_th, &TextAssetContainer::m_SpecialThanks_th},
    {LanguageType::Russian, &TextAssetContainer::m_StringTable_ru, &TextAssetContainer::m_SpecialThanks_ru},
    {LanguageType::Spanish, &TextAssetContainer::m_StringTable_sp, &TextAssetContainer::m_SpecialThanks_sp},
    {LanguageType::Italian, &TextAssetContainer::m_StringTable_it, &TextAssetContainer::m_SpecialThanks_it},
    {LanguageType::Indonesia, &TextAssetContainer::m_StringTable_id, &TextAssetContainer::m_SpecialThanks_id},
    {LanguageType::Portuguese, &TextAssetContainer::m_StringTable_pt, &TextAssetContainer::m_SpecialThanks_pt},
    {LanguageType::Turkish, &TextAssetContainer::m_StringTable_tr, &TextAssetContainer::m_SpecialThanks_tr},
};

// Japanese finds its own entry, while English isn't in the list and so gets kEnglishTexts. The
// result refers to a constant of this file, so it stays valid.
const LanguageTexts& TextsOf(LanguageType language) {
    const auto found = std::ranges::find(kTranslatedTexts, language, &LanguageTexts::language);
    return found == std::end(kTranslatedTexts) ? kEnglishTexts : *found;
}

}  // namespace

Shared<TextAssetContainer> TextAssetContainer::ReadBuiltIn() {
    const auto container = MakeShared<TextAssetContainer>();
    for (const Asset& asset : kAssets) {
        // HeroCode gives "tables/HeroCode.json" under the content folder, and SpecialThanks gives
        // "tables/SpecialThanks.txt".
        const std::string path = fmt::format("{}/tables/{}{}", Files::ContentFolder(), asset.name, asset.extension);
        std::optional<std::string> text = Files::Read(path);
        // One missing file ends the whole load, so a caller never receives a partly filled
        // container. An empty file still counts as read.
        if (!text) throw std::runtime_error("Cannot read " + path);
        (*container).*asset.text = std::move(*text);
    }
    return container;
}

Shared<TextAssetContainer> TextAssetContainer::FromBundle(std::string_view bundle) {
    // Comes before parsing, so an oversized bundle costs no parsing work. Exactly 33,554,432 bytes
    // still passes.
    if (bundle.size() > kMaxBundleSize) throw std::runtime_error("The table bundle is too big.");
    const auto texts = Json::ReadTextMap(bundle);
    auto container = MakeShared<TextAssetContainer>();
    for (const Asset& asset : kAssets) {
        const auto found = texts.find(std::string(asset.name));
        // Only a missing key rejects the bundle: an empty text is accepted, and keys that aren't
        // in the asset list are ignored. Callers must test the result before using it, since this
        // case doesn't throw.
        if (found == texts.end()) return {};
        (*container).*asset.text = found->second;
    }
    return container;
}

// Uses the same names as FromBundle looks up, so the output holds every key that FromBundle
// requires.
std::string TextAssetContainer::ToBundle() const {
    OrderedMap<std::string, std::string> texts;
    for (const Asset& asset : kAssets) texts.emplace(asset.name, this->*asset.text);
    return Json::Write(texts);
}

// The reference points into this container, so it must not outlive it.
const std::string& TextAssetContainer::GetStringTable(LanguageType language) const {
    return this->*TextsOf(language).strings;
}

// Asks for the current language on each call instead of remembering it.
const std::string& TextAssetContainer::GetStringTable() const {
    return GetStringTable(CurrentLanguage::Get());
}

const std::string& TextAssetContainer::GetSpecialThanks(LanguageType language) const {
    return this->*TextsOf(language).credits;
}

// The parsed results are thrown away; parsing serves only to raise the exception for unreadable
// text. Other tables and the credits aren't examined, so passing says nothing about them.
void TextAssetContainer::CheckStrings() const {
    std::vector<LanguageCode> languages;
    Json::ReadInto(m_LanguageTypeCode, languages);
    for (const Asset& asset : kAssets) {
        // The prefix matches the unsuffixed Korean table as well as "StringTable_en" and the other
        // suffixed ones.
        if (asset.name.starts_with("StringTable")) Json::ReadTextMap(this->*asset.text);
    }
}

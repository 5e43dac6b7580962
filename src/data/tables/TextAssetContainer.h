#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/enums/LanguageType.h"
#include "engine/core/Shared.h"

/// The unparsed text of every table, as it is built into the game or downloaded in a bundle.
struct TextAssetContainer {
    static constexpr size_t kMaxBundleSize = 32 * 1024 * 1024;

    /// Reads the content folder. Throws std::runtime_error when a file is missing.
    static Shared<TextAssetContainer> ReadBuiltIn();

    /// A bundle is one JSON object from asset name ("HeroCode") to text. The result is empty when an asset is missing;
    /// throws std::runtime_error when the bundle is too big or is no such object.
    static Shared<TextAssetContainer> FromBundle(std::string_view bundle);
    std::string ToBundle() const;

    const std::string& GetStringTable(LanguageType language) const;
    /// That of the player's language.
    const std::string& GetStringTable() const;
    /// The credits in the language; English for a language that the game is not translated into.
    const std::string& GetSpecialThanks(LanguageType language) const;

    /// Throws std::runtime_error unless the language list and every string table can be read.
    void CheckStrings() const;

    std::string m_HeroCode;
    std::string m_ItemCode;
    std::string m_RingCode;
    std::string m_PendantCode;
    std::string m_ConsumableItemCode;
    std::string m_InsigniaCode;
    std::string m_ItemOptionCode;
    std::string m_LevelCode;
    std::string m_DungeonCode;
    std::string m_DungeonAreaCode;
    std::string m_DungeonMonsterCode;
    std::string m_MonsterSetCode;
    std::string m_TaticsCode;
    std::string m_StringTable;  // Korean
    std::string m_StringTable_en;
    std::string m_StringTable_jp;
    std::string m_StringTable_zh_cn;
    std::string m_StringTable_zh_hk;
    std::string m_StringTable_fr;
    std::string m_StringTable_de;
    std::string m_StringTable_th;
    std::string m_StringTable_ru;
    std::string m_StringTable_sp;
    std::string m_StringTable_it;
    std::string m_StringTable_id;
    std::string m_StringTable_pt;
    std::string m_StringTable_tr;
    std::string m_SkillCode;
    std::string m_SkillNick;
    std::string m_VillageCode;
    std::string m_VillageLevelCode;
    std::string m_DungeonLimitCode;
    std::string m_TobbleSkillCode;
    std::string m_QuestDailyCode;
    std::string m_QuestAchieveCode;
    std::string m_StoryCode;
    std::string m_ScenarioCode;
    std::string m_SpecialThanks;  // plain text, English
    std::string m_SpecialThanks_ko;
    std::string m_SpecialThanks_jp;
    std::string m_SpecialThanks_zh_cn;
    std::string m_SpecialThanks_zh_hk;
    std::string m_SpecialThanks_fr;
    std::string m_SpecialThanks_de;
    std::string m_SpecialThanks_th;
    std::string m_SpecialThanks_ru;
    std::string m_SpecialThanks_sp;
    std::string m_SpecialThanks_it;
    std::string m_SpecialThanks_id;
    std::string m_SpecialThanks_pt;
    std::string m_SpecialThanks_tr;
    std::string m_LanguageTypeCode;
};

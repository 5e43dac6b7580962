/*
 * Fills a phrasebook with pairs of an English text and its translation, read from the built
 * tables. The string tables come first, paired by id across two files; then come the tables that
 * hold their languages side by side, paired by column within a row.
 */
#include "tests/driver/game/Translations.h"

#include <nlohmann/json.hpp>

#include "data/tables/LocalizedText.h"
#include "engine/system/Files.h"
#include "tests/driver/Phrasebook.h"

namespace {

const LocalizedText kSuffixes{"_ko", "_en", "_jp", "_zh_cn", "_zh_hk", "_fr", "_de",
                              "_th", "_ru", "_sp", "_it",    "_id",    "_pt", "_tr"};
constexpr std::string_view kEnglishSuffix = "_en";

std::string TablesFolder() {
    return Files::ContentFolder() + "/tables";
}

std::string ReadTable(const std::string& file) {
    return Files::Read(TablesFolder() + "/" + file).value();
}

void LearnStrings(Phrasebook& phrasebook, const std::string& suffix) {
    const auto english = nlohmann::json::parse(ReadTable("StringTable_en.json"));
    const auto translated = nlohmann::json::parse(ReadTable("StringTable" + suffix + ".json"));
    for (const auto& [id, text] : english.items()) {
        // An id that the translated table lacks makes at() throw, which ends the learning rather
        // than skipping the string.
        phrasebook.Add(text.get<std::string>(), translated.at(id).get<std::string>());
    }
}

void LearnRow(Phrasebook& phrasebook, const nlohmann::json& row, const std::string& suffix) {
    for (const auto& [column, text] : row.items()) {
        if (!column.ends_with(kEnglishSuffix)) continue;
        // For "_fr", the column "name_en" leads to "name_fr". Where the row has no such column, an
        // empty translation is added.
        const std::string translated = column.substr(0, column.size() - kEnglishSuffix.size()) + suffix;
        phrasebook.Add(text.get<std::string>(), row.value(translated, ""));
    }
}

}  // namespace

void LearnTranslations(Phrasebook& phrasebook, LanguageType language) {
    const std::string suffix = kSuffixes.In(language).Str();
    // The Korean string table has no suffix in its file name, but the columns below are still
    // sought with one.
    LearnStrings(phrasebook, language == LanguageType::Korean ? "" : suffix);
    for (const std::string& file : Files::List(TablesFolder(), ".json")) {
        const std::string table = ReadTable(file);
        // A cheap look at the raw text, before any parsing, passes over files without an English
        // column and those that don't open with an array of rows.
        if (table.find("_en\":") == table.npos || !table.starts_with('[')) continue;
        for (const nlohmann::json& row : nlohmann::json::parse(table)) LearnRow(phrasebook, row, suffix);
    }
}

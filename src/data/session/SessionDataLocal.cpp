// The local settings, the language and the string table.

#include "data/SessionData.h"
#include "data/services/CrashServices.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/system/Device.h"

void SessionData::LoadLocalSetting() {
    CrashServices::Get().SetLastLog("LS1");
    if (LOCAL_SETTING) return;
    LoadLanguage();
    CrashServices::Get().SetLastLog("LS2");
    // Loading may show a message box, whose texts must not start a second load.
    LOCAL_SETTING = MakeShared<LocalSettings>();
    LOCAL_SETTING = m_LocalFiles.LoadSettings();
}

bool SessionData::SaveLocalSetting() {
    // Between a session reset and the next load there is nothing newer than the files.
    if (!LOCAL_SETTING) return true;
    if (!m_LocalFiles.SaveSettings(*LOCAL_SETTING)) return false;
    SaveLanguage();
    return true;
}

Shared<LocalSettings_Option> SessionData::GetLocalSettingOption() {
    if (!LOCAL_SETTING) LoadLocalSetting();
    return LOCAL_SETTING->OPTION_INFO;
}

void SessionData::LoadLanguage() {
    if (const auto saved = LocalFiles::LoadLanguage()) LOCAL_LANGUAGE = saved;
}

void SessionData::SaveLanguage() {
    LocalFiles::SaveLanguage(*LOCAL_LANGUAGE);
}

LanguageType SessionData::GetLanguageType(bool fromDevice, LanguageType fallback) {
    if (!LOCAL_SETTING) LoadLocalSetting();
    LanguageType language = LOCAL_LANGUAGE->LANGUAGE;
    if (fromDevice || language == LanguageType::Auto)
        language = LanguageOfLocale(Device::Language()).value_or(fallback);
    return language == LanguageType::None ? LanguageType::English : language;
}

Font SessionData::GetFontByLanguage(std::string_view languageName) {
    const auto language = ParseLanguageType(languageName);
    if (!language) Log::Info("\"{}\" is not a language", languageName);
    switch (language.value_or(LanguageType::None)) {
        case LanguageType::Korean: return Font::Korean;
        case LanguageType::Japanese: return Font::Japanese;
        case LanguageType::ChineseSimplified: return Font::ChineseSimplified;
        case LanguageType::ChineseTraditional: return Font::ChineseTraditional;
        case LanguageType::Thai: return Font::Thai;
        default: return Font::Global;
    }
}

void SessionData::LoadStringTable() {
    m_hStringTable = Json::ReadTextMap(GetTextAssetContainer().GetStringTable(GetLanguageType()));
}

bool SessionData::HasString(std::string_view id) {
    if (!m_hStringTable) LoadStringTable();
    // Loading always leaves a table, even an empty one.
    return m_hStringTable->contains(std::string(id));  // NOLINT(bugprone-unchecked-optional-access)
}

std::string SessionData::GetString(std::string_view id, const FormatArgs& arguments) {
    if (!HasString(id)) {
        Log::Error("[{}] Not found in string table!", id);
        return fmt::format("#{}", id);
    }
    // HasString has loaded the table.
    const std::string& text = m_hStringTable->at(std::string(id));  // NOLINT(bugprone-unchecked-optional-access)
    return arguments.empty() ? text : Util::Format(text, arguments);
}

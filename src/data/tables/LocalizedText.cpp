/*
 * Turns a language into the member that holds its text through one switch, which reading, writing
 * and suffixing all share, so they agree on where a language without its own column ends up.
 */
#include "data/tables/LocalizedText.h"

#include "data/text/CurrentLanguage.h"

namespace {

Text LocalizedText::* ColumnOf(LanguageType language) {
    switch (language) {
        case LanguageType::Korean: return &LocalizedText::ko;
        case LanguageType::Japanese: return &LocalizedText::jp;
        case LanguageType::ChineseSimplified: return &LocalizedText::zh_cn;
        case LanguageType::ChineseTraditional: return &LocalizedText::zh_hk;
        case LanguageType::French: return &LocalizedText::fr;
        case LanguageType::Deutsch: return &LocalizedText::de;
        case LanguageType::Thai: return &LocalizedText::th;
        case LanguageType::Russian: return &LocalizedText::ru;
        case LanguageType::Spanish: return &LocalizedText::sp;
        case LanguageType::Italian: return &LocalizedText::it;
        case LanguageType::Indonesia: return &LocalizedText::id;
        case LanguageType::Portuguese: return &LocalizedText::pt;
        case LanguageType::Turkish: return &LocalizedText::tr;
        // Takes English itself and every value not listed above, so Set in an unlisted language
        // overwrites the English text.
        default: return &LocalizedText::en;
    }
}

}  // namespace

const Text& LocalizedText::In(LanguageType language) const {
    return this->*ColumnOf(language);
}

const Text& LocalizedText::operator()() const {
    return In(CurrentLanguage::Get());
}

void LocalizedText::Set(const Text& text) {
    this->*ColumnOf(CurrentLanguage::Get()) = text;
}

LocalizedText LocalizedText::WithSuffix(std::string_view suffix) const {
    LocalizedText longer;
    for (int number = 0; number <= static_cast<int>(LanguageType::Turkish); ++number) {
        const LanguageType language{number};
        // Reads from this row and writes to the copy, so language numbers that share the English
        // column add the suffix once instead of piling it up.
        longer.*ColumnOf(language) = In(language) + suffix;
    }
    return longer;
}

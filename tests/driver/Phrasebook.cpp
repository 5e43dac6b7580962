/*
 * Reads a translated text back into the English it may stand for, so that patterns written in
 * English can be matched on a screen in another language. Add stores each translation as a phrase
 * and, where it has placeholders, also as a format. Reads tries the text as shown and then with
 * its numbers in English style; behind it, ReadingsOf takes the text apart by formats and by
 * phrases, calling itself on the pieces. Readings are remembered per text, so phrases have to be
 * added before the texts that use them are first read.
 */
#include "tests/driver/Phrasebook.h"

#include <algorithm>
#include <cctype>

#include "data/text/CurrentLanguage.h"
#include "data/text/FormatArg.h"
#include "engine/scene/Scene.h"
#include "engine/text/Markup.h"
#include "tests/driver/Step.h"

namespace {

// A long text of ambiguous words would otherwise have readings without end.
constexpr size_t kMostReadings = 200;

// Pairs each head with each tail, up to the limit. An empty set on either side gives an empty
// result, so a part that cannot be translated must be passed as itself.
std::set<std::string> Joined(const std::set<std::string>& heads, const std::set<std::string>& tails) {
    std::set<std::string> joined;
    for (const std::string& head : heads) {
        for (const std::string& tail : tails) {
            if (joined.size() < kMostReadings) joined.insert(head + tail);
        }
    }
    return joined;
}

}  // namespace

// Splits a text into literals and one-character slots, with one literal more than there are slots:
// "Lv.{0} {1}" gives "Lv.", " " and "" around the slots 0 and 1. It relies on `literals` holding
// one empty string at the start. A brace that is never closed stays ordinary text.
Phrasebook::Format::Format(std::string_view text) {
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t close = text[at] == '{' ? text.find('}', at) : text.npos;
        if (close == text.npos) {
            literals.back() += text[at];
            continue;
        }
        slots += text[at + 1];
        literals.emplace_back();
        at = close;
    }
}

// Tries each length for the slot's value and goes on with the rest, collecting every split that
// uses up the whole text. For "Lv.{0} {1}", the text "Lv.3 Iron Sword" gives two ways: "3" with
// "Iron Sword", and "3 Iron" with "Sword". `values` is passed by value, so that branches do not
// disturb each other.
void Phrasebook::Format::Match(std::string_view text, size_t slot, Values values, std::vector<Values>& ways,
                               const std::map<std::string, Readings, std::less<>>& phrases) const {
    if (!text.starts_with(literals[slot])) return;
    text.remove_prefix(literals[slot].size());
    if (slot == slots.size()) {
        if (text.empty()) ways.push_back(std::move(values));
        return;
    }
    // With nothing between two slots any split would fit, so the first value must then be a known
    // phrase.
    const bool touchesNext = literals[slot + 1].empty() && slot + 1 < slots.size();
    for (size_t length = 1; length <= text.size() && ways.size() < kMostReadings; ++length) {
        if (!text.substr(length).starts_with(literals[slot + 1])) continue;
        if (touchesNext && !phrases.contains(text.substr(0, length))) continue;
        values[slots[slot]] = text.substr(0, length);
        Match(text.substr(length), slot + 1, values, ways, phrases);
    }
}

Phrasebook& Phrasebook::Instance() {
    static Phrasebook phrasebook;
    return phrasebook;
}

void Phrasebook::Add(std::string_view english, std::string_view translation) {
    const std::string from = Markup::Parse(translation).text;
    const std::string to = Markup::Parse(english).text;
    // One translation can stand for several English texts, and all are kept; a pair already known
    // goes no further, so its format is not stored twice.
    if (from.empty() || !m_hPhrases[from].insert(to).second) return;
    // A format worded as in English still tells where its values lie, as in "Lv.{0} {1}" around an item's name that
    // is ordered otherwise; one of bare placeholders and spaces would only multiply the readings.
    const Format format(from);
    const auto isWording = [](const std::string& literal) { return literal.find_first_not_of(' ') != literal.npos; };
    if (!format.slots.empty() && (from != to || std::ranges::any_of(format.literals, isWording))) {
        m_hFormats.emplace_back(format, Format(to));
    }
}

std::string Phrasebook::WithEnglishNumbers(std::string_view text) {
    const NumberMarks marks = CurrentNumberMarks();
    const std::vector<UnitWord> units = UnitWords();
    if (marks.group == "," && marks.decimal == "." && units.empty()) return std::string(text);
    const auto isDigit = [&](size_t at) {
        return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
    };
    std::string english;
    for (size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        const bool afterDigit = at > 0 && isDigit(at - 1);
        // Marks are measured in bytes, as a language's separator may take more than one.
        const size_t group = at + marks.group.size();
        const auto unit =
            std::ranges::find_if(units, [&](const UnitWord& word) { return rest.starts_with(word.shown); });
        // A group mark counts only between a digit and exactly three more. With "." for groups and
        // "," for decimals, "1.234,5" becomes "1,234.5", while "1.2345" is not taken as grouped.
        if (afterDigit && rest.starts_with(marks.group) && isDigit(group) && isDigit(group + 1) && isDigit(group + 2) &&
            !isDigit(group + 3)) {
            english += ',';
            at = group;
        } else if (afterDigit && rest.starts_with(marks.decimal) && isDigit(at + marks.decimal.size())) {
            english += '.';
            at += marks.decimal.size();
        } else if (afterDigit && unit != units.end()) {
            english += unit->english;
            at += unit->shown.size();
        } else {
            english += text[at++];
        }
    }
    return english;
}

std::vector<Phrasebook::UnitWord> Phrasebook::UnitWords() {
    // The English forms of the formats that write a number in its unit.
    constexpr std::pair<std::string_view, std::string_view> kEnglish[] = {
        {"LABEL_COUNT_THOUSANDS", "K"},   {"LABEL_COUNT_MILLIONS", "M"}, {"LABEL_COUNT_BILLIONS", "G"},
        {"LABEL_WEIGHT_KILOGRAMS", "Kg"}, {"LABEL_WEIGHT_GRAMS", "g"},
    };
    // Leaves before the cache is touched, so that a call without a scene does not get an empty
    // list remembered for the language.
    if (!Scene::Exists()) return {};
    // A language's words stay the same for the run.
    static std::map<LanguageType, std::vector<UnitWord>> known;
    const LanguageType language = CurrentLanguage::Get();
    if (const auto found = known.find(language); found != known.end()) return found->second;
    std::vector<UnitWord>& words = known[language];
    for (const auto& [id, english] : kEnglish) {
        std::string shown = CurrentLanguage::GetString(Text(id));
        // Only a number followed directly by its unit can be turned back; a bare "{0}", three
        // characters long, has no unit word.
        if (!shown.starts_with("{0}") || shown.size() == 3) continue;
        shown.erase(0, 3);
        if (shown != english) words.push_back({std::move(shown), std::string(english)});
    }
    // "mil M" before "mil", and "kg" before "g".
    std::ranges::sort(words, std::greater{}, [](const UnitWord& word) { return word.shown.size(); });
    return words;
}

bool Phrasebook::Reads(const std::string& text, std::string_view pattern) {
    if (ReadsAsWritten(text, pattern)) return true;
    const std::string english = WithEnglishNumbers(text);
    // The second try is skipped where the numbers already read as in English, since it would
    // repeat the first.
    return english != text && ReadsAsWritten(english, pattern);
}

bool Phrasebook::ReadsAsWritten(const std::string& text, std::string_view pattern) {
    if (MatchesPattern(text, pattern)) return true;
    if (IsEmpty()) return false;

    // What may stand anywhere in a text is also looked for in each of its lines and brackets.
    const size_t cut = pattern.starts_with('*') && pattern.ends_with('*') ? text.find_first_of("[]\n") : text.npos;
    // The part after the cut is cut again in the recursive call, so all pieces get their turn:
    // "Sword\n[New]" meets "*New*" by way of "[New]", then "New]", then "New". A pattern without a
    // star at both ends speaks of the whole text and is not tried on pieces.
    if (cut != text.npos &&
        (ReadsAsWritten(text.substr(0, cut), pattern) || ReadsAsWritten(text.substr(cut + 1), pattern))) {
        return true;
    }
    const auto matches = [&](const std::string& reading) { return MatchesPattern(reading, pattern); };
    return std::ranges::any_of(ReadingsOf(text), matches);
}

const Phrasebook::Readings& Phrasebook::ReadingsOf(const std::string& text) {
    // The entry is made with the text itself before any work, so a recursive call that comes back
    // to the same text gets that and stops. The reference is held while deeper calls add entries,
    // so m_hKnown must be a container that does not move its elements.
    const auto [known, isNew] = m_hKnown.try_emplace(text, Readings{text});
    Readings& readings = known->second;
    if (!isNew || text.empty()) return readings;

    Readings found = ReadInParts(text);
    for (const auto& [translation, english] : m_hFormats) {
        // A cheap check of both ends, which spares most formats the search through all splits.
        if (!text.starts_with(translation.literals.front()) || !text.ends_with(translation.literals.back())) continue;
        std::vector<Values> ways;
        translation.Match(text, 0, {}, ways, m_hPhrases);
        for (const Values& values : ways) found.merge(Fill(english, values));
    }
    readings.merge(found);
    return readings;
}

Phrasebook::Readings Phrasebook::Fill(const Format& english, const Values& values) {
    Readings readings{english.literals.front()};
    // Walks the slots in English order, whatever order the translation had, and reads each value
    // back in turn. A slot that the translation lacks adds nothing.
    for (size_t slot = 0; slot < english.slots.size(); ++slot) {
        const auto value = values.find(english.slots[slot]);
        if (value != values.end()) readings = Joined(readings, ReadingsOf(value->second));
        readings = Joined(readings, {english.literals[slot + 1]});
    }
    return readings;
}

// Code joins texts too, as in "Lv.3 Rowan (1/5)": the longest phrase is read first, and then what lies around it.
Phrasebook::Readings Phrasebook::ReadInParts(const std::string& text) {
    std::string longest;
    for (const auto& [phrase, english] : m_hPhrases) {
        if (phrase.size() > longest.size() && text.find(phrase) != text.npos) longest = phrase;
    }
    // Nothing is lost by the empty result, as the caller already counts the text itself among the
    // readings.
    if (longest.empty()) return {};
    const size_t start = text.find(longest);
    // The phrase is not empty, so what lies on either side is shorter than the text and the
    // recursion comes to an end.
    const Readings head = Joined(ReadingsOf(text.substr(0, start)), m_hPhrases.at(longest));
    return Joined(head, ReadingsOf(text.substr(start + longest.size())));
}

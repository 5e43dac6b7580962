/*
 * Turns the text of a journey into steps whose words a verb then takes one by one. Reading a file
 * builds a step from each line, splitting it into words and taking a closing `within` off the end,
 * and drops lines that hold no words. A single position then moves forward through the words: an
 * optional word that does not fit leaves it where it was, while a demand for a missing one throws
 * `JourneyFailure`.
 */
#include "tests/driver/Step.h"

#include <sstream>

#include "engine/layout/LayoutValue.h"
#include "engine/system/Files.h"

namespace {

// `rest` must begin at the opening quote and is left just behind the closing one.
std::string TakeQuoted(std::string_view& rest) {
    std::string text;
    for (size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return text;
        }
        // A backslash keeps the next character as it is, so that a text can hold a quote; only an
        // n after it becomes a line break.
        const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
        if (escaped) ++i;
        text += escaped && rest[i] == 'n' ? '\n' : rest[i];
    }
    throw JourneyFailure("a quotation is not closed");
}

// A '#' after a space starts a comment; straight after a word it starts that word's ordinal.
std::vector<Step::Word> SplitLine(std::string_view rest) {
    constexpr std::string_view kSpaces = " \t\r";
    std::vector<Step::Word> words;
    while (true) {
        const size_t start = rest.find_first_not_of(kSpaces);
        if (start == rest.npos || (rest[start] == '#' && (start > 0 || words.empty()))) return words;
        rest.remove_prefix(start);
        if (rest.front() == '"') {
            words.push_back({TakeQuoted(rest), true});
            continue;
        }
        // The search for '#' skips the first character, or an ordinal would end before it began:
        // `tap Ok#2 # again` gives tap, Ok and #2.
        const size_t end = std::min({rest.find_first_of(kSpaces), rest.find('#', 1), rest.size()});
        words.push_back({std::string(rest.substr(0, end))});
        rest.remove_prefix(end);
    }
}

template <typename Number>
Number ToNumber(std::string_view text) {
    Number number = 0;
    if (!LayoutValue::Parse(text, number)) throw JourneyFailure(fmt::format("'{}' is not a number", text));
    return number;
}

}  // namespace

std::vector<Step> Step::ReadFile(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw JourneyFailure("cannot read " + path);

    std::vector<Step> steps;
    std::istringstream lines(*text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            if (Step step(path, number, line); !step.AtEnd()) steps.push_back(std::move(step));
        } catch (const JourneyFailure& failure) {
            // The constructor's failures do not say where they arose, so the place is put in front
            // here.
            throw JourneyFailure(fmt::format("{}:{}: {}", path, number, failure.what()));
        }
    }
    return steps;
}

Step::Step(std::string file, int lineNumber, std::string line)
    : m_strFile(std::move(file)),
      m_nLineNumber(lineNumber),
      m_strLine(std::move(line)),
      m_hWords(SplitLine(m_strLine)) {
    // `tap Ok within 5` keeps two words and a patience of 5. In a line of fewer than three words,
    // `within` stays an ordinary word.
    if (m_hWords.size() < 3) return;
    if (const Word& word = m_hWords[m_hWords.size() - 2]; !word.quoted && word.text == "within") {
        m_fPatience = ToNumber<float>(m_hWords.back().text);
        m_hWords.resize(m_hWords.size() - 2);
    }
}

std::string Step::Describe() const {
    return fmt::format("{}:{}: {}", m_strFile, m_nLineNumber, m_strLine);
}

bool Step::Accept(std::string_view keyword) {
    // A quoted word is never a keyword, so a text that happens to read "near" stays a text.
    if (AtEnd() || NextIsQuoted() || m_hWords[m_nNext].text != keyword) return false;
    ++m_nNext;
    return true;
}

void Step::Require(std::string_view keyword) {
    if (!Accept(keyword)) throw JourneyFailure(fmt::format("'{}' is missing", keyword));
}

Step::Word Step::Next() {
    if (AtEnd()) throw JourneyFailure("the line ends too early");
    return m_hWords[m_nNext++];
}

float Step::Number() {
    return ToNumber<float>(Name());
}

Vec2 Step::Point() {
    const std::string text = Name();
    Vec2 point;
    if (!ParsePoint(text, point)) throw JourneyFailure(fmt::format("'{}' is not a point such as 0,-120", text));
    return point;
}

int Step::Ordinal() {
    if (AtEnd() || NextIsQuoted() || !m_hWords[m_nNext].text.starts_with('#')) return 0;
    return ToNumber<int>(Name().substr(1));
}

bool ParsePoint(std::string text, Vec2& point) {
    const size_t comma = text.find(',');
    if (comma == text.npos) return false;
    text[comma] = ' ';
    return LayoutValue::Parse(text, point);
}

bool MatchesPattern(std::string_view text, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == pattern.npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // The star may stand for nothing or for all that is left, hence `<=`: `Level *` matches `Level
    // 12` only when `skipped` reaches 8 and both rests are empty.
    for (size_t skipped = star; skipped <= text.size(); ++skipped) {
        if (MatchesPattern(text.substr(skipped), pattern.substr(star + 1))) return true;
    }
    return false;
}

#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Reads the screen's texts back into English, so that one script serves every language.
class Phrasebook {
public:
    static Phrasebook& Instance();

    /// Both may hold markup and placeholders.
    void Add(std::string_view english, std::string_view translation);
    bool IsEmpty() const { return m_hPhrases.empty(); }

    /// Whether the text, as it stands or in any English that it may stand for, matches the pattern. Its numbers are
    /// read with the marks of the game's language, so that "1.200" in German reads as "1,200".
    bool Reads(const std::string& text, std::string_view pattern);
    /// The text with its numbers written as in English: "1.842,5" in a German game reads "1,842.5", and "1,2 Mio."
    /// reads "1.2M".
    static std::string WithEnglishNumbers(std::string_view text);

private:
    /// How the game's language writes a unit after a number, and how English does.
    struct UnitWord {
        std::string shown;
        std::string english;
    };
    static std::vector<UnitWord> UnitWords();

    using Readings = std::set<std::string>;
    using Values = std::map<char, std::string>;

    /// A text cut at its placeholders: `slots` has the digit of each, and lies between the `literals`.
    struct Format {
        explicit Format(std::string_view text);
        /// Adds each way in which values for the slots from `slot` on would give `text`. Where two slots touch,
        /// as in "{0}{1}", the first takes only a whole known phrase: any cut at all would be far too many.
        void Match(std::string_view text, size_t slot, Values values, std::vector<Values>& ways,
                   const std::map<std::string, Readings, std::less<>>& phrases) const;

        std::vector<std::string> literals{""};
        std::string slots;
    };

    bool ReadsAsWritten(const std::string& text, std::string_view pattern);
    const Readings& ReadingsOf(const std::string& text);
    Readings Fill(const Format& english, const Values& values);
    Readings ReadInParts(const std::string& text);

    /// Translation -> English.
    std::map<std::string, Readings, std::less<>> m_hPhrases;
    /// Translation, English.
    std::vector<std::pair<Format, Format>> m_hFormats;
    std::map<std::string, Readings> m_hKnown;
};

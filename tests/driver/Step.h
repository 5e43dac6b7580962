#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"

/// Ends a journey as failed.
struct JourneyFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One line of a journey. A verb takes its words from the front; a word of the wrong kind fails the journey.
class Step {
public:
    /// A bare word, or a text in double quotes.
    struct Word {
        std::string text;
        bool quoted = false;
    };

    /// The lines of a file that hold more than a comment.
    static std::vector<Step> ReadFile(const std::string& path);

    Step(std::string file, int lineNumber, std::string line);

    const std::string& File() const { return m_strFile; }
    /// "file:line: the line".
    std::string Describe() const;

    bool AtEnd() const { return m_nNext == m_hWords.size(); }
    bool NextIsQuoted() const { return !AtEnd() && m_hWords[m_nNext].quoted; }
    /// Takes the next word if it is this bare word.
    bool Accept(std::string_view keyword);
    void Require(std::string_view keyword);

    Word Next();
    std::string Name() { return Next().text; }
    float Number();
    /// "x,y".
    Vec2 Point();
    /// Takes a following "#3" and gives its number, or 0.
    int Ordinal();

    /// The seconds of a closing `within`, else `fallback`.
    float Patience(float fallback) const { return m_fPatience > 0 ? m_fPatience : fallback; }

private:
    std::string m_strFile;
    int m_nLineNumber;
    std::string m_strLine;
    std::vector<Word> m_hWords;
    size_t m_nNext = 0;
    float m_fPatience = 0;
};

bool ParsePoint(std::string text, Vec2& point);
/// Whether `text` is `pattern`, in which `*` stands for any text.
bool MatchesPattern(std::string_view text, std::string_view pattern);

/*
 * Reads numbers out of text, writes numbers for display, and adds small helpers for random draws,
 * names and startup logging. Parsing tries a plain integer first and then Decimal, and gives the
 * caller's fallback when neither yields a usable value. The display functions reduce their
 * argument to an integer through ToLong, then choose a unit whose wording comes from the current
 * language.
 */
#include "data/Util.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <thread>
#include <utility>

#include "data/services/CrashServices.h"
#include "data/text/CurrentLanguage.h"
#include "data/text/Decimal.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Unicode.h"
#include "engine/scene/Scene.h"

namespace {

// Set during static initialisation, so it holds the id of the thread that runs it.
const std::thread::id kMainThread = std::this_thread::get_id();

void ReportUnsetText() {
    // Looking the message up may load the settings, which are read through these very parsers.
    static thread_local bool reporting = false;
    // The flag stops endless recursion: if the lookup below reads an unset text itself, the nested
    // call takes the plain log branch.
    const bool hasStrings = std::this_thread::get_id() == kMainThread && Scene::Exists() && !reporting;
    if (!hasStrings) return Log::Error("An unset text was read as a number.");

    reporting = true;
    const std::string message = CurrentLanguage::GetString("ERROR_NULL_CONVERT", {"message"});
    reporting = false;
    Log::Error("{}", message);
}

/// Nearly every value is a plain integer, which needs no Decimal.
std::optional<int64_t> ParsePlainInteger(std::string_view text) {
    int64_t value = 0;
    // from_chars stops at the first character that does not fit, so "12.0" leaves ".0" unread and
    // counts as no plain integer. Leading spaces, a "+" and overflow fail too.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return value;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    if (const std::optional<int64_t> value = ParsePlainInteger(text)) return value;
    const std::optional<Decimal> number = Decimal::Parse(text);
    return number ? number->ToInteger() : std::nullopt;
}

/// How many times `unit` goes into `value`, to so many decimals. Taking off half of the last digit's worth before
/// rounding makes it a truncation.
double CountUnits(int64_t value, double unit, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // For 1,290,000 in millions to one decimal: 1.29 - 0.05 = 1.24, times 10 is 12.4, which rounds
    // to 12 and gives 1.2. This truncates only values that are not negative, which is all its
    // callers pass.
    return std::round((static_cast<double>(value) / unit - 0.5 / scale) * scale) / scale;
}

/// A number in the unit that a language writes with it, such as "1.2M" or a German "1,2 Mio.".
std::string InUnits(double number, std::string_view pattern, std::string_view unitFormatId) {
    return CurrentLanguage::GetString(Text(unitFormatId), {FormatArg(number).ToDisplay(pattern)});
}

// Hands back the unfilled format, so the caller still has a text to show after the error is logged
// and reported.
std::string ReportBadFormat(std::string_view kind, std::string_view reason, const Text& format) {
    Log::Error("{}{}", kind, reason);
    CrashServices::Get().ErrorReporting(fmt::format("{}{}", kind, format));
    return format.Str();
}

}  // namespace

int Util::ToInt(const Text& text, int fallback) {
    const int64_t value = ToLong(text, fallback);
    // A number outside int's range gives the fallback instead of wrapping, so "3000000000" is
    // treated like unreadable text.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

int64_t Util::ToLong(const Text& text, int64_t fallback) {
    // An unset text is reported only when the fallback is -1; with any other fallback it passes
    // silently.
    if (text.IsNull() && fallback == -1) ReportUnsetText();
    return ParseInteger(text).value_or(fallback);
}

float Util::ToFloat(const Text& text, float fallback) {
    if (text.IsNull() && fallback == -1) ReportUnsetText();
    if (const std::optional<int64_t> value = ParsePlainInteger(text)) return static_cast<float>(*value);
    const std::optional<Decimal> number = Decimal::Parse(text);
    return number ? number->ToFloat().value_or(fallback) : fallback;
}

std::string Util::ToFloatText(float value) {
    return FormatArg(value).ToInvariant();
}

float Util::RoundOne(float value) {
    // Widening to double keeps the product from being rounded as a float. Under the default
    // rounding mode ties go to the even digit, so 0.25 becomes 2.5, then 2, and returns 0.2.
    return static_cast<float>(std::nearbyint(double{value} * 10) / 10);
}

std::string Util::Format(const Text& format, const FormatArgs& values, NumberMarks marks) {
    if (format.IsNull()) return ReportBadFormat("ArgumentNullException:", "The format is unset.", format);
    try {
        // Only a FormatError is turned into the unfilled format; other exceptions reach the
        // caller.
        return FillFormat(format, values, marks);
    } catch (const FormatError& error) {
        return ReportBadFormat("FormatException:", error.what(), format);
    }
}

std::string Util::ToNumber(int64_t value) {
    return FormatArg(value).ToDisplay("n0");
}

std::string Util::ToUnit(const FormatArg& value, int fallback) {
    const int64_t count = ToLong(value.ToInvariant(), fallback);
    // The largest unit has to be tested first, since a count in the billions also passes the
    // checks below.
    if (count >= 1'000'000'000) return InUnits(CountUnits(count, 1e9, 2), "0.##", "LABEL_COUNT_BILLIONS");
    if (count >= 1'000'000) return InUnits(CountUnits(count, 1e6, 1), "0.#", "LABEL_COUNT_MILLIONS");
    // Thousands start only at 100,000: 99,999 is written out in full, while 123,456 is cut to 123.
    if (count >= 100'000) return InUnits(CountUnits(count, 1e3, 0), "0", "LABEL_COUNT_THOUSANDS");
    return ToText(count);
}

std::string Util::ToWeight(const FormatArg& value, int fallback) {
    const int64_t grams = ToLong(value.ToInvariant(), fallback);
    // Weights stay in grams up to 1,999. From 2,000 on they are cut to two decimals, so 2,349
    // becomes 2.34 kilograms.
    if (grams < 2000) return CurrentLanguage::GetString("LABEL_WEIGHT_GRAMS", {ToText(grams)});
    return InUnits(CountUnits(grams, 1e3, 2), "0.##", "LABEL_WEIGHT_KILOGRAMS");
}

std::string Util::ToCount(int64_t value, const Text& unitFormatId) {
    return CurrentLanguage::GetString(unitFormatId, {ToNumber(value)});
}

int Util::GetRandomInt(int start, int end) {
    // The draw is made in hundredths and the integer division drops the remainder, so 399 gives 3.
    // Both bounds times 100 must fit an int.
    return Random::Game().Range(start * 100, end * 100) / 100;
}

bool Util::IsRandomPercent(float chance) {
    // The chance is compared as it stands, without dividing by 100, so it must be on the same
    // scale as Value().
    return Random::Game().Value() < chance;
}

std::string Util::RemoveSpecialCharacter(const Text& text) {
    return Unicode::KeepWordCharacters(text);
}

// Takes the first field's name from a record's text: "{ Id = 5, Name = x }" gives "Id". Braces are
// removed before spaces, so a brace counts only at the very edge of the text.
std::string Util::GETNAME(const Text& record) {
    std::string_view name = record;
    if (name.starts_with('{')) name.remove_prefix(1);
    if (name.ends_with('}')) name.remove_suffix(1);
    // Without a "=", find returns npos and the whole text is kept.
    name = name.substr(0, name.find('='));
    while (name.starts_with(' ')) name.remove_prefix(1);
    while (name.ends_with(' ')) name.remove_suffix(1);
    return std::string(name);
}

void Util::StartupLog(const Text& message) {
    // The index grows only when a line is written, so hidden messages use up no number.
    if (m_ShowStartUpLog) Log::Info("STARTUP{}:{}", ++nStartUpIdx, message);
}

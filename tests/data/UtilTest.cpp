/*
 * Checks how text becomes numbers and how numbers, times and names become text, along with the
 * game day. Parsing keeps to one notation on every device, while display follows the language, so
 * tests switch the device language or the session's language and compare both sides. Bad formats
 * are reported through the crash service, which the fixture itself implements, and unset text goes
 * to the error log.
 */
#include "data/Util.h"

#include <set>

#include "data/TimeManager.h"
#include "data/services/CrashServices.h"
#include "engine/system/Device.h"
#include "tests/support/data/StoreTest.h"
#include "tests/support/engine/ExpectedErrors.h"

namespace {

// The fixture is its own crash service: after Install, reports from Util land in m_hReports, where
// a test compares or empties them.
class UtilTest : public StoreTest, CrashServices {
protected:
    UtilTest() { Install(); }
    // The override is not tied to the fixture object, so without this the German set by one test
    // would reach the next.
    ~UtilTest() override { Device::OverrideLanguage("en_US"); }

    void ErrorReporting(const Text& report) override { m_hReports.push_back(report); }

    std::vector<std::string> m_hReports;
};

TEST_F(UtilTest, ReadsIntegersInEveryStyleAndRefusesTheRest) {
    // A trailing minus or a pair of parentheses makes a number negative, but a second sign is
    // refused. Fractions and exponents pass if the value is whole: 1.5e2 is 150, while 1.5 and
    // 1e-1 give the fallback. So does anything outside 32 bits.
    const std::pair<const char*, int> accepted[] = {
        {"007", 7}, {" +5\t", 5},   {"5-", -5},    {"(12)", -12}, {"1,000", 1000}, {"5.0", 5},
        {"5.", 5},  {"1.5e2", 150}, {"100E-2", 1}, {"$3", 3},     {"-0.0", 0},     {"-2147483648", INT32_MIN},
    };
    for (const auto& [text, value] : accepted) EXPECT_EQ(Util::ToInt(text, 99), value) << text;

    for (const char* text : {"", " ", "x", "1.5", "5x", "1 2", ",1", "-", ".", "--1", "-1-", "(1", "1)", "(-1)", "1e",
                             "1e-1", "2147483648", "1e99999999999"}) {
        EXPECT_EQ(Util::ToInt(text, 99), 99) << text;
    }

    // This is 2^53 + 1, which a double cannot hold, so the digits must not pass through one. The
    // next value is 2^63, one more than int64_t holds.
    EXPECT_EQ(Util::ToLong("9,007,199,254,740,993.0", 0), 9'007'199'254'740'993);
    EXPECT_EQ(Util::ToLong("9223372036854775808", 0), 0);
}

TEST_F(UtilTest, ReadsAndWritesRealsAlikeOnEveryDeviceButShowsThemTheLocalWay) {
    Device::OverrideLanguage("de_DE");
    EXPECT_EQ(Util::ToFloat("1.5", -1), 1.5f);
    EXPECT_EQ(Util::ToFloat("(1,234.1)", -1), -1234.1f);
    // Too large for a float gives the fallback, but too small gives 0. Text is written with seven
    // significant digits, so 123456789 comes back as 123456800 and a round trip may lose digits.
    EXPECT_EQ(Util::ToFloat("1e39", -1), -1);
    EXPECT_EQ(Util::ToFloat("1e-60", -1), 0);
    EXPECT_EQ(Util::ToFloatText(1234.5678f), "1234.568");
    EXPECT_EQ(Util::ToFloat(Util::ToFloatText(123456789.f), -1), 123456800.f);

    EXPECT_EQ(Util::ToNumber(1234567), "1.234.567");
    EXPECT_EQ(Util::Format("{0}", 1.5f), "1,5");
    EXPECT_EQ(Util::ToUnit(1'299'999), "1,2\u00a0Mio.");
}

TEST_F(UtilTest, UnsetTextIsAnErrorOnlyWithTheUsualFallback) {
    EXPECT_EQ(Util::ToInt(Text(), 0), 0);
    EXPECT_EQ(Util::ToInt("", -1), -1);

    ExpectedErrors errors;
    // Only unset text together with the fallback -1 is logged. Empty text with -1, or unset text
    // with another fallback such as 0, stays silent.
    EXPECT_EQ(Util::ToInt(Text(), -1), -1);
    EXPECT_EQ(errors.Lines(), std::vector<std::string>{"An unset message was read as a number."});
}

TEST_F(UtilTest, FillsFormats) {
    // Halves round away from zero (0.25 to 0.3, 2.5 to 3), and -0.4 loses its sign with its
    // digits. Zero padding counts digits without the sign, so -7 in D4 is -0007. A number format
    // leaves text such as "1234" alone, and a negative width aligns to the left.
    const std::tuple<const char*, FormatArgs, const char*> cases[] = {
        {"{1} {0}{{{1}}}", {"a", true}, "True a{True}"},
        {"{0:D2}:{1:D2}:{2:D4}", {5, 123, -7}, "05:123:-0007"},
        {"{0:n0} {1:n0} {2:n0} {3:N}", {-1234567, 999.5f, -0.4f, 1000}, "-1,234,567 1,000 0 1,000.00"},
        {"{0:0.0} {1:0.} {2:0.##}% {3:F1}", {0.25f, 2.5f, 0.005, 0.04f}, "0.3 3 0.01% 0.0"},
        {"{0} {1} {2}", {0.1f * 3, 10.f, INT64_MIN}, "0.3 10 -9223372036854775808"},
        {"{0:n0}", {"1234"}, "1234"},
        {"[{0,3}][{0,-3}]", {7}, "[  7][7  ]"},
    };
    for (const auto& [format, values, expected] : cases) EXPECT_EQ(Util::Format(format, values), expected);
}

TEST_F(UtilTest, ABadFormatIsReportedAndComesBackUnchanged) {
    ExpectedErrors errors;
    for (const std::string format : {"{1}", "{0", "0}", "{}", "{x}", "{-1}", "{0:D2}", "{0:Q}", "{0,999999}"}) {
        EXPECT_EQ(Util::Format(format, 1.5f), format);
        // Emptying the list in each pass proves that each bad format makes exactly one report.
        EXPECT_EQ(std::exchange(m_hReports, {}), std::vector{"FormatException:" + format});
    }
    Util::Format(Text(), 1);
    EXPECT_EQ(m_hReports, std::vector<std::string>{"ArgumentNullException:"});
}

TEST_F(UtilTest, UnitsAndWeightsAreCutOffNotRounded) {
    // Numbers stay in full below 100,000. K has no decimals, M one and G two, cut off and without
    // trailing zeros: 1,950,000 is 1.9M and 2,500,000,000 is 2.5G. A fraction such as 1.5 is not
    // accepted and gives the fallback -1.
    const std::pair<FormatArg, const char*> units[] = {
        {99'999, "99999"}, {100'000, "100K"},   {"150999", "150K"},      {999'999, "999K"},
        {1'000'000, "1M"}, {1'950'000, "1.9M"}, {2'500'000'000, "2.5G"}, {2'559'999'999, "2.55G"},
        {-5, "-5"},        {1.5f, "-1"},        {2e7f, "20M"},
    };
    for (const auto& [value, expected] : units) EXPECT_EQ(Util::ToUnit(value, -1), expected);

    EXPECT_EQ(Util::ToWeight(1999), "1999g");
    EXPECT_EQ(Util::ToWeight(2000), "2Kg");
    EXPECT_EQ(Util::ToWeight(2759), "2.75Kg");
    // Unlike the weights above, this one rounds, with exact halves going to the even digit: 2.5
    // tenths become 2 and 7.5 become 8.
    EXPECT_EQ(Util::RoundOne(0.25f), 0.2f);
    EXPECT_EQ(Util::RoundOne(0.75f), 0.8f);
}

TEST_F(UtilTest, WritesLengthsOfTime) {
    // Hours do not roll over into days, so 90,061 seconds are 25:01:01. Below a minute
    // LABEL_TIME_FORMAT_MIN falls back to seconds, but the MIN_STRING form keeps its zeros. For
    // -61 only the remainder, -1, is shown.
    const std::tuple<int, const char*, const char*> cases[] = {
        {59, "AUTO", "59s"},
        {-61, "AUTO", "-1s"},
        {60, "AUTO", "1m 0s"},
        {3600, "AUTO", "1h 0m 0s"},
        {59, "LABEL_TIME_FORMAT_MIN", "59s"},
        {3720, "LABEL_TIME_FORMAT_MIN", "1h 02m"},
        {59, "LABEL_TIME_FORMAT_MIN_STRING", "0h 0m"},
        {90'061, "LABEL_TIME_FORMAT1", "25:01:01"},
    };
    for (const auto& [seconds, id, expected] : cases) EXPECT_EQ(Util::ToTimeFormat(seconds, id), expected);
    EXPECT_EQ(Util::ToHourFormat(7200), "2h");
    EXPECT_EQ(Util::ToHourFormat(7260), "2h 1m");
}

TEST_F(UtilTest, NumbersAndTimesAreWrittenAsTheChosenLanguageWritesThemWhateverTheDevice) {
    // The text fields stand in the order of the checks in the loop, so a new field needs a check
    // there and a value in each row.
    struct Case {
        LanguageType language;
        const char* count;
        const char* half;
        const char* compact;
        const char* weight;
        const char* points;
        const char* minutes;
        const char* hours;
        const char* workTime;
        const char* period;
    };
    // Units stand apart from their numbers by a space that does not break, where the language spaces them.
    const Case cases[] = {
        {LanguageType::English, "1,842", "1.5", "1.2M", "2.75Kg", "1,842P", "29m 55s", "1h 02m", "2h 1m", "20m"},
        {LanguageType::Deutsch, "1.842", "1,5", "1,2\u00a0Mio.", "2,75\u00a0kg", "1.842\u00a0Pkt.", "29 Min. 55 Sek.",
         "1 Std. 02 Min.", "2 Std. 1 Min.", "20 Min."},
        {LanguageType::French, "1\u00a0842", "1,5", "1,2\u00a0M", "2,75\u00a0kg", "1\u00a0842\u00a0pts", "29 min 55 s",
         "1 h 02", "2 h 1 min", "20 min"},
        {LanguageType::Spanish, "1.842", "1,5", "1,2\u00a0M", "2,75\u00a0kg", "1.842\u00a0pts", "29 min 55 s",
         "1 h 02 min", "2 h 1 min", "20 min"},
        {LanguageType::Russian, "1\u00a0842", "1,5", "1,2\u00a0млн", "2,75\u00a0кг", "1\u00a0842\u00a0оч.",
         "29 мин 55 с", "1 ч 02 мин", "2 ч 1 мин", "20 мин"},
        {LanguageType::Turkish, "1.842", "1,5", "1,2\u00a0Mn", "2,75\u00a0kg", "1.842\u00a0puan", "29dk 55sn",
         "1sa 02dk", "2sa 1dk", "20dk"},
        {LanguageType::Indonesia, "1.842", "1,5", "1,2\u00a0jt", "2,75\u00a0kg", "1.842\u00a0poin", "29 mnt 55 dtk",
         "1 jam 02 mnt", "2 jam 1 mnt", "20 mnt"},
        {LanguageType::Japanese, "1,842", "1.5", "1.2百万", "2.75キロ", "1,842点", "29分55秒", "1時間02分", "2時間1分",
         "20分"},
        {LanguageType::Thai, "1,842", "1.5", "1.2\u00a0ล้าน", "2.75\u00a0กิโล", "1,842\u00a0แต้ม", "29น. 55วิ", "1ชม. 02น.",
         "2ชม. 1น.", "20น."},
    };
    // The player chose the language in the game, on a device set to English.
    for (const Case& test : cases) {
        Session().LOCAL_LANGUAGE->LANGUAGE = test.language;
        // The labels come from the string table, which has to be loaded again after the language
        // is set.
        Session().LoadStringTable();
        const char* name = NameOf(test.language);
        EXPECT_EQ(Util::ToNumber(1842), test.count) << name;
        EXPECT_EQ(Util::Format("{0}", 1.5f), test.half) << name;
        EXPECT_EQ(Util::ToUnit(1'299'999), test.compact) << name;
        EXPECT_EQ(Util::ToWeight(2759), test.weight) << name;
        EXPECT_EQ(Util::ToCount(1842, "LABEL_COUNT_POINTS"), test.points) << name;
        EXPECT_EQ(Util::ToTimeFormat(29 * 60 + 55, "AUTO"), test.minutes) << name;
        EXPECT_EQ(Util::ToTimeFormat(3720, "LABEL_TIME_FORMAT_MIN"), test.hours) << name;
        EXPECT_EQ(Util::ToHourFormat(7260), test.workTime) << name;
        EXPECT_EQ(Session().GetString("LABEL_TIME_FORMAT_MINUTES", {20}), test.period) << name;
    }
}

TEST_F(UtilTest, RandomIntegersStopShortOfTheEnd) {
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(Util::GetRandomInt(1, 3));
    EXPECT_EQ(seen, (std::set{1, 2}));
}

TEST_F(UtilTest, NamesKeepTheLettersOfEveryScript) {
    // Underscores and combining marks such as the Thai vowel and tone signs stay. Spaces,
    // punctuation and the emoji go, and so do bytes that are not valid UTF-8: an encoded surrogate
    // and a lead byte with nothing after it.
    EXPECT_EQ(Util::RemoveSpecialCharacter("Zoë_7 [b]한글-น้ำ😀\xED\xA0\x80!\xC3"), "Zoë_7b한글น้ำ");
}

TEST_F(UtilTest, TheGameDayTurnsAtMidnightInKoreaByTheServersClock) {
    // The fixture starts at noon of a game day, on a device in UTC.
    const int64_t midnight = kNow + 12 * 3600;
    // Only the server's time moves here. The local clock still says noon, yet the midnight found
    // is that of the server's current day.
    TimeManager::SetCurrentTimestamp(midnight - 1);
    EXPECT_EQ(TimeManager::GetLocalTimestamp(), kNow);
    EXPECT_EQ(TimeManager::GetMidnightTimestamp(), midnight - 86400);

    // One second on the wall clock carries the server's time to midnight exactly, which already
    // belongs to the new day.
    WallClock::Advance(1);
    EXPECT_EQ(TimeManager::GetMidnightTimestamp(), midnight);
    EXPECT_TRUE(TimeManager::IsToday(midnight));
    EXPECT_FALSE(TimeManager::IsToday(midnight - 1));
    EXPECT_EQ(TimeManager::GetLocalHour(9), 0);
    // Noon in Korea is 3:00 in UTC, so five minutes later reads 3:05. For the same reason Korean
    // midnight is 15:00 UTC on the day before, hence days 16 and 15.
    EXPECT_EQ(TimeManager::GetLocalTimeStringByTimeStamp(kNow + 300), "3:05");
    EXPECT_EQ(TimeManager::KoreanDateTimeFromUnixTimestamp(midnight).Day, 16);
    EXPECT_EQ(TimeManager::LocalDateTimeFromUnixTimestamp(midnight).Day, 15);
}

}  // namespace

/*
 * Turns a signed reply into a damaged one, drawing each choice from the caller's random source, so
 * that the same seed and the same calls repeat the damage. The ways that alter numbers share one
 * path: find the quoted digits, replace some of them, strip the old signature and sign the result
 * anew. The other ways return without signing.
 */
#include "tests/support/server/SpoiledReply.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "protocol/wire/ReplyDigest.h"

namespace {

constexpr std::string_view kHashStart = R"(,"HASH":")";
constexpr std::string_view kErrorPage =
    "<html><head><title>502 Bad Gateway</title></head><body>Bad Gateway</body></html>\n";
// One more than the largest signed 32-bit value, one more than the largest signed 64-bit value,
// and 2 to the power of 128.
constexpr std::array<std::string_view, 3> kHugeNumbers = {"2147483648", "9223372036854775808",
                                                          "340282366920938463463374607431768211456"};
// The second is one below the smallest signed 32-bit value.
constexpr std::array<std::string_view, 2> kNegativeNumbers = {"-1", "-2147483649"};
/// A relay that garbles a reply mostly garbles a little of it.
constexpr int kMostValuesSpoiled = 3;

struct Span {
    size_t start;
    size_t length;
};

/// The quoted whole numbers that are members' values, quotes included.
std::vector<Span> NumbersIn(std::string_view json) {
    std::vector<Span> numbers;
    for (size_t colon = json.find(R"(":")"); colon != std::string_view::npos; colon = json.find(R"(":")", colon + 1)) {
        // A backslash here means that the first quote of the match is escaped text inside a
        // string, and not the end of a member's name.
        if (colon > 0 && json[colon - 1] == '\\') continue;
        const size_t start = colon + 2;
        size_t end = start + 1;
        while (end < json.size() && std::isdigit(static_cast<unsigned char>(json[end]))) ++end;
        // In {"a":"12"} the match is at 3, start is 5 and end is 8, which gives a span of 4
        // characters. An empty string has no digits and is passed over, as is a value with a sign
        // or a decimal point.
        if (end > start + 1 && end < json.size() && json[end] == '"') numbers.push_back({start, end + 1 - start});
    }
    return numbers;
}

std::string Unsigned(std::string json) {
    const size_t hash = json.rfind(kHashStart);
    // Erases up to, but not including, the last character, so that the object keeps its closing
    // brace.
    if (hash != std::string::npos) json.erase(hash, json.size() - 1 - hash);
    return json;
}

/// Replaces a few of the numbers, from the last so that the earlier places still hold.
template <typename Replace>
std::string ChangeNumbers(std::string json, Random& random, int most, Replace replace) {
    std::vector<Span> numbers = NumbersIn(json);
    std::vector<Span> chosen;
    // Range leaves out its upper bound, so a most of 3 changes one to three numbers. Each one
    // chosen leaves the list, so none is replaced twice.
    for (int count = random.Range(1, most + 1); count > 0 && !numbers.empty(); --count) {
        const int at = random.Range(0, static_cast<int>(numbers.size()));
        chosen.push_back(numbers[at]);
        numbers.erase(numbers.begin() + at);
    }
    std::ranges::sort(chosen, [](const Span& a, const Span& b) { return a.start > b.start; });
    for (const Span& number : chosen)
        json.replace(number.start, number.length, replace(json.substr(number.start, number.length)));
    return json;
}

}  // namespace

std::string SpoilReply(std::string reply, Spoil way, Random& random, std::string_view salt) {
    const auto quoted = [](std::string_view number) { return "\"" + std::string(number) + "\""; };
    const auto signAgain = [&](const std::string& json) { return ReplyDigest::Sign(Unsigned(json), salt); };
    switch (way) {
        case Spoil::WrongDigest: {
            const size_t hash = reply.rfind(kHashStart);
            if (hash == std::string::npos) return reply + "0";
            char& digit = reply[hash + kHashStart.size() + random.Range(0, 32)];
            // Always a real change: a 0 becomes 1, and anything else becomes 0.
            digit = digit == '0' ? '1' : '0';
            return reply;
        }
        case Spoil::NotJson: return std::string(kErrorPage);
        // The length drawn is below the full size, so at least the last character is lost, and
        // possibly the whole reply.
        case Spoil::CutShort: return reply.substr(0, random.Range(0, static_cast<int>(reply.size())));
        case Spoil::HugeNumbers:
            return signAgain(ChangeNumbers(reply, random, kMostValuesSpoiled, [&](const std::string&) {
                return quoted(kHugeNumbers[random.Range(0, static_cast<int>(kHugeNumbers.size()))]);
            }));
        case Spoil::NegativeNumbers:
            return signAgain(ChangeNumbers(reply, random, kMostValuesSpoiled, [&](const std::string& number) {
                // Draws 0, 1 or 2: 0 negates the number itself, so that "57" becomes "-57", and
                // the others pick a fixed number.
                const int choice = random.Range(0, static_cast<int>(kNegativeNumbers.size()) + 1);
                if (choice == 0) return "\"-" + number.substr(1);
                return quoted(kNegativeNumbers[choice - 1]);
            }));
        case Spoil::NumberForText:
            return signAgain(ChangeNumbers(
                reply, random, 1, [](const std::string& number) { return number.substr(1, number.size() - 2); }));
    }
    return reply;
}

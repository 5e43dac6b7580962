/*
 * Turns text fields into numbers in two ways over one strict parser: the Require functions refuse
 * bad input by throwing, while the As functions and Increase take it as 0.
 */
#include "server/frame/Fields.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <ranges>

#include "engine/core/Math.h"
#include "server/frame/Refusal.h"

namespace server {
namespace {

template <class Integer>
std::optional<Integer> Parse(std::string_view text) {
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "12a" stops at the "a", and an empty text or a number
    // too large for the type is an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

int64_t RequireLong(std::string_view field, int64_t min, int64_t max) {
    const std::optional<int64_t> value = Parse<int64_t>(field);
    Require(value && *value >= min && *value <= max);
    // Require has thrown if there is no value.
    return *value;  // NOLINT(bugprone-unchecked-optional-access)
}

int RequireInt(std::string_view field, int min, int max) {
    return static_cast<int>(RequireLong(field, min, max));
}

std::vector<int64_t> RequireSerials(std::string_view field, int maxCount) {
    std::vector<int64_t> serials;
    for (const auto part : std::views::split(field, ',')) {
        const int64_t serial = RequireLong(std::string_view(part.begin(), part.end()), 1);
        // Tested before adding: with a maxCount of 2, "7,9" passes, while "7,9,4" and "7,7" do
        // not.
        Require(Count(serials) < maxCount && std::ranges::count(serials, serial) == 0);
        serials.push_back(serial);
    }
    return serials;
}

int64_t AsLong(std::string_view member) {
    return Parse<int64_t>(member).value_or(0);
}

int AsInt(std::string_view member) {
    // Parsed as an int, so a number beyond its range gives 0 and not a cut-off value.
    return Parse<int>(member).value_or(0);
}

void Increase(Text& member, int64_t amount) {
    member = ToText(AsLong(member) + amount);
}

}  // namespace server

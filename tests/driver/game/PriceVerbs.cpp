// The verbs that hold a number on the screen against what the server takes, or against what it was before.

#include <charconv>
#include <cmath>

#include "data/Util.h"
#include "engine/json/Json.h"
#include "tests/driver/Phrasebook.h"
#include "tests/driver/Target.h"
#include "tests/driver/game/GameStage.h"

namespace {

// A price as the screen showed it, with what the server said the player held of that currency at
// that moment.
struct Quote {
    std::string currency;
    int64_t price;
    int64_t balanceBefore;
};

// Quotes pile up with each `price` until `paid` takes them all. `noted` is a single number shared
// by `note`, `rose` and `fell`; without a `note` first, it is 0.
std::vector<Quote> quotes;
int64_t noted = 0;

/// A currency is a field of the profile, such as pl_coin, or a consumable's code.
int64_t Balance(Journey& journey, const std::string& currency) {
    // Asks the server afresh on each call and leaves the client's own store out of it, so that a
    // client that merely shows the right balance does not pass.
    const CPlayerInfoInfoResultData state = journey.GetStage<GameStage>().GetServer().StateOf(GameStage::Member());
    if (const Text* balance = Json::FindText(*state.PLAYER_INFO, currency)) return Util::ToLong(*balance, 0);
    for (const Shared<CConsumableItemData>& stack : state.ITEM_CONSUMABLE_INFO) {
        if (stack->im_code == currency) return Util::ToLong(stack->im_cnt, 0);
    }
    // A player without a stack of the item holds none of it.
    return 0;
}

/// Reads the compact form of large amounts too, such as "10M" or "2.5G".
int64_t ReadNumber(const std::string& text) {
    // Parsing stops at the first character that is not part of the number, and that character
    // chooses the scale: "2.5G" gives 2.5, then G, and so 2500000000. Anything but K, M or G
    // leaves the number as it is.
    double number = 0;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed).ptr;
    const char unit = end < text.data() + text.size() ? *end : ' ';
    const double scale = unit == 'K' ? 1e3 : unit == 'M' ? 1e6 : unit == 'G' ? 1e9 : 1;
    return std::llround(number * scale);
}

// Takes the first text with a digit in it, over all sightings in order. Commas go first, so that
// "1,250" is read as 1250 and not as 1. Reading starts at the first digit, so words or signs in
// front, as in "x20", are passed over.
std::optional<int64_t> FirstNumber(const Target& target) {
    for (const Sighting& sighting : target.Find()) {
        for (const std::string& shown : sighting.Texts()) {
            std::string text = Phrasebook::WithEnglishNumbers(shown);
            std::erase(text, ',');
            const size_t digit = text.find_first_of("0123456789");
            if (digit != text.npos) return ReadNumber(text.substr(digit));
        }
    }
    return std::nullopt;
}

// The target is already built when this runs, so its words are taken from the step before the
// patience is read.
int64_t AwaitNumber(Journey& journey, Step& step, const Target& target) {
    journey.WaitUntilClear(step.Patience(Journey::kPatience),
                           [&] { return FirstNumber(target) ? "" : target.Describe() + " shows no number"; });
    return *FirstNumber(target);
}

const Verb kPrice("price", [](Journey& journey, Step& step) {
    const std::string currency = step.Name();
    const int64_t price = AwaitNumber(journey, step, Target(step));
    // The balance is read here, before the journey goes on to buy, since `paid` measures the drop
    // from it.
    quotes.push_back({currency, price, Balance(journey, currency)});
});

const Verb kPaid("paid", [](Journey& journey, Step& step) {
    if (quotes.empty()) throw JourneyFailure("no price was read");
    // The list is emptied before the checks, so the next `paid` only sees prices read after this
    // one.
    for (const Quote& quote : std::exchange(quotes, {})) {
        const auto paid = [&] { return quote.balanceBefore - Balance(journey, quote.currency); };
        // The payment may take a while to reach the server, so each quote gets up to ten tries a
        // second apart. With 500 held and a price of 120, it waits for a balance of 380.
        for (int secondsLeft = 10; secondsLeft > 0 && paid() != quote.price; --secondsLeft) journey.Sleep(1);
        if (paid() != quote.price) {
            throw JourneyFailure(fmt::format("{} {} was shown, but {} was paid", quote.price, quote.currency, paid()));
        }
    }
});

void ExpectChange(Journey& journey, Step& step, int direction) {
    const Target target(step);
    const int64_t now = AwaitNumber(journey, step, target);
    // The direction is 1 for a rise and -1 for a fall, so the product is positive only for a
    // change the right way. From 50 to 40, `fell` gets 10 and passes while `rose` gets -10; an
    // unchanged number gives 0 and fails both.
    if ((now - noted) * direction <= 0) {
        throw JourneyFailure(fmt::format("{} went from {} to {}", target.Describe(), noted, now));
    }
    // Moves on only after success, so that a series of `rose` steps compares each number with the
    // one before.
    noted = now;
}

const Verb kNote("note", [](Journey& journey, Step& step) { noted = AwaitNumber(journey, step, Target(step)); });
const Verb kRose("rose", [](Journey& journey, Step& step) { ExpectChange(journey, step, 1); });
const Verb kFell("fell", [](Journey& journey, Step& step) { ExpectChange(journey, step, -1); });

}  // namespace

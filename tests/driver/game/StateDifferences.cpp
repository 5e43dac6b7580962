/*
 * Reduces the client's store and the server's state to flat maps of named text values, and reports
 * the names whose values differ. The client's store is first gathered into the same record type
 * that describes the server's state, so one routine names the facts of both sides. Neither side is
 * changed.
 */
#include "tests/driver/game/StateDifferences.h"

#include "data/SessionData.h"
#include "data/records/player/CPlayerInfoInfoResultData.h"
#include "engine/json/Json.h"

namespace {

/// Values by a name such as "hero 12 hr_level". Zero and empty values are left out, as either side may omit them.
using Facts = std::map<std::string, std::string>;
using Fields = std::vector<std::string_view>;

// Only the fields listed here, and those named in FactsOf, are compared; a difference in any other
// field goes unreported.
const Fields kPlayerFields = {"pl_name",  "pl_coin",  "pl_cash", "pl_dust",
                              "pl_stone", "pl_level", "pl_exp",  "pl_dungeon"};
const Fields kHeroFields = {"hr_code",         "hr_level", "hr_grade",   "hr_rare",    "hr_poten",
                            "hr_hidden_poten", "hr_soul",  "hr_costume", "hr_favorite"};
const Fields kItemFields = {"im_code",  "hr_sid",   "im_rare",     "im_costume", "im_evolution", "im_level",
                            "im_limit", "im_poten", "im_favorite", "im_belong",  "im_insignia"};

template <class Record>
void Note(Facts& facts, const std::string& subject, const Record& record, const Fields& fields) {
    for (const std::string_view field : fields) {
        // The result is used without a check, so every listed name must be a text field of the
        // record type it is used with.
        const Text& value = *Json::FindText(record, field);
        if (!value.IsEmpty() && value != "0") facts[fmt::format("{} {}", subject, field)] = value.Str();
    }
}

template <class Record>
RecordList<Record> ValuesOf(const auto& map) {
    // The map's keys are dropped, as FactsOf names each record by an id or code of its own.
    RecordList<Record> records;
    for (const auto& [key, record] : map) records.push_back(record);
    return records;
}

Facts FactsOf(const CPlayerInfoInfoResultData& state) {
    Facts facts;
    Note(facts, "player", *state.PLAYER_INFO, kPlayerFields);
    // Heroes and items go by their own id, so two of the same code stay apart. Stacks and stones
    // go by code, where a second entry with the same code would overwrite the first.
    for (const auto& hero : state.HERO_INFO) Note(facts, "hero " + hero->hr_sid, *hero, kHeroFields);
    for (const auto& item : state.ITEM_OBJECT_INFO) Note(facts, "item " + item->im_sid, *item, kItemFields);
    for (const auto& stack : state.ITEM_CONSUMABLE_INFO) Note(facts, "stack " + stack->im_code, *stack, {"im_cnt"});
    for (const auto& stone : state.STONE_INFO) Note(facts, "stone " + stone->hr_code, *stone, {"hs_count", "hs_urcnt"});
    return facts;
}

CPlayerInfoInfoResultData StateOf(const SessionData& client) {
    CPlayerInfoInfoResultData state;
    state.PLAYER_INFO = client.PLAYER_INFO;
    state.HERO_INFO = ValuesOf<CHeroData>(client.HERO_INFO);
    state.ITEM_OBJECT_INFO = ValuesOf<CItemData>(client.ITEM_OBEJCT_INFO);
    state.ITEM_CONSUMABLE_INFO = ValuesOf<CConsumableItemData>(client.ITEM_CONSUMABLE_INFO);
    state.STONE_INFO = ValuesOf<CHeroStoneData>(client.STONE_INFO);
    return state;
}

}  // namespace

std::vector<std::string> StateDifferences(const SessionData& client, const CPlayerInfoInfoResultData& server) {
    const Facts shown = FactsOf(StateOf(client));
    const Facts stored = FactsOf(server);
    Facts all = shown;
    // Inserting keeps the client's value where both have the name. That does no harm, as only the
    // names are used and both values are looked up again.
    all.insert(stored.begin(), stored.end());

    std::vector<std::string> differences;
    for (const auto& [name, value] : all) {
        // Values are compared as text. A level of "5" against "6" gives "hero 12 hr_level: client
        // '5', server '6'".
        if (Lookup(shown, name) == Lookup(stored, name)) continue;
        differences.push_back(
            fmt::format("{}: client '{}', server '{}'", name, Lookup(shown, name), Lookup(stored, name)));
    }
    // The lines come in the text order of their names, so "hero 12" stands before "hero 2".
    return differences;
}

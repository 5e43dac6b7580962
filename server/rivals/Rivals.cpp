/*
 * Creates the computer-run players and writes ranking rows. CreateRival starts from an ordinary
 * new player and adds a RivalMark, which is what IsRival later looks for. Regulars keeps the
 * serials of a fixed group in the world's state, creating those that are lacking when it is
 * called. RankRow reads just the profile, so it works for any player.
 */
#include "server/rivals/Rivals.h"

#include <array>

#include "engine/core/Math.h"
#include "server/accounts/NewPlayer.h"

namespace server {
namespace {

constexpr int kRegulars = 40;
constexpr int kTopLevel = 60;
constexpr int kLowestLevel = 4;
constexpr int kStagesPerLevel = 2;

constexpr std::array kNameHeads = {"Amber", "Brisk", "Cedar", "Dusky", "Ember", "Frost",  "Ginger", "Hazel",
                                   "Ivy",   "Jolly", "Kelp",  "Lucky", "Maple", "Nutty",  "Olive",  "Pepper",
                                   "Quill", "Rusty", "Sunny", "Tansy", "Umber", "Velvet", "Windy",  "Zesty"};
constexpr std::array kNameTails = {"Badger", "Bell", "Boots", "Crow", "Drum", "Finch", "Fox",   "Hare", "Helm", "Lance",
                                   "Moth",   "Newt", "Otter", "Owl",  "Pike", "Plume", "Spark", "Toad", "Wolf", "Wren"};

/// Only a rival has this document.
struct RivalMark {
    static constexpr const char* kName = "rival";
    JSON_FIELDS(int64_t, since);
};

struct RegularList {
    static constexpr const char* kName = "regulars";
    std::vector<int64_t> serials;
    JSON_MEMBERS(serials);
};

// Once the plain names run short, a number takes the place of the second word.
std::string ClaimName(World& world, int64_t serial) {
    constexpr int kPlainTries = 8;
    // Only a successful claim ends the loop. There are 24 first words and 20 second words, so 480
    // plain names; from the ninth try on, a number follows the first word instead.
    for (int tries = 0;; ++tries) {
        std::string name = world.PickFrom(kNameHeads);
        name += tries < kPlainTries ? world.PickFrom(kNameTails) : ToText(world.Dice().Range(1, 100'000));
        if (world.Accounts().ClaimPlayerName(serial, name)) return name;
    }
}

}  // namespace

Player& CreateRival(World& world, int level) {
    Player& rival = CreatePlayer(world);
    // Fetching the mark through State gives the rival the document that IsRival checks for.
    rival.State<RivalMark>().since = world.Now();
    Profile& profile = rival.Info();
    profile.pl_name = ClaimName(world, rival.Serial());
    profile.REGIST = "N";
    profile.pl_language = NameOf(LanguageType::English);
    profile.pl_story = ToText(Player::kPastTutorial);
    // A level outside 1 to 60 is brought to the nearer end. The stage below is worked out from the
    // rival's level, so it has to be set afterwards: level 30 gives stage 60.
    profile.pl_level = ToText(std::clamp(level, 1, kTopLevel));
    profile.pl_dungeon = ToText(rival.Level() * kStagesPerLevel);
    return rival;
}

bool IsRival(World& world, int64_t serial) {
    return world.Stored().Has<RivalMark>(serial);
}

const std::vector<int64_t>& Regulars(World& world) {
    std::vector<int64_t>& serials = world.State<RegularList>().serials;
    // A list that is already full is returned unchanged, and a shorter one is continued where it
    // stopped, because the level depends on the count so far.
    while (Count(serials) < kRegulars) {
        // Spreads the levels evenly from 60 down to 4, with the division rounded down. The first
        // rival gets 60, the second 60 - 56 / 39 = 59, and the last 60 - 39 * 56 / 39 = 4.
        const int level = kTopLevel - Count(serials) * (kTopLevel - kLowestLevel) / (kRegulars - 1);
        serials.push_back(CreateRival(world, level).Serial());
    }
    return serials;
}

Shared<CRankData> RankRow(Player& player, int rank, int64_t value) {
    const Profile& profile = player.Info();
    const auto row = MakeShared<CRankData>();
    row->rank_id = ToText(rank);
    row->mb_sid = profile.mb_sid;
    row->pl_name = profile.pl_name;
    row->pl_level = profile.pl_level;
    row->pl_language = profile.pl_language;
    row->rank_value = ToText(value);
    row->pl_1year = "0";
    return row;
}

}  // namespace server

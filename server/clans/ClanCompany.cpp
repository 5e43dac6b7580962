/*
 * Plays the computer-run members of clans by working out, when called, what they would have done
 * since the last call. Nothing here runs on a timer: the clan keeps the moments up to which
 * recruits and chat have been made up, and KeepCompany moves them towards the present. It adds
 * recruits first, then chat lines, then gifts of stones, because the later steps pick from the
 * members that the first one leaves. Whole clans, for the start of a server or for a war, come
 * from one founding helper.
 */
#include "server/clans/ClanCompany.h"

#include <algorithm>

#include "data/tables/CodeTables.h"
#include "engine/core/Math.h"
#include "server/clans/ClanChat.h"
#include "server/frame/Fields.h"
#include "server/rivals/Rivals.h"

namespace server {
namespace {

constexpr int kHour = GameDay::kSecondsPerHour;
constexpr int kChatInterval = 3 * kHour;
/// After a longer absence only the last day's chat is made up.
constexpr int kChatMemory = 24 * kHour;
constexpr int kGiftInterval = kHour / 2;
constexpr int kRecruitInterval = kHour / 2;
/// Recruits stop coming at this size, and always leave a seat for a person.
constexpr int kCosySize = 8;
constexpr int kRivalRequests = 2;
constexpr int kSmallTalkLines = 12;
constexpr int kGreetings = 3;
constexpr int kStickerPercent = 25;
constexpr int kLevelSpread = 15;

/// A row of the table of the clans that a server starts with.
struct RivalClan {
    static constexpr const char* kTable = "RivalClan";
    JSON_FIELDS(Text, name, description, icon, level_limit, members, seats, points, master_away_days);
};

struct Seeding {
    static constexpr const char* kName = "clan-seeding";
    bool done = false;
    JSON_MEMBERS(done);
};

Player& NewRival(World& world, int levelLimit) {
    // Range leaves out its upper bound, so a limit of 30, if that is above kMinPlayerLevel, gives
    // levels 30 to 44.
    return CreateRival(world, std::max(levelLimit, ClanRules::kMinPlayerLevel) + world.Dice().Range(0, kLevelSpread));
}

Clan& FoundRivalClan(World& world, int members, int levelLimit) {
    constexpr int kMembersPerOfficer = 4;
    Clan& clan = FoundClan(NewRival(world, levelLimit));
    clan.levelLimit = levelLimit;
    // With the mark a day back, the first KeepCompany fills the chat with a day of talk. The
    // joining dates below go back as far, so that nobody speaks before they came.
    clan.chattedUntil -= kChatMemory;
    for (int index = 1; index < members; ++index) {
        // The master is member 0, so a clan of 12 gets officers at indexes 1 to 3, and one of
        // fewer than four gets none.
        const bool isOfficer = index <= members / kMembersPerOfficer;
        Admit(clan, NewRival(world, levelLimit), isOfficer ? ClanRules::kStaffGrade : ClanRules::kMemberGrade);
    }
    for (Seat& seat : clan.seats) seat.joined -= kChatMemory;
    return clan;
}

void Seed(World& world, const RivalClan& row) {
    Clan& clan = FoundRivalClan(world, AsInt(row.members), AsInt(row.level_limit));
    clan.name = row.name;
    clan.description = row.description;
    clan.icon = AsInt(row.icon);
    clan.seatLimit = AsInt(row.seats);
    clan.points = AsInt(row.points);
    // The bound is an equal share, so the seats together stay within the clan's own points.
    for (Seat& seat : clan.seats) seat.points = world.Dice().Range(0, clan.points / Count(clan.seats));

    if (const int days = AsInt(row.master_away_days); days > 0) {
        // ActiveRivals passes over a dormant master, and LastLogin shows the date stored here
        // rather than an invented one.
        clan.Master().dormant = true;
        world.PlayerOf(clan.Master().player).Info().pl_logindate =
            ToText(world.Now() - int64_t{days} * GameDay::kSecondsPerDay);
    }
}

std::vector<int64_t> ActiveRivals(World& world, const Clan& clan) {
    std::vector<int64_t> rivals;
    for (const Seat& seat : clan.seats) {
        if (!seat.dormant && IsRival(world, seat.player)) rivals.push_back(seat.player);
    }
    return rivals;
}

void Recruit(World& world, Clan& clan) {
    ClanChat chat(world, clan);
    while (clan.FreeSeats() > 1 && Count(clan.seats) < kCosySize) {
        if (clan.recruitedAt + kRecruitInterval > world.Now()) return;
        // The mark moves by one interval, not to the present, so a long absence brings several
        // recruits. Marked at 10:00 and looked at again at 11:10, the clan gets them at 10:30 and
        // 11:00, and the last ten minutes count towards the next.
        clan.recruitedAt += kRecruitInterval;
        Player& recruit = NewRival(world, clan.levelLimit);
        Admit(clan, recruit).joined = clan.recruitedAt;
        chat.Backdate(clan.recruitedAt);
        chat.Announce(recruit, "MSG_CLAN_CHAT_JOINED");
        // Speakers are picked from the recruits too, so later talk must not be dated before the
        // newest of them joined.
        clan.chattedUntil = std::max(clan.chattedUntil, clan.recruitedAt);
    }
    // Reached only when the clan needs nobody. Without this, a seat that falls free after a long
    // full spell would be filled at once, with an old date.
    clan.recruitedAt = world.Now();
}

/// They ask for the monsters of the first areas, whose stones most players have.
const HeroCode& WantedHero(World& world) {
    constexpr int kEarlyMonsters = 12;
    return *world.Tables().GetHeroCode(world.Dice().Range(1, kEarlyMonsters + 1));
}

void Chat(World& world, Clan& clan, const std::vector<int64_t>& rivals) {
    ClanChat chat(world, clan);
    clan.chattedUntil = std::max(clan.chattedUntil, world.Now() - kChatMemory);
    while (clan.chattedUntil + kChatInterval <= world.Now()) {
        clan.chattedUntil += kChatInterval;
        chat.Backdate(clan.chattedUntil);
        Player& speaker = world.PlayerOf(world.PickFrom(rivals));
        const int64_t turn = clan.chattedUntil / kChatInterval;
        // A day has 24 / 3 = 8 turns, so two requests a day make every fourth turn a request.
        // Turns are counted from the clock, which keeps the rhythm going across calls.
        if (turn % (kChatMemory / kChatInterval / kRivalRequests) == 0) {
            chat.Request(speaker, WantedHero(world));
        } else if (world.Chance(kStickerPercent)) {
            chat.Say(speaker, "$" + ToText(world.Dice().Range(1, ClanRules::kStickers + 1)));
        } else {
            chat.SayStock(speaker, "MSG_CLAN_SMALL_TALK_" + ToText(1 + (turn + clan.serial) % kSmallTalkLines));
        }
    }
}

void GiveStones(World& world, Clan& clan, const std::vector<int64_t>& rivals) {
    ClanChat chat(world, clan);
    for (const auto& request : chat.OpenRequests()) {
        if (IsRival(world, AsLong(request->mb_sid))) continue;
        const int64_t due = (world.Now() - AsLong(request->cc_date)) / kGiftInterval;
        // Fill raises cc_fill, which ends the loop. A request 100 minutes old is due 3 stones,
        // less those already counted.
        while (AsLong(request->cc_fill) < std::min(due, AsLong(request->cc_need))) {
            chat.Fill(*request, world.PlayerOf(world.PickFrom(rivals)));
        }
    }
}

}  // namespace

void SeedClans(World& world) {
    if (std::exchange(world.State<Seeding>().done, true)) return;
    for (const RivalClan& row : world.Rows<RivalClan>()) Seed(world, row);
}

Clan& FoundWarBand(World& world, int members) {
    Clan& clan = FoundRivalClan(world, members, 0);
    clan.name = world.PlayerOf(clan.Master().player).Info().pl_name.Str() + " Co.";
    clan.icon = WantedHero(world).hr_code_i();
    clan.seatLimit = ClanRules::kMostSeats;
    return clan;
}

void KeepCompany(World& world, Clan& clan) {
    Recruit(world, clan);
    const std::vector<int64_t> rivals = ActiveRivals(world, clan);
    // Chat and GiveStones pick from this list, so it must not be empty.
    if (rivals.empty()) return;
    Chat(world, clan, rivals);
    GiveStones(world, clan, rivals);
}

void Greet(World& world, Clan& clan) {
    const std::vector<int64_t> rivals = ActiveRivals(world, clan);
    if (rivals.empty()) return;
    const std::string greeting = "MSG_CLAN_GREETING_" + ToText(world.Dice().Range(1, kGreetings + 1));
    ClanChat(world, clan).SayStock(world.PlayerOf(world.PickFrom(rivals)), greeting);
}

bool HasPeople(World& world, const Clan& clan) {
    return std::ranges::any_of(clan.seats, [&](const Seat& seat) { return !IsRival(world, seat.player); });
}

int64_t LastLogin(World& world, const Seat& seat) {
    // The invented login lies serial % 24 hours back: player 50 was here two hours ago, whenever
    // one looks.
    if (!seat.dormant && IsRival(world, seat.player)) return world.Now() - seat.player % 24 * kHour;
    return AsLong(world.PlayerOf(seat.player).Info().pl_logindate);
}

}  // namespace server

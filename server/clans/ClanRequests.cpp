// Finding, founding, joining and leaving clans, and reading one's own.

#include <algorithm>

#include "data/tables/CodeTables.h"
#include "engine/core/Math.h"
#include "server/clans/ChatRequests.h"
#include "server/clans/ClanChat.h"
#include "server/clans/ClanCompany.h"
#include "server/clans/ClanWar.h"
#include "server/clans/TypedText.h"
#include "server/frame/Handler.h"

namespace server {
namespace {

using namespace ClanRules;

constexpr int kClansListed = 30;
constexpr int kTopPlayerLevel = 60;

void Arrange(std::vector<Clan*>& clans, Player& player, const Text& mode) {
    if (mode == "LISTL") {
        std::ranges::reverse(clans);
    } else if (mode == "LISTR") {
        Random& dice = player.GetWorld().Dice();
        // Shuffles from the back, swapping each place with itself or an earlier one. An empty list
        // starts at -1 and is left alone.
        for (int last = Count(clans) - 1; last > 0; --last) std::swap(clans[last], clans[dice.Range(0, last + 1)]);
    } else {
        // Other modes are refused here. LISTC shares the order by points and is thinned out below.
        Require(mode == "LIST" || mode == "LISTC");
        std::ranges::stable_sort(clans, std::greater(), &Clan::points);
    }
    // Recommended are those that would take the player.
    if (mode == "LISTC") {
        std::erase_if(clans,
                      [&](const Clan* clan) { return clan->FreeSeats() < 1 || clan->levelLimit > player.Level(); });
    }
}

CClanInfoInfoResultData ListClans(Player& player, const Text& mode, const Text& search) {
    World& world = player.GetWorld();
    SeedClans(world);
    std::vector<Clan*> clans = AllClans(world);
    const std::string wanted = FoldCase(search);
    // The search ignores case and matches any part of a name.
    std::erase_if(clans, [&](const Clan* clan) { return FoldCase(clan->name).find(wanted) == std::string::npos; });
    Arrange(clans, player, mode);
    // The cut comes after Arrange, so that its order and the filter of LISTC work on all matches
    // and not just on the first 30.
    clans.resize(std::min(Count(clans), kClansListed));

    CClanInfoInfoResultData reply;
    reply.CLAN_LIST.MakePresent();
    for (Clan* clan : clans) reply.CLAN_LIST.push_back(DescribeClan(world, *clan));
    return reply;
}

// Shared by joining and founding, so both refuse with the same messages.
void RequireFreeToJoin(Player& player) {
    Require(player.Level() >= kMinPlayerLevel, "IDS_ERROR_CLAN_LEVEL");
    Require(!ClanOf(player), "IDS_ERROR_CLAN_ALREADY");
}

void Join(Player& player, int64_t serial) {
    World& world = player.GetWorld();
    RequireFreeToJoin(player);
    // The serial comes from the request, so it must name a stored clan before its state is
    // fetched.
    Require(world.Stored().Has<Clan>(serial));
    Clan& clan = world.State<Clan>(serial);
    // Brings the clan up to date before the seats are checked, as recruits may take some. Recruit
    // leaves one free, and its lines go into the chat ahead of the player's.
    KeepCompany(world, clan);
    Require(player.Level() >= clan.levelLimit, "IDS_ERROR_CLAN_LEVEL");
    Require(clan.FreeSeats() > 0, "IDS_ERROR_CLAN_FULL");
    Admit(clan, player);
    ClanChat(world, clan).Announce(player, "MSG_CLAN_CHAT_JOINED");
    Greet(world, clan);
}

void Leave(Player& player, Clan& clan) {
    // Other code reads clan.Master() without a check, so that seat has to stay filled.
    Require(clan.Master().player != player.Serial(), "IDS_ERROR_CLAN_MASTER_STAYS");
    ClanChat(player.GetWorld(), clan).Announce(player, "MSG_CLAN_CHAT_LEFT");
    Dismiss(clan, player);
}

Shared<CClanMemberData> DescribeMember(World& world, const Clan& clan, const Seat& seat) {
    Player& member = world.PlayerOf(seat.player);
    const auto record = member.NewRecord<CClanMemberData>();
    record->pl_sid = record->cm_sid = record->mb_sid;
    record->pl_clan = record->cl_sid = ToText(clan.serial);
    record->pl_name = member.Info().pl_name;
    record->pl_level = member.Info().pl_level;
    record->pl_logindate = ToText(LastLogin(world, seat));
    record->cm_grade = ToText(seat.grade);
    record->cm_point = ToText(seat.points);
    return record;
}

Records<CClanMemberData> DescribeMembers(World& world, const Clan& clan) {
    // Sorts a copy, so the clan's own order of seats, which RaiseTowers follows, is left as it is.
    std::vector<Seat> seats = clan.seats;
    // Higher grades come first, then more points. Members equal in both keep their order of seats.
    std::ranges::stable_sort(seats, std::greater(),
                             [](const Seat& seat) { return std::pair(seat.grade, seat.points); });
    Records<CClanMemberData> records;
    for (const Seat& seat : seats) records.push_back(DescribeMember(world, clan, seat));
    return records;
}

CClanInfoInfoResultData AnswerMember(Player& player, const CClanInfoInfo& request) {
    World& world = player.GetWorld();
    Clan& clan = RequireClan(player, request.m_nClanSID);
    const Text& mode = request.m_strMode;
    if (mode == "CHAT_LIST") return ReadChat(player, clan, RequireLong(request.m_nTargetSID));
    if (mode == "WAR") {
        // Enlisting comes before the description, so that the reply already shows the state JOIN
        // instead of WAIT.
        if (request.m_strAct == "JOIN") Enlist(player, clan);
        return DescribeWar(player, clan);
    }

    CClanInfoInfoResultData reply;
    if (mode == "UNREGIST") {
        Leave(player, clan);
        return reply;
    }
    Require(mode == "INFO" || mode == "MEMBER_LIST");
    if (mode == "MEMBER_LIST") reply.CLAN_MEMBER_LIST = DescribeMembers(world, clan);
    if (mode == "INFO" || request.m_strAct == "CLAN_INFO") reply.CLAN_INFO = DescribeClan(world, clan);
    return reply;
}

CClanInfoInfoResultData AnswerClanInfo(Player& player, const CClanInfoInfo& request) {
    // CHAT_LIST and MEMBER_LIST do not begin with LIST, so they go on to AnswerMember. In the list
    // modes m_strAct holds the search text.
    if (request.m_strMode.Str().starts_with("LIST")) return ListClans(player, request.m_strMode, request.m_strAct);
    if (request.m_strMode != "JOIN") return AnswerMember(player, request);
    // JOIN is kept out of AnswerMember, which starts with RequireClan, while a joining player has
    // no clan yet.
    Join(player, RequireLong(request.m_nClanSID));
    return {};
}

void ApplySettings(World& world, Clan& clan, const CClanSettingInfo& request) {
    const std::string name = RequireClanName(request.m_strName);
    for (const Clan* other : AllClans(world)) {
        // Names that differ only in case count as the same. The clan itself is passed over, so an
        // edit may keep its name.
        Require(other == &clan || FoldCase(other->name) != FoldCase(name), "IDS_ERROR_CLAN_NAME_TAKEN");
    }
    clan.name = name;
    clan.description = RequireLine(request.m_strDesc, kMaxDescriptionLength);
    clan.icon = RequireInt(request.m_nIcon);
    // The icon is a hero code, so it has to be in the hero table.
    Require(world.Tables().GetHeroCode(clan.icon) != nullptr);

    // The form shows whatever is not a level as "no limit".
    clan.levelLimit = std::max(0, AsInt(request.m_nLevelLimit));
    if (clan.levelLimit > kTopPlayerLevel) throw Refusal("IDS_ERROR_CLAN_LEVEL_LIMIT", {kTopPlayerLevel});
    // The limit cannot drop below the present members: a clan of 25 needs at least 25 seats, even
    // where kFewestSeats is lower.
    const int fewest = std::max(kFewestSeats, Count(clan.seats));
    clan.seatLimit = AsInt(request.m_nMaxMember);
    if (clan.seatLimit < fewest || clan.seatLimit > kMostSeats)
        throw Refusal("IDS_ERROR_CLAN_SEATS", {fewest, kMostSeats});
}

CClanSettingInfoResultData SetUpClan(Player& player, const CClanSettingInfo& request) {
    World& world = player.GetWorld();
    // Founds the starting clans first, so that their names count as taken when the new one is
    // compared.
    SeedClans(world);
    const bool isNew = request.m_strMode == "CREATE";
    Require(isNew || request.m_strMode == "EDIT");
    if (isNew) RequireFreeToJoin(player);

    Clan& clan = isNew ? FoundClan(player) : RequireClan(player, request.m_nClanSID);
    RequireGrade(clan, player, kMasterGrade);
    ApplySettings(world, clan, request);
    if (isNew) {
        // Charged once the settings have been accepted, and only for founding. An edit costs
        // nothing here.
        player.Goods().Charge(eItemType::Cash, kFoundingPrice);
        ClanChat(world, clan).Announce(player, "MSG_CLAN_CHAT_FOUNDED");
    }
    return {.CLAN_INFO = DescribeClan(world, clan), .ITEM_RESULT = player.Goods().Result()};
}

const Handler kClanInfo(&AnswerClanInfo);
const Handler kClanSetting(&SetUpClan);

}  // namespace
}  // namespace server

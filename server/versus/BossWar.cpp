// The boss war: each day a boss to fight level by level, until every hero has fallen.

#include "data/GameDay.h"
#include "data/rules/BossWarRules.h"
#include "engine/crypto/AES256Cipher.h"
#include "protocol/requests/BossWarRequests.h"
#include "server/frame/Handler.h"
#include "server/story/Battle.h"
#include "server/versus/BossRanking.h"
#include "server/versus/VersusDeck.h"

namespace server {
namespace {

// Players below this level are let in only while REVIEW_MODE is above 0, as CampaignOf checks.
constexpr int kFirstPlayerLevel = 25;
constexpr int kFullHealth = 100;
constexpr int kRanksShown = 50;
// Caps the hr_sp of a report, as kFullHealth caps its hr_hp and hr_tp.
constexpr int kMostSkillPoints = 1000;
// Bounds a single report, not the day's total, which Report adds up.
constexpr int64_t kMostDamageReported = 1'000'000'000'000;
constexpr int kCoinsPerPoint = 100;

/// A boss level, and the damage that had been dealt on reaching it.
struct Milestone {
    int level = 1;
    int64_t damage = 0;
    JSON_MEMBERS(level, damage);
};

/// One day's war.
struct Campaign {
    // The damage is the running total of the day and goes to the ranking as it stands. It is above
    // 0 once the player has anything to be rewarded for.
    JSON_FIELDS(int64_t, day, damage);
    JSON_FIELDS(int, revivals);
    Milestone reached = {};
    int bossHealth = kFullHealth;
    /// What the next report must name.
    std::string runId = {};
    JSON_MEMBERS(reached, bossHealth, runId);
};

// The best milestones are kept for each boss apart. They outlive the day, because BeginToday
// replaces only the campaign.
struct BossWar {
    static constexpr const char* kName = "boss war";
    JSON_FIELDS(Campaign, campaign);
    JSON_FIELDS(Milestone, bestOfHades, bestOfPoseidon);
};

// The two bosses take turns, day by day.
eGameType BossOf(const Campaign& campaign) {
    // The day is stored as a midnight in seconds, and the offset brings it to the game's own
    // calendar before the division. Day number 20001 is odd and gives Hades, 20002 gives Poseidon.
    const bool isOddDay = (campaign.day + GameDay::kUtcOffset) / GameDay::kSecondsPerDay % 2 != 0;
    return isOddDay ? eGameType::BOSS_DUNGEON_HADES : eGameType::BOSS_DUNGEON_POSEIDON;
}

// The result refers to the stored state, so Report can write a new best through it. The campaign's
// own day picks the boss, which keeps a past war tied to the boss it was fought against.
Milestone& BestOf(Player& player, const Campaign& campaign) {
    BossWar& war = player.State<BossWar>();
    return BossOf(campaign) == eGameType::BOSS_DUNGEON_HADES ? war.bestOfHades : war.bestOfPoseidon;
}

bool IsOver(Player& player, const Campaign& campaign) {
    return campaign.day < player.GetWorld().Midnight();
}

bool AreHeroesFresh(Player& player) {
    // A stored "0" means unhurt, not dead: a fallen hero has -1. Only health is looked at, and a
    // player without heroes counts as fresh.
    return std::ranges::all_of(player.Heroes(), [](const auto& hero) { return hero->hr_hp == "0"; });
}

void RefreshHeroes(Player& player) {
    for (const auto& hero : player.Heroes()) hero->hr_hp = hero->hr_sp = hero->hr_tp = "0";
}

void BeginToday(Player& player) {
    // Whatever is not named here starts over: no damage, no revivals used, level 1, full boss
    // health and an empty runId. Wounds last from run to run within a war, so they have to be
    // cleared along with it.
    player.State<BossWar>().campaign = {.day = player.GetWorld().Midnight()};
    RefreshHeroes(player);
}

// A past day's war stays on show until its reward has been taken.
Campaign& CampaignOf(Player& player) {
    Require(player.Level() >= kFirstPlayerLevel || AsInt(player.GetWorld().Limits().REVIEW_MODE) > 0, "MSG_BOSS_LIMIT");
    Campaign& campaign = player.State<BossWar>().campaign;
    // A past war without damage has earned nothing and gives way at once. One with damage stays,
    // and the other handlers refuse to fight or revive until PayReward has replaced it.
    if (IsOver(player, campaign) && campaign.damage == 0) BeginToday(player);
    return campaign;
}

BossRanking RankingOf(Player& player, const Campaign& campaign) {
    return {player.GetWorld(), campaign.day};
}

Shared<CBossWar_BOSWAR_INFO> Describe(Player& player, const Campaign& campaign) {
    const auto info = player.NewRecord<CBossWar_BOSWAR_INFO>();
    info->bw_sid = info->mb_sid;
    info->bw_date = ToText(campaign.day);
    info->bw_level = ToText(campaign.reached.level);
    info->bw_damage = ToText(campaign.damage);
    info->bw_damage0 = info->bw_damage1 = "0";
    // "0" tells the client that this war is past and only its reward is left to take.
    info->bw_open = IsOver(player, campaign) ? "0" : "1";
    info->bw_id = campaign.runId;
    info->bw_hp = ToText(campaign.bossHealth);
    info->bw_rivival = ToText(campaign.revivals);
    info->bw_maxlevel = ToText(BestOf(player, campaign).level);
    info->bw_maxdamage = ToText(BestOf(player, campaign).damage);
    info->bw_type = BossOf(campaign) == eGameType::BOSS_DUNGEON_HADES ? "0" : "1";
    return info;
}

void Revive(Player& player, Campaign& campaign) {
    Require(!IsOver(player, campaign), "IDS_ERROR_REWARD_FIRST");
    // The comparison uses the count before this revival, so exactly kRevivalsPerDay of them pass
    // in one war.
    Require(campaign.revivals++ < BossWarRules::kRevivalsPerDay, "IDS_ERROR_NO_REVIVALS_LEFT");
    Require(!AreHeroesFresh(player), "IDS_ERROR_NOBODY_HURT");
    player.Goods().Charge(eItemType::Cash, BossWarRules::kRevivalPrice);
    RefreshHeroes(player);
}

CBossWarInfoInfoResultData SendWar(Player& player, const CBossWarInfoInfo& request) {
    Campaign& campaign = CampaignOf(player);
    // Reviving comes first, so that the war, the reset flag and the goods in the reply already
    // show its effect.
    if (request.m_strMode == "REVIVAL") Revive(player, campaign);
    // The ranking is that of the campaign's day. While a reward is waiting, the player sees the
    // standings that will decide it.
    const BossRanking ranking = RankingOf(player, campaign);
    const int rank = ranking.RankOf(player.Serial());
    return {.BOSSWAR_INFO = Describe(player, campaign),
            .BOSSWAR_RANK_LIST = ranking.TopRows(request.m_strMode == "FULL" ? kRanksShown : 0),
            .BOSSWAR_RANK_MY = rank > 0 ? ToText(rank) : "-",
            .BOSSWAR_RESET = AreHeroesFresh(player) ? "1" : "0",
            .ITEM_RESULT = player.Goods().Result()};
}

// The milestone is passed by value because callers may hand over one that lives in the same stored
// state. The total damage is set to the milestone's, so a jump takes over the damage dealt on the
// way to that level.
void ArriveAt(Campaign& campaign, Milestone milestone) {
    campaign.reached = milestone;
    campaign.damage = milestone.damage;
    campaign.bossHealth = kFullHealth;
}

void Jump(Player& player, Campaign& campaign) {
    // The best is that of today's boss, so a level reached against the other one does not help
    // here.
    const Milestone best = BestOf(player, campaign);
    Require(BossWarRules::CanJump(campaign.reached.level, campaign.damage, best.level, best.damage));
    ArriveAt(campaign, best);
    // The jump changes the day's total, so the ranking has to hear of it even before a blow is
    // struck.
    RankingOf(player, campaign).Record(player.Serial(), campaign.damage);
}

CStartBossWarInfoResultData StartRun(Player& player, const CStartBossWarInfo& request) {
    Campaign& campaign = CampaignOf(player);
    Require(!IsOver(player, campaign), "IDS_ERROR_REWARD_FIRST");
    const eGameType boss = BossOf(campaign);
    Require(request.m_strMode == ToText(boss));
    const auto deck = StartBattle(player, {.type = boss}, request.m_strHeroList, request.m_nCP);
    RequireFitDeck(player, deck, boss);
    RequireFullDeck(player, deck);
    // Wounded heroes may fight on, but one at -1 stays out until a revival or a new day sets the
    // gauge back to "0".
    for (const auto& hero : deck) Require(AsInt(hero->hr_hp) >= 0, "IDS_ERROR_HERO_FALLEN");
    // The jump waits until the deck has passed every check, and comes before Describe so that the
    // reply shows the level jumped to.
    if (request.m_strType == "JUMP") Jump(player, campaign);
    // A fresh id for each run. Report accepts only this one, so an earlier run can no longer be
    // reported.
    campaign.runId = ToText(player.GetWorld().NextSerial());

    CStartBossWarInfoResultData reply{.BOSSWAR_INFO = Describe(player, campaign)};
    // All the player's heroes are listed with their wounds, not only those of the deck.
    for (const auto& hero : player.Heroes()) {
        const CBossWar_HERO_LIST carried{.hr_sid = hero->hr_sid, .hr_hp = hero->hr_hp, .hr_sp = hero->hr_sp};
        reply.HERO_LIST.push_back(MakeShared<CBossWar_HERO_LIST>(carried));
    }
    return reply;
}

HeroStatus RequireStatus(const World& world, const Text& field) {
    // A field that cannot be decrypted and one whose JSON cannot be read end in the same refusal,
    // so no caller sees a JsonError.
    const auto json = AES256Cipher::AES_decrypt(field, world.Config().m_strAesKey);
    if (!json) throw Refusal(Errors::kInvalidData);
    try {
        HeroStatus status;
        Json::ReadInto(*json, status);
        return status;
    } catch (const JsonError&) {
        throw Refusal(Errors::kInvalidData);
    }
}

// -1 stands for nothing left.
Text Gauge(const Text& reported, int most) {
    // With a limit of 100, a reported 140 becomes 100 and -7 becomes -1.
    return ToText(std::clamp(AsInt(reported), -1, most));
}

// Heroes that the report does not list keep the gauges they had. The values stored here are what
// the next StartRun sends and checks.
void KeepWounds(Player& player, const HeroStatus& status) {
    for (const auto& entry : status.HERO_INFO) {
        Require(entry != nullptr);
        const auto hero = player.Hero(RequireLong(entry->hr_sid));
        hero->hr_hp = Gauge(entry->hr_hp, kFullHealth);
        hero->hr_sp = Gauge(entry->hr_sp, kMostSkillPoints);
        hero->hr_tp = Gauge(entry->hr_tp, kFullHealth);
    }
}

CBossWarResultInfoResultData Report(Player& player, const CBossWarResultInfo& request) {
    Campaign& campaign = CampaignOf(player);
    // On this refusal the client goes quietly back to the start window.
    Require(!IsOver(player, campaign) && player.State<Battle>().type == BossOf(campaign));
    // A new campaign has an empty runId, which an empty field would match, so that case is ruled
    // out first.
    Require(!campaign.runId.empty() && request.m_strMode == campaign.runId);
    const HeroStatus status = RequireStatus(player.GetWorld(), request.m_strHeroStatus);
    KeepWounds(player, status);
    // The damage is added before the level is raised, because the new milestone records the total.
    // At level 3 with 5000 dealt, a report of 800 with progress 1 leads to level 4 at 5800.
    campaign.damage += RequireLong(request.m_nDamage, 0, kMostDamageReported);
    // Record is given the total of the day, not the damage of this report.
    RankingOf(player, campaign).Record(player.Serial(), campaign.damage);

    if (RequireInt(request.m_nProgress, 0, 1) == 1) {
        ArriveAt(campaign, {.level = campaign.reached.level + 1, .damage = campaign.damage});
        // The best changes only for a higher level. Reaching the same level again with other
        // damage leaves it alone.
        if (Milestone& best = BestOf(player, campaign); campaign.reached.level > best.level) best = campaign.reached;
    } else {
        // The boss still stands, so a reported health of 0 or less is passed over and the earlier
        // value stays.
        if (const int left = AsInt(status.boss_hp); left > 0) campaign.bossHealth = std::min(left, kFullHealth);
        // Only a lost run finishes the battle. After a won level it stays open, and the next level
        // can be reported without another StartRun.
        FinishBattle(player, BossOf(campaign));
    }
    // The id changes with each accepted report, so sending the same one again adds no damage. The
    // client finds the new id in bw_id.
    campaign.runId = ToText(player.GetWorld().NextSerial());
    return {.RESULT = "OK", .BOSSWAR_INFO = Describe(player, campaign)};
}

int PointsFor(int level, int rank) {
    constexpr std::pair<int, int> kBonusUpToRank[] = {{1, 500}, {3, 400}, {10, 300}, {20, 200}};
    // The first bracket that reaches the rank wins, so the table must stay in rising order. Level
    // 12 at rank 5 gives 240 + 300 = 540 points, and ranks past 20 get 100 on top of the level's
    // share.
    const auto bracket = std::ranges::find_if(kBonusUpToRank, [rank](const auto& each) { return rank <= each.first; });
    return 20 * level + (bracket == std::end(kBonusUpToRank) ? 100 : bracket->second);
}

CBossWarRewardInfoResultData PayReward(Player& player, const CBossWarRewardInfo&) {
    const Campaign& campaign = CampaignOf(player);
    Require(IsOver(player, campaign), Errors::kNotEarned);
    // The points must be worked out before BeginToday, which overwrites the campaign that this
    // reference points to.
    const int points = PointsFor(campaign.reached.level, RankingOf(player, campaign).RankOf(player.Serial()));
    player.Goods().Give(eItemType::BossPoint, points);
    player.Goods().Give(eItemType::Coin, int64_t{points} * kCoinsPerPoint);
    // From here on the war is today's, so a second request for the same reward is refused. The
    // reply below describes the new war.
    BeginToday(player);
    return {.BOSSWAR_INFO = Describe(player, campaign),
            .ITEM_RESULT = player.Goods().Result(),
            .BOSSWAR_ADD_POINT = ToText(points)};
}

const Handler kBossWarInfo(&SendWar);
const Handler kStartBossWar(&StartRun);
const Handler kBossWarResult(&Report);
const Handler kBossWarReward(&PayReward);

}  // namespace
}  // namespace server

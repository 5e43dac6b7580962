// Starting and finishing a story stage, and opening an area's reward boxes.

#include "data/rules/AreaRules.h"
#include "data/rules/StageRules.h"
#include "protocol/requests/RewardRequests.h"
#include "protocol/requests/StoryRequests.h"
#include "server/frame/Handler.h"
#include "server/player/Deeds.h"
#include "server/story/Battle.h"
#include "server/story/SpeedClear.h"
#include "server/story/StageRun.h"
#include "server/story/StoryProgress.h"

namespace server {
namespace {

// Upper bound for the dragon count a client may report; RequireOutcome accepts 0 to 1000, both
// included.
constexpr int kMaxDragonsPerBattle = 1000;

/// How the client says that the battle went.
struct Outcome {
    int m_nStars = 0;
    int m_nDragons = 0;
    bool m_bBonusHeroSurvived = false;
};

// The request's fields carry other things than their names say: m_nTargetPlace holds the dragons
// and m_nBonusRate a flag that must be 0 or 1. FinishStage calls this before it picks a path, so a
// speed clear must send valid values too, though only PayVictory reads them.
Outcome RequireOutcome(const CGameResultInfo& request) {
    return {.m_nStars = RequireInt(request.m_nResult, 1, AreaRules::kMaxStageStars),
            .m_nDragons = RequireInt(request.m_nTargetPlace, 0, kMaxDragonsPerBattle),
            .m_bBonusHeroSurvived = RequireInt(request.m_nBonusRate, 0, 1) == 1};
}

// A stage is open when it lies within the world's limit, is no further than the player's
// pl_dungeon and has a row in the tables. With pl_dungeon at 12, stages 1 to 12 pass and 13 is
// refused.
int RequireOpenStage(Player& player, const Text& field) {
    const int stage = RequireInt(field, 1);
    Require(stage <= AsInt(player.GetWorld().Limits().MAX_DUNGEON) && stage <= AsInt(player.Info().pl_dungeon) &&
                player.Tables().GetDungeonCode(stage),
            "IDS_ERROR_STAGE_CLOSED");
    return stage;
}

CGameStartInfoResultData StartStage(Player& player, const CGameStartInfo& request) {
    Require(eGameType{RequireInt(request.m_nGameType)} == eGameType::Dungeon);
    Require(request.m_nTargetPlace == Player::kServerSerial);
    Require(request.m_strMode.IsEmpty() || request.m_strMode == "0");
    const int stage = RequireOpenStage(player, request.m_nTargetID);
    const int difficulty = RequireInt(request.m_nLevel, 1, StageRules::kMaxDifficulty);
    Require(difficulty <= player.State<StoryProgress>().DifficultyLimit(stage), "IDS_ERROR_DIFFICULTY_CLOSED");
    // Asked before the battle begins, since the rewards come only when it is finished.
    player.RequireItemRoom();

    // The stage and difficulty go into the battle as its target and level, which PayVictory later
    // compares with the result.
    StartBattle(player, {.type = eGameType::Dungeon, .target = stage, .level = difficulty}, request.m_strHeroList,
                request.m_nCP);
    // A fought stage costs its stamina here, at the start; PayVictory charges nothing more.
    player.Goods().Charge(eItemType::Strength, StageRules::StaminaCost(difficulty));
    return {.ITEM_RESULT = player.Goods().Result()};
}

void PayVictory(Player& player, StageRun& run, const Outcome& outcome, CGameResultInfoResultData& reply) {
    const Battle battle = FinishBattle(player, eGameType::Dungeon);
    // The result names its stage and difficulty anew, so they must match the battle that was
    // started: one begun on stage 3 cannot be paid as stage 12.
    Require(battle.target == run.m_nStage && battle.level == run.m_nDifficulty);
    // The heroes come from the stored battle, not from the result request, and must be set before
    // the bonuses are read from them. If the bonus hero fell, every bonus keeps its default of
    // false.
    run.m_Heroes = HeroesOfBattle(player, battle);
    if (outcome.m_bBonusHeroSurvived) run.m_Bonuses = StageRun::BonusesOf(player.Tables(), run.m_Heroes);

    reply.ADD_ITEM_LIST = run.Pay(player);
    reply.dn_rate = ToText(outcome.m_nStars);
    RecordClear(player, run.m_nStage, run.m_nDifficulty, outcome.m_nStars);
    CountDeed(player, Deed::CallDragon, outcome.m_nDragons);
}

CGameResultInfoResultData FinishStage(Player& player, const CGameResultInfo& request) {
    Require(request.m_nGameType.IsEmpty() || request.m_nGameType == ToText(eGameType::Dungeon));
    StageRun run{.m_nStage = RequireOpenStage(player, request.m_nTargetID),
                 .m_nDifficulty = RequireInt(request.m_nTargetValue, 1, StageRules::kMaxDifficulty)};
    // Both this check and the token come before either branch, so nothing is paid for a request
    // that fails them.
    const Outcome outcome = RequireOutcome(request);
    player.Goods().RedeemToken(request.m_nToken);
    CGameResultInfoResultData reply;
    if (request.m_strMode.IsEmpty()) {
        PayVictory(player, run, outcome, reply);
    } else {
        SpeedClear(player, run, request.m_strMode, reply);
    }

    StoryProgress& progress = player.State<StoryProgress>();
    // Looked up after the branch, so that the reply shows the stars and area level as this clear
    // left them.
    const auto area = progress.Area(StageRules::AreaOf(run.m_nStage));
    reply.DUNGEON_INFO = progress.Stage(run.m_nStage);
    reply.dn_area_code = area->dn_area_id;
    reply.dn_area_level = area->dn_area_level;
    reply.pl_dungeon = player.Info().pl_dungeon;
    reply.ps_sclear_cnt = player.Setting().ps_sclear_cnt;
    reply.ps_sclear_date = player.Setting().ps_sclear_free;
    // Worked out from the run only now, because PayVictory fills in the heroes and bonuses that
    // the amounts may depend on.
    reply.dn_gold = ToText(run.Coins(player));
    reply.dn_exp = ToText(run.Experience(player));
    // All of them, for the sake of those that moved in requests whose replies had no room to say so.
    reply.QUEST_INFO = player.Quests();
    reply.ITEM_RESULT = player.Goods().Result();
    return reply;
}

CReceiveStageBonusInfoResultData OpenAreaBox(Player& player, const CReceiveStageBonusInfo& request) {
    const int areaCode = RequireInt(request.m_nDungeonArea, 1);
    const int box = RequireInt(request.m_nSlot, 1, StageRules::kBoxesPerArea);
    StoryProgress& progress = player.State<StoryProgress>();
    const auto area = progress.Area(areaCode);
    Require(!area->IsReceiveReward(box), Errors::kAlreadyReceived);
    // Stars are compared, not spent: box 2 needs twice kStarsPerBox in total, whether or not box 1
    // was opened.
    Require(progress.Stars(areaCode) >= box * StageRules::kStarsPerBox, Errors::kNotEarned);

    // Copied as a number, because the record's reward level may rise below while the marks must
    // keep the level this box was opened on.
    const int level = AsInt(area->dn_area_reward_level);
    for (const auto& reward : StageRules::BoxRewards(box, level, areaCode))
        player.Goods().Give(reward.code, reward.count);
    // Box numbers start at 1 and the array at 0, and its three entries must cover kBoxesPerArea.
    const std::array marks = {&area->dn_area_reward1, &area->dn_area_reward2, &area->dn_area_reward3};
    *marks[box - 1] = ToText(level);
    const bool allOpened = std::ranges::all_of(marks, [level](const Text* mark) { return AsInt(*mark) >= level; });
    // The next round of boxes starts once all three marks have reached the present level, but
    // never beyond the area's own level. With marks 2, 2, 1 on level 2, opening the third box
    // makes them 2, 2, 2 and moves the reward level to 3 if the area has got that far.
    if (allOpened && level < AsInt(area->dn_area_level)) Increase(area->dn_area_reward_level);
    return {.ITEM_RESULT = player.Goods().Result(), .DUNGEON_AREA_DATA = area};
}

const Handler kGameStart(&StartStage);
const Handler kGameResult(&FinishStage);
const Handler kReceiveStageBonus(&OpenAreaBox);

}  // namespace
}  // namespace server

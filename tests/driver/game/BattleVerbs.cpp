// The verbs that start a battle without its start window, play its turns and tip its balance.

#include "battle/flow/box/CommandRoll.h"
#include "battle/flow/box/TobbleBox.h"
#include "battle/flow/creature/TobbleSkillButton.h"
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/window/PlayDungeon.h"
#include "data/SessionData.h"
#include "engine/ui/Button.h"
#include "shell/MainScene.h"
#include "shell/widgets/UIButtonHelper.h"
#include "tests/driver/Journey.h"
#include "tests/driver/Target.h"

namespace {

// In seconds, as it is added to the journey's clock; `battle play` hands it to the step as its
// patience.
constexpr float kBattlePatience = 300;

const std::map<std::string, eGameType> kModes = {
    {"arena", eGameType::MainPVP},
    {"colosseum", eGameType::ColosseumPVP},
    {"clanwar", eGameType::CLAN_WAR_ATTACK},
    {"boss", eGameType::BOSS_DUNGEON_HADES},
    {"special", eGameType::SPECIAL_DUNGEON1},
};

// The first two name no item, so their item type keeps its default value. FixRoll compares both
// fields, which is why that default has to match what a roll without an item carries.
const std::map<std::string, TobbleCommand> kCommands = {
    {"ally", {eTobbleCommandType::Attack_Ally}},
    {"enemy", {eTobbleCommandType::Attack_Enemy}},
    {"potion", {eTobbleCommandType::Item_Ally, eTobbleItemType::Potion}},
    {"fury", {eTobbleCommandType::Item_Ally, eTobbleItemType::Fury}},
    {"ice", {eTobbleCommandType::Item_Ally, eTobbleItemType::Ice}},
    {"lightning", {eTobbleCommandType::Item_Ally, eTobbleItemType::Lightning}},
    {"shield", {eTobbleCommandType::Item_Ally, eTobbleItemType::Shield}},
};

RecordList<CHeroData> StoryDeck() {
    return SessionData::Instance().GetHeroDeckList(eGameType::Dungeon, eHeroSort::CP, false, false);
}

// `battle story 12` starts stage 12 at level 1, and `battle story 12 3` starts it at level 3.
void StartStory(Step& step) {
    const int stage = ToInt32(step.Number());
    const int level = step.AtEnd() ? 1 : ToInt32(step.Number());
    std::string heroes;
    // The comma goes before each hero but the first, so three heroes give "11,12,13" and an empty
    // deck gives an empty string.
    for (const auto& hero : StoryDeck()) heroes += (heroes.empty() ? "" : ",") + hero->hr_sid.Str();
    SessionData::Instance().StartDungeon(stage, level, eGameType::Dungeon, 1, heroes, nullptr, 0);
}

/// The story deck fights its own double, or the first stage's monsters. The server is not told, so it refuses the
/// result.
void StartUnannounced(eGameType mode) {
    SessionData& session = SessionData::Instance();
    session.GetHeroDeck(mode);  // Makes the deck if need be.
    session.SetHeroDeck(mode, session.GetHeroDeck(eGameType::Dungeon));
    RecordList<CHeroData> doubles;
    // The opposing side gets records of its own, not pointers to the player's, so the two teams do
    // not share one hero object.
    for (const auto& hero : StoryDeck()) doubles.push_back(MakeShared<CHeroData>(*hero));
    session.PLAYER_INFO_OPPONENT = session.PLAYER_INFO;
    session.SetHeroInfo_Opponent(doubles);
    session.DECK_INFO_OPPONENT = {session.GetHeroDeck(mode)->Clone()};
    session.m_CurrentColosseumType = mode;

    // Whatever the mode, the monsters handed to the battle are the set that the first monster code
    // of stage 1 names.
    const int firstSet = Util::ToInt(session.GetDungeonMonsterCode(1).front()->ms_code, 0);
    MainScene::Instance().ResetLayout();  // The last battle has led back to its mode's page.
    PlayDungeon::Instance().Init(mode, 1, 1, session.GetMonsterSetCode(firstSet));
}

/// Presses Open and Go whenever the turn asks for them.
void PlayTurns(Journey& journey, Step& step) {
    step.Require("until");
    const Target goal(step);
    const TobbleBox& box = *PlayDungeon::Instance().m_TobbleBox;
    const double deadline = journey.Now() + step.Patience(kBattlePatience);
    // The goal is looked for before the clock is read, so a goal already in sight ends the step
    // without a press, and one that appears in the last frame still counts.
    while (goal.Find().empty()) {
        if (journey.Now() > deadline) throw JourneyFailure("the battle never led to " + goal.Describe());
        // Outside the turns, as in a cutaway or once the box is hidden, nothing is pressed and
        // only frames pass.
        const bool playing = box.IsActiveInScene() && box.GetMode() == eTobbleBoxMode::Ingame;
        if (playing && box.GetTobbleBoxStatus() == eTobbleBoxStatus::Opened) {
            box.m_GoBtn->m_Button->Click();
        } else if (playing && box.m_OpenBtn->m_Button->IsActiveAndEnabled()) {
            box.m_OpenBtn->m_Button->Click();
        }
        // One frame passes after each look, pressed or not. It lets the game act on the click and
        // moves the clock on, without which neither the goal nor the deadline would ever come.
        journey.Frame();
    }
}

/// Looks for a seed with which the real roll gives these commands.
void FixRoll(Step& step) {
    // `battle roll ally ice` asks for two rolls in that order; a word that is not in kCommands
    // throws.
    std::vector<TobbleCommand> wanted;
    while (!step.AtEnd()) wanted.push_back(kCommands.at(step.Name()));
    const PlayDungeon& battle = PlayDungeon::Instance();
    // Each call makes one real roll with the conditions of the battle under way, so the battle has
    // to be running already. As all_of goes in order and stops at the first mismatch, the second
    // command is compared with the second roll after the seed.
    const auto comesNext = [&](const TobbleCommand& command) {
        const TobbleCommand rolled = CommandRoll::Roll(battle.IsPVPMode(), battle.m_Team_Ally->IsDeckLimit(),
                                                       battle.m_Team_Enemy->IsDeckLimit());
        return rolled.COMMAND_TYPE == command.COMMAND_TYPE && rolled.ITEM_TYPE == command.ITEM_TYPE;
    };

    // Seeds are tried from 1 upward, so the same battle and commands always end at the same,
    // lowest seed. A match is the only way out, so the commands must be ones that this battle can
    // roll.
    uint64_t seed = 0;
    do {
        Random::Game().Seed(++seed);
    } while (!std::ranges::all_of(wanted, comesNext));
    // The trial has used up the rolls it checked. Seeding again goes back to their start, so the
    // battle's next rolls are the wanted ones.
    Random::Game().Seed(seed);
}

void SpoilToken() {
    // Only the session's own copy of the token changes here; the server is not told.
    SessionData::Instance().PLAYER_INFO->pl_update_token = "0";
}

/// Fills the player's gauge, or stands either side's at a percent.
void SetGauges(Step& step) {
    PlayDungeon& battle = PlayDungeon::Instance();
    if (step.AtEnd()) return battle.m_TobbleSkillButton_Ally->MaxTest();
    // Sides and numbers come in pairs until the line ends: `battle gauge enemy 40 ally 70` sets
    // both. A word in a side's place that is not `enemy` has to be `ally`.
    while (!step.AtEnd()) {
        const bool enemy = step.Accept("enemy");
        if (!enemy) step.Require("ally");
        TobbleSkillButton& gauge = *(enemy ? battle.m_TobbleSkillButton_Enemy : battle.m_TobbleSkillButton_Ally);
        const int percent = ToInt32(step.Number());
        // The points run at ten to the percent, so 40 percent is 400 points. The points and the
        // shown progress are set together, or the bar would not match what the skill has.
        gauge.m_fSkillPoint = static_cast<float>(percent) * 10;
        gauge.SetProgress(percent);
    }
}

void CommandBattle(Journey& journey, Step& step) {
    if (step.Accept("story")) return StartStory(step);
    if (step.Accept("play")) return PlayTurns(journey, step);
    if (step.Accept("roll")) return FixRoll(step);
    if (step.Accept("gauge")) return SetGauges(step);
    if (step.Accept("win")) return PlayDungeon::Instance().m_Team_Enemy->ClearTest();
    if (step.Accept("lose")) return PlayDungeon::Instance().m_Team_Ally->ClearTest();
    if (step.Accept("forget")) return SpoilToken();
    if (step.Accept("away")) return MainScene::Instance().ShowPauseSplash();

    // The fixed words above are tried first, so what is left must name a mode. A word that kModes
    // lacks comes back as None and fails the journey.
    const eGameType mode = Lookup(kModes, step.Name());
    if (mode == eGameType::None) throw JourneyFailure("there is no such battle command");
    StartUnannounced(mode);
}

const Verb kBattle("battle", CommandBattle);

}  // namespace

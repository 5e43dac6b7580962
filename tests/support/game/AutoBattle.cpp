/*
 * Plays whole battles without a player and reports which side lost. Each way of starting dresses
 * the teams from a seed through TestDecks, then Start opens the battle window and runs frames
 * until the new teams stand. From there Step moves the clock and the scene together, and Finish
 * repeats it until a team reports that it is wiped out. The log listener collects the watchdogs'
 * lines during all of this.
 */
#include "tests/support/game/AutoBattle.h"

#include <algorithm>

#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/record/CharacterData.h"
#include "tests/support/game/TestDecks.h"

namespace {

// In game seconds, which at 60 frames a second makes about 36,000 steps.
constexpr float kLongestBattle = 600;
constexpr int kDeckSize = 6;

template <typename Test>
std::vector<int> CodesOf(Test test) {
    std::vector<int> codes;
    for (const auto& [code, row] : SessionData::Instance().GetHeroCodeList()) {
        if (test(*row)) codes.push_back(code);
    }
    return codes;
}

// The leader is drawn first, since the first hero of a deck leads. The other places come from all
// deck heroes, further leaders included, and a code already in the deck is drawn again. The loop
// therefore needs at least six different codes to end.
std::vector<int> RandomDeck(Random& random) {
    // The upper end of Range is left out, so with 10 codes the index runs from 0 to 9. The list
    // must not be empty.
    const auto draw = [&](const std::vector<int>& codes) { return codes[random.Range(0, Count(codes))]; };
    std::vector<int> deck{draw(CodesOf([](const HeroCode& row) { return row.IsLeader(); }))};
    const std::vector<int> heroes = AutoBattle::DeckHeroes();
    while (Count(deck) < kDeckSize) {
        const int code = draw(heroes);
        if (std::ranges::count(deck, code) == 0) deck.push_back(code);
    }
    return deck;
}

}  // namespace

AutoBattle::AutoBattle()
    : m_hListener([this](Log::Level, const std::string& line) {
          // The whole line must match, so a change to the wording of either message would leave
          // the list of stalls empty.
          if (line == "stop delayed" || line == "delay check!") m_hStalls.push_back(line);
      }) {
    // A dragon that freezes and revives.
    Session().PLAYER_INFO->pl_tobble_mainskill = "20";
    Session().PLAYER_INFO->pl_level = "25";
}

std::vector<int> AutoBattle::DeckHeroes() {
    return CodesOf([](const HeroCode& row) { return row.IsLeader() || row.hr_type_e() == eCharacterType::Monster; });
}

std::vector<int> AutoBattle::Foes() {
    return CodesOf([](const HeroCode& row) {
        const bool foe = row.hr_type_e() == eCharacterType::Tower || row.hr_type_e() == eCharacterType::Boss;
        // Towers and bosses whose codes are kGravemaw or above are left out.
        return foe && row.hr_code_i() < HeroCodes::kGravemaw;
    });
}

// Tactics come last because they are given to the leaders found in the store, and enlisting a side
// clears its tactics. Heroes are drawn in the order of `codes`, so another order gives other
// heroes from the same seed.
void AutoBattle::Enlist(const std::vector<int>& codes, eGameType gameType, bool opponent, Random& random) {
    std::vector<TestHero> heroes;
    for (const int code : codes) heroes.push_back(TestDecks::RandomHero(code, random));
    TestDecks::Enlist(heroes, gameType, opponent);
    TestDecks::TeachRandomTactics(opponent, random);
}

void AutoBattle::StartArena(const std::vector<int>& allies, const std::vector<int>& opponents, uint64_t seed,
                            eGameType gameType) {
    // Both sides draw from this one generator, allies first, so a change to the allies can also
    // change how the opponents are dressed.
    Random random(seed);
    Enlist(allies, gameType, false, random);
    Enlist(opponents, gameType, true, random);
    Start(gameType, seed);
}

void AutoBattle::StartRandomArena(uint64_t seed) {
    Random random(seed);
    // A statement of its own fixes the order of the draws. As two arguments of one call, the decks
    // could be drawn in either order, and a seed would not always give the same battle.
    const std::vector<int> allies = RandomDeck(random);
    StartArena(allies, RandomDeck(random), seed);
}

void AutoBattle::StartWave(const std::vector<int>& allies, const std::vector<int>& monsters, uint64_t seed) {
    Random random(seed);
    Enlist(allies, eGameType::SPECIAL_DUNGEON1, false, random);
    PlayDungeon::MonsterList rows;
    for (const int code : monsters) rows.push_back(MakeShared<MonsterSetCode>(MonsterSetCode{.o = code, .l = 60}));
    Start(eGameType::SPECIAL_DUNGEON1, seed, rows);
}

void AutoBattle::StartBoss(const std::vector<int>& allies, eBossCharacter boss, uint64_t seed) {
    const eGameType gameType =
        boss == eBossCharacter::Hades ? eGameType::BOSS_DUNGEON_HADES : eGameType::BOSS_DUNGEON_POSEIDON;
    Random random(seed);
    Enlist(allies, gameType, false, random);
    Session().m_hBossType = boss;
    Start(gameType, seed);
}

void AutoBattle::Start(eGameType gameType, uint64_t seed, std::optional<PlayDungeon::MonsterList> monsters) {
    m_hLoser.reset();
    m_hStalls.clear();
    m_fStartTime = Time::Now();
    // The game's own dice start afresh here, so the number of draws spent on dressing the teams
    // has no effect on the battle.
    Random::Game().Seed(seed);

    PlayDungeon& battle = PlayDungeon::Instance();
    // After an earlier battle the window may still hold that battle's team, so the loop below
    // waits for a different one, not just for one that isn't null.
    const Ref<CharacterTeamManager> oldTeam = battle.m_Team_Ally;
    battle.m_bAuto = true;
    battle.Init(gameType, 1, 1, std::move(monsters));
    while (battle.m_Team_Ally == oldTeam || !battle.m_Team_Ally) Step();

    // The battle stops here, short of telling the server.
    for (const auto& team : {battle.m_Team_Ally, battle.m_Team_Enemy}) {
        // The event comes from the team that was wiped out, so the direction kept is the loser's.
        team->SetAllClearEvent([this](CharacterTeamManager& loser) { m_hLoser = loser.GetDirection(); });
    }
}

void AutoBattle::Step(float seconds) {
    // The clock moves before the scene ticks, so what runs in the tick already sees the new time.
    WallClock::Advance(seconds);
    m_hScene.Tick(seconds);
}

std::optional<eTeamDir> AutoBattle::Finish(float frameSeconds) {
    // The limit counts from this call, and steps taken earlier don't use it up. When it runs out
    // there is no loser, and the result is empty.
    for (float played = 0; !IsOver() && played < kLongestBattle; played += frameSeconds) Step(frameSeconds);
    PlayDungeon::Instance().CloseDungeon();
    Step();
    return m_hLoser;
}

std::string AutoBattle::DescribeUnits() const {
    const PlayDungeon& battle = PlayDungeon::Instance();
    std::string text;
    for (const auto& team : {battle.m_Team_Ally, battle.m_Team_Enemy}) {
        for (const Unit& unit : team->GetCharacterListAll()) {
            // A unit reads as code:HP/TP/SP, and a bar ends each side, allies first: "1:350/20/0
            // 7:80/5/0 | 9:60/0/0 | ".
            const CharacterData_Playing& points = unit->PLAYING_DATA;
            text += fmt::format("{}:{}/{}/{} ", unit->BASE_DATA.Code, points.m_fHP, points.m_fTP, points.m_fSP);
        }
        text += "| ";
    }
    return text;
}

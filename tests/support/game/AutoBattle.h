#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/flow/teams/eTeamDir.h"
#include "battle/flow/window/PlayDungeon.h"
#include "engine/core/Log.h"
#include "tests/support/game/GameTest.h"

/// A game of its own in which battles play themselves in the real battle window, each until a side is wiped out.
class AutoBattle : private GameTest {
public:
    AutoBattle();

    /// The codes of all who can stand in a deck by themselves, and of those who are only ever met as enemies.
    static std::vector<int> DeckHeroes();
    static std::vector<int> Foes();

    /// Both sides are dressed from `seed`, which also seeds the dice.
    void StartArena(const std::vector<int>& allies, const std::vector<int>& opponents, uint64_t seed,
                    eGameType gameType = eGameType::MainPVP);
    void StartWave(const std::vector<int>& allies, const std::vector<int>& monsters, uint64_t seed);
    void StartBoss(const std::vector<int>& allies, eBossCharacter boss, uint64_t seed);
    /// One leader and five others a side, drawn from `seed`.
    void StartRandomArena(uint64_t seed);

    void Step(float seconds = kFrame);
    bool IsOver() const { return m_hLoser.has_value(); }
    /// Plays to the end, or gives up after ten minutes, and closes the battle window. Returns the side that lost.
    std::optional<eTeamDir> Finish(float frameSeconds = kFrame);

    /// Every unit's points, as text.
    std::string DescribeUnits() const;
    /// The game seconds that the battle has taken so far.
    double Duration() const { return Time::Now() - m_fStartTime; }
    /// What the watchdogs have said since the last start.
    const std::vector<std::string>& Stalls() const { return m_hStalls; }

private:
    void TestBody() override {}

    static void Enlist(const std::vector<int>& codes, eGameType gameType, bool opponent, Random& random);
    void Start(eGameType gameType, uint64_t seed, std::optional<PlayDungeon::MonsterList> monsters = {});

    std::optional<eTeamDir> m_hLoser;
    double m_fStartTime = 0;
    std::vector<std::string> m_hStalls;
    Log::Listener m_hListener;
};

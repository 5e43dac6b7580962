/*
 * Fixture that builds teams from short lists of heroes or monsters and answers the battle's
 * questions to its host itself. A test makes two teams, joins them with Meet and then reads their
 * state or the counters below. m_nGameType has to be chosen before Heroes is called, since the
 * deck and the team are both set up from it.
 */
#pragma once

#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/BattleHost.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TestDecks.h"

/// Teams on a bare field, with no battle window and no command box.
class TeamTest : public GameTest, protected BattleHost {
protected:
    TeamTest() {
        Install();
        // The ratio is static, so a value changed by an earlier test in the same process would
        // otherwise carry over.
        DamageProcessor::DAMAGE_RATIO = 1;
    }

    eGameType GetGameType() override { return m_nGameType; }
    Ref<Node> GetField() override { return m_hScene.Root(); }
    void OnInvalidTeam() override { ++m_nInvalidTeams; }

    CharacterTeamManager& NewTeam() {
        auto& team = Add<CharacterTeamManager>();
        // The teams share one counter. The callback holds `this`, so it must not fire after the
        // fixture is gone.
        team.SetAllClearEvent([this](CharacterTeamManager&) { ++m_nAllClears; });
        return team;
    }

    CharacterTeamManager& Heroes(const std::vector<TestHero>& heroes, eTeamDir side = eTeamDir::LEFT) {
        // Has to come first: InitTeam is given no list of units here and relies on what was
        // enlisted.
        TestDecks::Enlist(heroes, m_nGameType, side == eTeamDir::RIGHT);
        CharacterTeamManager& team = NewTeam();
        team.InitTeam(side, nullptr, m_nGameType, 1, {}, 1);
        return team;
    }

    /// `rows` are {0, code, level, scale, costume}.
    CharacterTeamManager& Monsters(const std::vector<MonsterSetCode>& rows, int difficulty = 1, int area = 1) {
        RecordList<MonsterSetCode> monsters;
        for (const MonsterSetCode& row : rows) monsters.push_back(MakeShared<MonsterSetCode>(row));
        CharacterTeamManager& team = NewTeam();
        // Monster teams get eGameType::None whatever m_nGameType says.
        team.InitTeam(eTeamDir::RIGHT, monsters, eGameType::None, difficulty, {}, area);
        return team;
    }

    CharacterTeamManager& Berrybops(int count) {
        return Monsters(std::vector<MonsterSetCode>(count, {.o = 1, .l = 40}));
    }

    /// Links the two and lets them walk in.
    void Meet(CharacterTeamManager& left, CharacterTeamManager& right) {
        left.SetTargetTeam(right);
        // The link is set from both ends, because a team knows only the target it was given.
        right.SetTargetTeam(left);
        RunSeconds(4);
    }

    static std::vector<int> Codes(const CharacterList& units) {
        std::vector<int> codes;
        for (const Unit& unit : units) codes.push_back(unit->BASE_DATA.Code);
        return codes;
    }

    static void Kill(const Unit& unit) { unit->ANIMATOR()->SetDie(false); }

    eGameType m_nGameType = eGameType::Dungeon;
    int m_nInvalidTeams = 0;
    int m_nAllClears = 0;
};

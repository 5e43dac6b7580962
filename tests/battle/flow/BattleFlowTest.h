/*
 * Gives battle tests a running battle and the means to move it on. Start() enlists both decks,
 * opens the battle and waits until the box is ready; the other helpers need that to have happened.
 * All the waiting goes through RunUntil(), which also completes pending requests after each frame,
 * so the server's answers arrive during any wait.
 */
#pragma once

#include "battle/flow/box/TobbleBox.h"
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/window/PlayDungeon.h"
#include "battle/units/record/CharacterData.h"
#include "tests/protocol/ProtocolTest.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TestDecks.h"

/// Two heroes a side in the real battle window, with a server whose answers the test dictates.
class BattleFlowTest : public StubbedSession<GameTest> {
protected:
    static PlayDungeon& Battle() { return PlayDungeon::Instance(); }
    static TobbleBox& Box() { return *Battle().m_TobbleBox; }

    /// Returns when the player's team stands ready.
    void Start(eGameType type, const std::vector<TestHero>& opponents = {{.code = 1004}, {.code = 2000}},
               const std::vector<TestHero>& allies = {{.code = 1004}, {.code = 2000}}) {
        TestDecks::Enlist(allies, type, false);
        TestDecks::Enlist(opponents, type, true);
        Battle().Init(type, 1, 1, PlayDungeon::MonsterList{MakeShared<MonsterSetCode>(MonsterSetCode{.o = 1, .l = 1})});
        RunUntil([] { return Box().IsInit(); });
    }

    void RunUntil(const std::function<bool()>& done, float seconds = 30) {
        // Time is counted in game frames, not by the clock. The condition is asked before the
        // first frame, so one that already holds costs none, and one that never holds throws
        // instead of hanging the run.
        for (float waited = 0; !done(); waited += kFrame) {
            if (waited > seconds) throw std::runtime_error("it never came to that");
            RunFrames(1);
            FinishHttpRequests();
        }
    }

    void FellEveryWave() {
        RunUntil([] {
            const auto enemy = Battle().m_Team_Enemy;
            const bool standing = Battle().m_Team_Ally->m_TeamStatus == eTeamStatus::Idle;
            // Acts only while the player's team stands idle, and IsClear() keeps a fallen wave
            // from being cleared twice.
            if (enemy && standing && !enemy->IsClear()) enemy->ClearTest();
            // The box leaves its Ingame mode once the last wave is down.
            return Box().GetMode() != eTobbleBoxMode::Ingame;
        });
    }

    void OpenBox() {
        Box().Open();
        RunUntil([] { return Box().GetTobbleBoxStatus() == eTobbleBoxStatus::Opened; });
    }
};

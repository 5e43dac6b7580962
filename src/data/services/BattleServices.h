#pragma once

#include "data/services/Service.h"

/// What the session store's battle flows ask of the battle window.
class BattleServices : public Service<BattleServices> {
public:
    virtual bool IsBattleVisible() { return false; }
    /// Opens the battle window on a story stage.
    virtual void StartStoryBattle(int /*stage*/, int /*level*/) {}
    /// Lets the command box send its result again.
    virtual void ClearSendState() {}
};

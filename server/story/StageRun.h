#pragma once

#include "server/player/Player.h"

namespace server {

/// One clear of a story stage, fought or bought, and what it pays.
struct StageRun {
    /// What lifts a run's rewards: heroes' skills, or the options of a speed clear.
    struct Bonuses {
        bool m_bExperience = false;
        bool m_bCoins = false;
        bool m_bJewels = false;
        bool m_bEnchantStones = false;
        bool m_bEquipment = false;
    };

    int m_nStage = 0;
    int m_nDifficulty = 1;
    Records<CHeroData> m_Heroes = {};
    Bonuses m_Bonuses = {};

    static Bonuses BonusesOf(const CodeTables& tables, const Records<CHeroData>& heroes);

    int64_t Coins(Player& player) const;
    int64_t Experience(Player& player) const;
    /// Pays the run, and returns what stood behind each of its three doors.
    Records<CAddItem> Pay(Player& player) const;

private:
    Shared<CAddItem> OpenDoor(Player& player) const;
};

/// Gives the goods, and returns them as a door of the command box shows them.
Shared<CAddItem> Award(Player& player, GoodsCode code, int64_t count);

}  // namespace server

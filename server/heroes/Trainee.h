#pragma once

#include <string_view>

#include "data/rules/UpgradeRules.h"
#include "server/player/Player.h"

namespace server {

/// The hero whom a request names, with its row of the table; it reads like the hero's record.
class Trainee {
public:
    /// Refuses a serial that is not the player's.
    Trainee(Player& player, std::string_view serial);

    CHeroData* operator->() const { return &*m_hHero; }
    CHeroData& operator*() const { return *m_hHero; }
    const HeroCode& Row() const { return *m_hRow; }

    void RequireGrade(int grade) const;
    void Pay(const UpgradeRules::Cost& cost) const;

private:
    Player& m_Player;
    Shared<CHeroData> m_hHero;
    Shared<HeroCode> m_hRow;
};

}  // namespace server

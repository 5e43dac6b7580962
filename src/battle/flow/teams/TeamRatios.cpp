/*
 * Works out a team's stat multipliers in three steps: UR heroes in the deck, then the team's role,
 * then the doubled HP of some modes.
 */
#include "battle/flow/teams/TeamRatios.h"

#include <algorithm>

#include "battle/units/HeroCodes.h"
#include "data/records/hero/CHeroData.h"
#include "engine/core/Log.h"

TeamRatios TeamRatios::Of(const std::vector<Shared<CHeroData>>& deck, eGameType deckType, Role role) {
    const auto holdsUR = [&](int code) {
        return std::ranges::any_of(deck, [&](const auto& hero) { return hero->IsUR() && hero->hr_code_i() == code; });
    };

    TeamRatios ratios;
    if (holdsUR(HeroCodes::kMirabel)) {
        ratios.hp = 1.3f;
        ratios.defence += 0.15f;
    }
    if (holdsUR(HeroCodes::kRowan)) ratios.defence += 0.3f;
    if (holdsUR(HeroCodes::kNettie)) ratios.gauge = 1.2f;

    // Replaces whatever the heroes gave, whereas the defender's role adds to their HP and defence.
    if (role == Role::EmptyClan) {
        ratios = {.hp = 0.001f, .defence = 0.001f, .attack = 0.001f, .gauge = 0.1f};
    } else if (role == Role::ClanDefender) {
        Log::Info("CLAN WAR!");
        ratios.hp += 0.6f;
        ratios.defence += 0.3f;
        ratios.attack = 1.2f;
    }

    // Applied last, so it doubles the bonuses too: UR Mirabel in a defending clan has 1.3 + 0.6 =
    // 1.9, which becomes 3.8.
    if (deckType == eGameType::ColosseumPVP || deckType == eGameType::MinorPVP ||
        deckType == eGameType::CLAN_WAR_ATTACK) {
        ratios.hp *= 2;
    }
    return ratios;
}

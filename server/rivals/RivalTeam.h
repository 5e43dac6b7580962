#pragma once

#include "server/player/Player.h"

namespace server {

/// What a rival's team is to be like.
struct TeamDesign {
    int64_t m_nPower = 0;
    int m_nHeroes = 6;
    /// So many of its leaders bring their partners.
    int m_nPartners = 0;
    int m_nBarredHero = 0;
};

/// A team of the size of that deck, and of its power times `ratio`.
TeamDesign MatchFor(Player& challenger, eGameType deckType, float ratio = 1);

/// Replaces a rival's deck with heroes whom the mode admits, raised and equipped to just below the design's power.
/// A rival keeps to the same kinds of hero from one training to the next.
void TrainRival(Player& rival, eGameType deckType, const TeamDesign& design);

}  // namespace server

#pragma once

#include "protocol/requests/OpponentBlock.h"
#include "server/player/Player.h"

// A stored deck as somebody else's enemy, whether a person or the computer owns it.
namespace server {

/// The deck's combat power, worked out as the client does it.
int64_t TeamPower(Player& owner, eGameType deckType);

/// The deck with its partners and what they wear, and nothing else that the owner has. Refuses an empty deck.
void DescribeTeam(Player& owner, eGameType deckType, OpponentBlock& block);

/// The reply to the start of an arena, colosseum or clan war battle against that deck.
template <class StartReply>
StartReply IntroduceOpponent(Player& opponent, eGameType deckType) {
    StartReply reply;
    DescribeTeam(opponent, deckType, reply);
    const Profile& profile = opponent.Info();
    reply.mb_sid = profile.mb_sid;
    reply.sv_sid = profile.sv_sid;
    reply.pl_name = profile.pl_name;
    reply.pl_level = profile.pl_level;
    return reply;
}

}  // namespace server

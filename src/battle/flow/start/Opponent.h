#pragma once

struct OpponentBlock;

/// Makes the team of a start reply the session's opponent; call it before the battle window opens.
void TakeOpponent(const OpponentBlock& opponent);

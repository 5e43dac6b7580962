#pragma once

#include "battle/flow/box/TobbleCommand.h"

/// The chances behind one door of an ordinary turn. They lean against a side whose deck is limited.
namespace CommandRoll {

TobbleCommand Roll(bool pvp, bool allyLimited, bool enemyLimited);

}  // namespace CommandRoll

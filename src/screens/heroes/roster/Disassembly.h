#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Shared.h"

struct CHeroData;

/// Breaking heroes down into their stones.
namespace Disassembly {

/// `onDone` runs once the player has seen what the heroes left behind.
void Request(const std::vector<Shared<CHeroData>>& heroes, Action onDone = {});
/// Also for a hero who is equipped, in a deck, locked or partnered.
void Force(const Shared<CHeroData>& hero);

/// Removes the hero from the store, with whatever there still points at it.
void Forget(const CHeroData& gone);

/// Compares an untrained hero with its copies by base power, and marks the weaker ones that are free to go. Tells
/// whether `hero` is one of the weaker.
bool MarkIfSpare(CHeroData& hero, const std::vector<Shared<CHeroData>>& heroes);

}  // namespace Disassembly

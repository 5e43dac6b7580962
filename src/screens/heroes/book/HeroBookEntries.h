#pragma once

#include <vector>

#include "engine/core/Shared.h"

class Sprite;
struct HeroCode;

/// An entry of the hero book is a copy of a hero's row, with `m_nCostume`, `m_bOpen` and `m_bRecv` filled in.
namespace HeroBookEntries {

/// Every entry, listed or not, as it stands for the player.
std::vector<Shared<HeroCode>> All();
bool IsListed(const HeroCode& entry);
bool HasReward(const HeroCode& entry);

/// A silhouette until the entry has been collected.
void ShowPicture(Sprite& sprite, const HeroCode& entry);

}  // namespace HeroBookEntries

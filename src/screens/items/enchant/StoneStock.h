#pragma once

class Label;
class Sprite;

/// The player's supply of enchant stones and jewels.
namespace StoneStock {

/// The code of the highest level that the player has of the kind with this base code; level 1 without any.
int FindLastRestEnchantStoneCode(int baseCode);

/// The stone's icon, and its name with how many there are.
void Show(int stoneCode, Sprite& icon, Label& name);

}  // namespace StoneStock

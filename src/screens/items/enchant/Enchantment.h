#pragma once

struct CEnchantData;

/// What one enchant slot holds, as numbers.
struct Enchantment {
    /// `slot` runs from 1 to 6.
    static Enchantment Read(CEnchantData& enchants, int slot);

    bool IsEmpty() const { return type < 1; }

    int type = 0;
    /// With the jewel's bonus.
    int value = 0;
    int grade = 0;
    int stone = 0;
    int jewelType = 0;
    /// Thousandths for each grade.
    int jewelValue = 0;
};

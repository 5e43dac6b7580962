#pragma once

#include <optional>
#include <string>

#include "data/enums/eWeaponEffectType.h"
#include "engine/core/Vec2.h"

/// How the picture of one kind of weapon is named and placed.
struct WeaponArt {
    eWeaponEffectType type;
    const char* name;
    float scale = 1.7f;
    /// From the feet of a unit on the right. Without one, the weapon starts in the middle of the unit.
    std::optional<Vec2> offset = {};

    /// The figure that holds its clips.
    std::string Library(bool longRange) const;

    static const WeaponArt& Of(eWeaponEffectType type);
};

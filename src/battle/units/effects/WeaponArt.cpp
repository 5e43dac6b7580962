/*
 * Holds a fixed table of weapon pictures and finds a row by type. Callers take scale and offset
 * from the row and let it build the path of its clip library.
 */
#include "battle/units/effects/WeaponArt.h"

#include <algorithm>

namespace {

using enum eWeaponEffectType;

// The None row must stay first, because Of falls back on it. Rows that leave out the scale get
// 1.7, and rows without an offset leave it empty, so that the weapon object uses half the
// shooter's size instead.
constexpr WeaponArt kArts[] = {
    {None, "None"},
    {Sword, "Sword", 1.3f, Vec2(-5, 10)},
    {Hammer, "Hammer", 2.2f, Vec2(-37.8f, 60.4f)},
    {Lance, "Lance", 2.0f, Vec2(-55, 28)},
    {Punch, "Punch", 2.2f, Vec2(-35, 40)},
    {ForwardHit, "ForwardHit", 1.7f, Vec2(-23, 10)},
    {DownHit, "DownHit", 1.2f, Vec2(-23, 30)},
    {RedDownHit, "RedDownHit", 1.2f, Vec2(-23, 30)},
    {BlueDownHit, "BlueDownHit", 1.2f, Vec2(-23, 30)},
    {FireDownHit, "FireDownHit", 1.2f, Vec2(-23, 30)},
    {XHit, "XHit", 1.7f, Vec2(-25, 25)},
    {IceForwardHit, "IceForwardHit", 1.7f, Vec2(-25, 25)},
    {MultipleHit, "MultipleHit", 1.7f, Vec2(-25, 25)},
    {Explosion, "Explosion", 1.7f, Vec2(-25, 25)},
    {DoubleSword, "DoubleSword", 1.3f, Vec2(-18, 20)},
    {BossWeapon, "BossWeapon", 1.5f, Vec2(-50, 95)},
    {FireBow, "FireBow"},
    {IceBow, "IceBow"},
    {MagicBow, "MagicBow"},
    {PoisonBow, "PoisonBow"},
    {ArcaneBow, "ArcaneBow"},
    {CannonBow, "CannonBow"},
    {Bullet, "Bullet"},
    {MonFireBow, "MonFireBow"},
    {BombBow, "BombBow"},
    {SwordBow, "SwordBow"},
    {CarrotBow, "CarrotBow", 1.2f},
    {GhostBow, "GhostBow", 1.2f},
    {GreenBow, "GreenBow", 1.2f},
    {GreenWindBow, "GreenWindBow", 1.2f},
    {IceBoxBow, "IceBoxBow", 1.2f},
    {IceSpearBow, "IceSpearBow", 1.2f},
    {PoisonMonBow, "PoisonMonBow", 1.2f},
    {Tornado, "Tornado", 1.2f},
    {WaterBow, "WaterBow", 1.2f},
    {CoinBow, "CoinBow", 1.2f},
    {AxeBow, "AxeBow", 1.2f},
    {RingBow, "RingBow", 1.0f},
    {MicroBullet, "MicroBullet", 0.8f},
};

}  // namespace

std::string WeaponArt::Library(bool longRange) const {
    // A close Sword gives "Effect/Weapon/Close/Sword", so the names in the table must match the
    // asset folders.
    return std::string("Effect/Weapon/") + (longRange ? "Long/" : "Close/") + name;
}

const WeaponArt& WeaponArt::Of(eWeaponEffectType type) {
    // A type without a row yields the None row, so callers need no check. The reference points
    // into the static table and stays valid.
    const auto* found = std::ranges::find(kArts, type, &WeaponArt::type);
    return found == std::end(kArts) ? kArts[0] : *found;
}

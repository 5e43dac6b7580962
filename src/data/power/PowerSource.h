#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Shared.h"
#include "engine/core/Text.h"

class CodeTables;
struct CEnchantData;
struct CHeroData;
struct CItemData;
struct CTaticsData;
struct TobbleSkillCode;

/// What the power formulas need to know of the player who owns a hero or an item. As it stands, it is a player who has
/// nothing else.
class PowerSource {
public:
    explicit PowerSource(const CodeTables& tables) : m_Tables(tables) {}
    virtual ~PowerSource() = default;

    const CodeTables& Tables() const { return m_Tables; }

    virtual Shared<CHeroData> FindHero(int64_t /*heroSid*/) { return {}; }
    virtual Shared<CEnchantData> FindEnchant(int64_t /*itemSid*/) { return {}; }
    virtual Shared<CTaticsData> FindTactics(int64_t /*heroSid*/) { return {}; }
    virtual std::vector<Shared<CItemData>> CreatureItems() { return {}; }
    virtual int CreatureSkillValue(const TobbleSkillCode& /*skill*/) { return 0; }
    virtual float MagicTowerValue() { return 0; }
    virtual float KnightTowerValue() { return 0; }

    /// What a computation refreshes on its way, for the screens and the battle.
    virtual int StoneCount(int /*heroCode*/) { return 0; }
    virtual Text HeroSprite(const CHeroData& /*hero*/) { return ""; }
    virtual void SetDragonAttackBonus(float /*percent*/) {}

private:
    const CodeTables& m_Tables;
};

#pragma once

#include "data/power/PowerSource.h"

class SessionData;

/// The player's side of the session store, or the opponent's, as the power formulas see it.
class SessionPowerSource : public PowerSource {
public:
    explicit SessionPowerSource(bool opponent);

    Shared<CHeroData> FindHero(int64_t heroSid) override;
    Shared<CEnchantData> FindEnchant(int64_t itemSid) override;
    Shared<CTaticsData> FindTactics(int64_t heroSid) override;
    std::vector<Shared<CItemData>> CreatureItems() override;
    int CreatureSkillValue(const TobbleSkillCode& skill) override;
    float MagicTowerValue() override;
    float KnightTowerValue() override;

    int StoneCount(int heroCode) override;
    Text HeroSprite(const CHeroData& hero) override;
    void SetDragonAttackBonus(float percent) override;

private:
    SessionData& m_Session;
    bool m_bOpponent;
};

#pragma once

#include <vector>

#include "screens/heroes/creature/LevelUpTobbleControl.h"

/// The row of the dragon attack, which costs creature stones as well and shows off each new dragon.
class LevelUpDragonControl : public LevelUpTobbleControl {
public:
    LevelUpDragonControl() { m_strEffect = "EnchantEffect"; }

    void SetSkillData(Action onRaised, bool levelUp) override;

    void Bind(Binder& layout) override;

private:
    void OnDisable() override;
    void ShowPrices();
    void ShowNewDragon();

    Ref<Label> m_LevelUpStonePrice;
    Ref<Node> m_EffectArea;
    std::vector<Ref<Sprite>> m_ColoredObeject;
};

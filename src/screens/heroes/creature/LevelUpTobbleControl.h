#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;
class Sprite;
struct CLevelupTobbleSkillInfoResultData;

/// The row of one of the creature's skills, with the button that raises it.
class LevelUpTobbleControl : public Component {
public:
    /// `onRaised` runs after each level-up; `levelUp` says that one has just happened.
    virtual void SetSkillData(Action onRaised, bool levelUp);
    void OnLevelUpSkill() { LevelupTobbleSkillInfo(); }

    void Bind(Binder& layout) override;

    Ref<Node> m_LevelUpButton;

protected:
    int Level() const;
    /// Shows the price, or that the skill is at its best. Returns whether the player has the coins.
    bool ShowPrice(int64_t price);

    Ref<Sprite> m_Icon;
    Ref<Label> m_TitleLabel;
    Ref<Label> m_DescLabel;
    Ref<Label> m_PriceLabel;
    Action m_hDelegate;
    int m_nSkillCode = 0;
    std::string m_strEffect = "EnchantEffect_Slot";

private:
    bool IsMastered() const;
    void LevelupTobbleSkillInfo();
    void OnRaised(const CLevelupTobbleSkillInfoResultData& reply);

    Ref<Sprite> m_MoneyIcon;
    Ref<Sprite> m_Background;
    Ref<Node> m_MaxLevelLabel;
};

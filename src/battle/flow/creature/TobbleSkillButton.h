#pragma once

#include "engine/scene/Component.h"

class CharacterTeamManager;
class Label;
class Sprite;

/// One side's creature gauge: hits fill it, and when it is full the creature can call a dragon.
class TobbleSkillButton : public Component {
public:
    void Init(const Ref<CharacterTeamManager>& team);
    void AddPoint(float points, bool bUseAddRatio);
    void SetProgress(int percent);
    bool IsFull() const { return m_nProgress >= kFull; }
    /// The percent shown, from 0 to 100.
    int Progress() const { return m_nProgress; }
    /// The picture that fills towards the percent.
    const Ref<Sprite>& Gauge() const { return m_SkillButton; }
    void Clear();
    /// Fills the gauge, for the tutorial.
    void MaxTest();
    void OnFireSkill();

    void Bind(Binder& layout) override;

    Ref<CharacterTeamManager> m_Team;
    /// Not capped.
    float m_fSkillPoint = 0;

private:
    static constexpr int kFull = 100;
    static constexpr float m_fMaxPoint = 1000;

    void Update() override;

    bool CanFire() const;

    Ref<Sprite> m_SkillButton;
    Ref<Label> m_SkillLabel;
    Ref<Node> m_ButtonEffect;
    int m_nProgress = 0;
    float m_fAddRatio = 1;
};

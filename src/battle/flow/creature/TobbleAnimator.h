#pragma once

#include <string>

#include "battle/flow/teams/eTeamDir.h"
#include "battle/units/record/eCharacterStatus.h"
#include "engine/scene/Component.h"

class CharacterTeamManager;
class ParticleEmitter;
class SpriteAnimator;

/// The commander creature on the field, behind its team.
class TobbleAnimator : public Component {
public:
    /// The player owns the skin that plays items too, and has put it on.
    static bool WearsFullAutoSkin();
    /// The figure of that side's creature, in the skin that its player has chosen.
    static std::string LibraryOf(eTeamDir side);

    /// After `SetDirection`, since each side wears its own player's skin.
    void Init();
    void LoadTobble();
    /// Runs after each spin, attack or skill.
    void SetCompleteEvent(Action onComplete) { m_hCompleteDelegate = std::move(onComplete); }
    void SetDirection(eTeamDir side);
    /// The way it faces: 1 for the player's, -1 for the opponent's.
    float GetDirectionValue() const;
    Ref<CharacterTeamManager> GetTeam() const { return m_Team; }

    void Idle();
    void Move();
    void GoBasePosition();
    void Spin();
    void SpinLong();
    void Skill();
    void AttackAnimation() { Skill(); }
    void SetDie();
    void ShowDragonSkillEffect();
    void PlaySkillSound();
    Ref<SpriteAnimator> ShowExtraEffectAnimation(const std::string& clip, bool autoDestroy);

    void Bind(Binder& layout) override;

    Ref<SpriteAnimator> m_Animator;
    Vec2 m_BasePosition;
    Ref<CharacterTeamManager> m_Team;
    eCharacterStatus m_Status = eCharacterStatus::Idle;

private:
    void Update() override;

    void OnClipComplete();

    eTeamDir m_hTeamDir = eTeamDir::None;
    Ref<Node> m_Shadow;
    Ref<ParticleEmitter> m_DragonSkillEffect;
    Action m_hCompleteDelegate;
    bool m_bLoadTobbleAnimator = false;
};

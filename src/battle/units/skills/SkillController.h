#pragma once

#include "battle/units/damage/DamageProcessor.h"
#include "engine/scene/Component.h"

class SpriteAnimator;

/// Where a skill's effect hangs.
enum class eEffectPosition { None, Character_Bottom, Character_Center, Team };

/// Carries out the skills of one unit: those of a full gauge, its soul attack and its partner's opening move.
class SkillController : public Component {
public:
    void FireSkillList(const Unit& target, const Shared<DamageProcessor>& hit);
    void FireSoulSkill(const Unit& attacker, const Unit& target);
    void FireSecondHeroSkill(const Unit& unit);
    void ResetRainShot() { m_bRainShotCnt = 0; }
    /// Strikes the target with twice the hit in hand.
    void SetSkillDamage();

    void Bind(Binder& layout) override;

    Ref<CharacterAnimator> m_Parent;
    /// The attacks that a multi-shot has still to make.
    int m_nAttackLoop = 0;

private:
    CharacterTeamManager& OwnTeam() const;
    CharacterTeamManager& EnemyTeam() const;

    void CheckBossSkill();
    void FireSkill(const SkillData& skill);
    bool FireAtTarget(const SkillData& skill);
    bool FireAtEnemyTeam(const SkillData& skill);
    bool FireAtOwnSide(const SkillData& skill);
    void NormalHit(float ratio);
    void StrikeTarget(float ratio);
    void Splash(float ratio, eSkillType addedSkill = eSkillType::None);
    /// Without `anchor`, the effect goes on the target. `onHit` runs at the clip's event of that name.
    Ref<SpriteAnimator> ShowSingleSkillEffect(eSkillType type, float scale, Action onHit, eEffectPosition position,
                                              Ref<CharacterAnimator> anchor, bool autoDestruct);

    void OnBigSwordHit(float value);
    void Multishot(int count);
    void SetInfernoSkill(const SkillData& skill);
    void StunHammer(float value);
    void RainShot(int count);
    void LastSnipe(float value);
    void Snipe(float value);
    void Restoration();
    Unit DeathSummon(float value);
    void MesureRadicale(float value);
    Routine SnipeShotProcess(float percent);
    bool AllowsAnotherVolley() const;
    void ShootRainArrow(const Unit& target, int index, bool last);
    Routine RainShotProcess(int count);

    void SoulSkill1004(const Unit& attacker, const Unit& target);
    void SoulSkill2000(const Unit& attacker, const Unit& target);
    // These tell whether the partner acted.
    bool FirePartnerBonus(const CHeroData& partner);
    bool SummonPartnerDeath();
    bool TurnIntoScarecrows();
    bool DrainEnemyGauges();

    /// Each inferno is drawn over the one before.
    static inline int m_nInfernoCnt = 0;

    Ref<CharacterAnimator> m_Target;
    Shared<DamageProcessor> m_Damage;
    /// Volleys of this turn.
    int m_bRainShotCnt = 0;
};

#pragma once

#include "battle/units/damage/DamageProcessor.h"
#include "engine/scene/Component.h"

class SpriteAnimator;

/// Where a skill's effect hangs.
enum class eEffectPosition { Character_Bottom, Character_Center, Team };

/// Carries out the skills of one unit: those of a full gauge, its soul attack and its partner's opening move.
class SkillController : public Component {
public:
    void FireSkillList(const Unit& target, const Shared<DamageProcessor>& hit);
    void FireSoulSkill(const Unit& attacker, const Unit& target);
    void FireSecondHeroSkill(const Unit& unit);
    void ResetRainShot() { m_bRainShotCnt = 0; }
    /// Drops the attacks still to make, and lets time run at its usual pace again.
    void EndMultishot();
    /// Strikes the target with twice the hit in hand.
    void SetSkillDamage();

    void Bind(Binder& layout) override;

    Ref<CharacterAnimator> m_Parent;
    /// The attacks that a multi-shot has still to make.
    int m_nAttackLoop = 0;

private:
    /// The share of the hit that most team-wide skills deal to everyone but the target.
    static constexpr float kLightSplash = 0.2f;
    static constexpr int kLastingTicks = 3;

    CharacterTeamManager& OwnTeam() const;
    CharacterTeamManager& EnemyTeam() const;

    void CheckBossSkill();
    void FireSkill(const SkillData& skill);
    // Each of these three knows some of the skills, and ignores the rest.
    void FireAtTarget(const SkillData& skill);
    void FireAtEnemyTeam(const SkillData& skill);
    void FireAtOwnSide(const SkillData& skill);

    int IceType() const;
    void NormalHit(float ratio);
    void StrikeTarget(float ratio);
    void Splash(float ratio, eSkillType addedSkill = eSkillType::None);
    /// `onHit` runs at the clip's event of that name.
    Ref<SpriteAnimator> ShowSingleSkillEffect(const std::string& clip, float scale, Action onHit,
                                              eEffectPosition position, const CharacterAnimator& anchor,
                                              bool autoDestruct);

    void DropBigSword(Action onHit);
    void OnBigSwordHit(float value);
    void Multishot(int count);
    void SetInfernoSkill(const SkillData& skill);
    void StunHammer(float value);
    void StartRainShot(int count);
    void SnipeLast(float value);
    void StartSnipe(float percent);
    void Restoration();
    Unit DeathSummon(float value);
    void GiveBlood(float value);
    Routine SnipeShotProcess(float percent);
    bool AllowsAnotherVolley() const;
    void ShootRainArrow(const Unit& target, int index, bool last);
    Routine RainShotProcess(int count);

    // The soul attack of each leader, by its code
    void SoulSkill1000();
    void SoulSkill1001();
    void SoulSkill1002();
    void SoulSkill1004(const Unit& attacker, const Unit& target);
    void SoulSkill2000(const Unit& attacker, const Unit& target);
    void SoulSkill2001();
    void SoulSkill2002();
    void SoulSkill2003();
    void SoulSkill3000();
    void SoulSkill3001();
    void SoulSkill3002();

    // These tell whether the partner acted.
    bool FirePartnerBonus(const CHeroData& partner);
    bool SummonPartnerDeath();
    bool TurnIntoScarecrows();
    bool DrainEnemyGauges();

    Ref<CharacterAnimator> m_Target;
    Shared<DamageProcessor> m_Damage;
    /// Volleys of this turn.
    int m_bRainShotCnt = 0;
};

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/units/damage/DamageProcessor.h"
#include "battle/units/record/CharacterData.h"
#include "engine/scene/Component.h"

class HeadSlotNumber;
class MiniProgressBar;
class ShieldEffect;
class SkillController;
class SpriteAnimator;
class WeaponObject;
enum class eTeamDir;
struct TobbleCommand;

/// The figure of one battle unit: it takes the unit's turns, its hits and its status effects, and shows them.
///
/// Its methods are in the files beside this one, one file a topic.
class CharacterAnimator : public Component {
public:
    using OnLastingEffect = std::function<void(Ref<SpriteAnimator>)>;

    /// What a side's creature gauge gains when one of its units takes an ordinary hit.
    static constexpr float kHitGaugePoints = 20;
    static constexpr int kNormalIce = 1;
    /// May hold for more than one turn, and weakens the defences meanwhile.
    static constexpr int kStrongIce = 2;
    /// What Rowan wears, at the top rarity, while his shield is up.
    static constexpr int kRowanSkillCostume = 8;

    void SetCharacterData(const Unit& unit);
    const Unit& CHAR_DATA() const { return m_CharacterData; }
    Ref<CharacterTeamManager> GetTeam() const;
    Ref<CharacterTeamManager> GetTargetTeam() const;
    Unit GetSecondCharacterData() const;
    /// -1 on the left, 1 on the right.
    float GetDirectionValue() const;

    // ---- The turn

    void StartAttack(int attackLevel);
    void Attack(bool allowZoom);
    /// Without a target, the weapon goes for the unit's current one.
    Ref<WeaponObject> CreateWeapon(const Unit& target, Action onHit, bool extraHit, bool rainShot);
    /// Takes one blow.
    void OnHit(const Unit& attacker, const Ref<WeaponObject>& weapon, bool extraHit);
    void OnCompleteHit() { m_bStartHit = false; }
    void OnCompleteTurn();
    bool IS_CURRENT_TRUN() const { return m_bCurrentTurn; }

    // ---- Moving

    void Idle();
    void Move();
    void MoveAnimation();
    void GoBasePosition();
    void ComeBackPosition();
    void SetFast();
    void SetNormalSpeed();
    void SetDirection(eTeamDir side);
    void SetCombeackDirection(eTeamDir side);
    /// Where a unit stands, in the coordinates of this unit's team.
    Vec2 GetTargetPosition(const Unit& target) const;
    static Vec2 GetTargetWorldPosition(const Unit& target);
    /// Draws a sprite (the body, if empty) at this unit's depth: the lower on the field, the further in front.
    void SetSpriteSortingOrder(const Ref<SpriteAnimator>& sprite = {}, int offset = 0);
    void ThrowCharacter();
    void CheckThrowAndRelase();

    // ---- Health and gauge

    Shared<DamageProcessor> SetDamage(const Unit& attacker, const Ref<WeaponObject>& weapon, bool extraHit);
    /// Applies a resolved hit times `factor`, and leaves the damage done in it. `removeSkill` uses up a shield or
    /// invisibility. Returns the damage credited to an attacking hero.
    float DecreaseHP(const Shared<DamageProcessor>& hit, float factor, float gaugePoints, bool removeSkill);
    void IncreaseHP(float amount);
    void Hilling_Percent(float percent);
    /// Heals to the full.
    void MaxHP();
    void IncreaseHPToList(const std::vector<Unit>& units, float percent);
    void AddSkillPoint(const Unit& unit, float points);
    void IncreaseSP(float points);
    /// The points go when the effect has played.
    void DecreaseSP(float points);
    void ResetSkillPoint();
    void SetFury(float points);
    /// Adds the points when the unit's turn ends.
    void SetFury_Reserv(float points) { m_fAddSP_Reserve += points; }
    void DecreaseSPToTargetTeam(float points, int chance);

    /// With `checkTargetTeam`, the unit lives if the other side is beaten already.
    void SetDie(bool checkTargetTeam);
    void Rivival(int hpPercent);

    // ---- Status effects. Where `success` is false, the attempt is shown to fail.

    void SetStun(bool on, bool resistible);
    void StunToTargetTeam(int chance);
    void SetIce(bool on, bool success, bool resistible, int iceType);
    bool IsURIce() const;
    /// Switching it off counts it down; `remove` ends it at once.
    void SetChaos(bool on, bool remove);
    void RemoveEffectTurn();
    void SetLock(bool on, bool success);
    /// `percent` is the share of a hit that gets through.
    void SetShield(bool on, bool success, float percent, eShieldType type);
    void RemoveShield() { SetShield(false, true, 0, eShieldType::White); }
    void SetInvisible(bool on);
    void PlantBomb(bool on, const Shared<DamageProcessor>& hit, bool explode);
    /// These two only show the effect, and hand over its lasting sprite unless it is resisted.
    void SetPoison(OnLastingEffect onShown);
    void SetFire(OnLastingEffect onShown);
    void SetLightning(bool on, bool success);
    /// Wears a costume for two counts; 0 counts down.
    void SetCostumeSkill(int costume);
    void SetScarecrow(bool on);
    void RemoveAllStatus(bool includeGoodEffects);
    /// An over-turn effect of this type lists the unit.
    bool HasDurability(eSkillType type) const;

    // ---- Looks

    void InitCostume();
    float GetScale() const;
    void SetScale(float scale);
    /// About half of the figure's extent on the field.
    Vec2 GetCharacterSize() const;
    void UpdateProgressBars();
    void OnShowCharacterTooltip();
    void SetParticleSizeToCharacter(Node& particles) const;

    void ShowDamageLabel(const DamageProcessor& hit);
    void ShowHillingLabel(float amount);
    void ShowSPLabel(float amount);
    /// A text that begins with "#" is a string id. It rises over `unit`, or else over this one.
    void ShowTextLabel(const std::string& text, const Unit& unit = {});

    /// Plays a clip of the shared effect sprite over the body, or at the feet.
    Ref<SpriteAnimator> ShowExtraEffectAnimation(const std::string& clip, bool removeAtEnd);
    Ref<SpriteAnimator> ShowExtraEffectAnimation_Bottom(const std::string& clip, bool removeAtEnd, Action onEnd = {});
    void ShowMissEffect();
    void ShowHitAnimation();
    Ref<SpriteAnimator> ShowSummonEffect(Action onEnd);
    void ShowSwapEffect();
    void ShowSmoke();
    void ShowIncreaseSPEffect();
    void ShowSecondHeroEffect();
    void ShowLevel10HeroEffect();
    void ShowCurrentTurnEffect(bool show, int number = 0, const Shared<TobbleCommand>& command = {});
    /// The soul attack that follows a broken barrier.
    void ShowSoul();
    /// A hop back and forth.
    Routine Dodge();

    // ---- Heroes with rules of their own

    bool IsURArthur() const { return IsUR(HeroCodes::kRowan); }
    bool IsRollans() const { return Is(HeroCodes::kKestrel); }
    bool IsURRollans() const { return IsUR(HeroCodes::kKestrel); }
    bool IsURAgnes() const { return IsUR(HeroCodes::kMirabel); }
    bool IsURIndigo() const { return IsUR(HeroCodes::kAshka); }
    bool IsOdalie() const { return Is(HeroCodes::kFenna); }
    bool IsUROdalie() const { return IsUR(HeroCodes::kFenna); }
    bool IsURKaron() const { return IsUR(HeroCodes::kNettie); }
    bool IsFrost() const { return Is(HeroCodes::kNeve); }
    bool IsURFrost() const { return IsUR(HeroCodes::kNeve); }
    bool IsBohemia() const { return Is(HeroCodes::kBrunna); }
    bool IsURBohemia() const { return IsUR(HeroCodes::kBrunna); }

    void Bind(Binder& layout) override;

    Ref<SpriteAnimator> m_Animator;
    /// All that is hidden while the unit is dead.
    Ref<Node> m_MainBodyArea;
    /// Where effects hang: over the body, and at the feet.
    Ref<Node> m_ExtraEffectArea;
    Ref<Node> m_ExtraEffectArea_Bottom;
    /// Points out the unit whose turn comes next.
    Ref<Node> m_Marker;
    Ref<SkillController> m_SkillController;
    Ref<SkillController> m_SoulSkillController;

    bool m_bStartTurn = false;
    /// Follow-up blows, and rounds of skills, in this turn.
    int m_nMissAttackCnt = 0;
    int m_nAttackCountCurrentTurn = 0;
    /// The labels now floating over the unit.
    int DAMAGE_LABEL_INSTANCE_COUNT = 0;

private:
    void Update() override;

    CharacterData_Base& Base() const { return m_CharacterData->BASE_DATA; }
    CharacterData_Playing& Playing() const { return m_CharacterData->PLAYING_DATA; }
    bool Is(int heroCode) const { return m_CharacterData && Base().Code == heroCode; }
    bool IsUR(int heroCode) const;
    bool IsCloseRange() const { return Base().m_CharacterRange != eCharacterRange::Long; }

    void InitAnimator();
    void InitProgressBar();
    void InitEvent();
    void InitTooltip();

    void TickDurability();
    void EngageNearest(int attackLevel);
    void ActAttack();
    bool SwingsEarly() const;
    void AttackAnimation();
    void OnFrameEvent(const std::string& text);
    void OnClipComplete(const std::string& clip);
    void RepeatAttack();
    void OnWeaponArrived(WeaponObject& weapon, const Unit& target, bool extraHit);
    void OnAttackAnimatoinComplete();
    void NoteProgress();
    Routine CheckDelayedAttack();
    Routine CompleteTurnDelayed();
    Routine RemoveHoldTurnProcess();

    void StepToTarget();
    void StepToBase();

    void ShowProcLabels(const DamageProcessor& hit);
    float TakeHit(DamageProcessor& hit, float factor, float gaugePoints, bool removeSkill);
    void AddCreaturePoints(const DamageProcessor& hit, float gaugePoints) const;
    void ApplyShields(DamageProcessor& hit, float factor, bool removeSkill);
    float CreditDamage(DamageProcessor& hit) const;
    void LosePoints(float damage);
    void ApplyKillTatics(const DamageProcessor& hit);
    void ApplyShieldReaction(const DamageProcessor& hit, eShieldType type, float fullDamage);
    /// Each living opponent, with this chance in percent.
    std::vector<Ref<CharacterAnimator>> PickFoes(int chance) const;
    bool PreventDeath();
    void ShowDeath();
    void OnDieEvent();
    void ShowFieldEffect(const char* layout);
    void CheckTaticsOfDeath();

    bool ResistsStatus(float extraResistance = 0) const;
    bool ShrugsOff(bool resistible) const;
    void WobbleStunned();
    void Freeze(bool success, bool resistible, bool stronger);
    void Thaw(bool success);
    void ShowIce();
    bool IsWideBody() const;
    void CreateShield();
    void ShowShieldPuff();
    void ExplodeBomb();
    void ShowLastingEffect(const std::string& name, Ref<SpriteAnimator>& lasting, OnLastingEffect onShown);
    void RemoveOverTurnDamage();
    void CheckScareCrow();
    void SetBaseSpriteColor();
    Routine InvisibleProcess(bool on);
    Routine ShowMissEffectDelay();
    Routine HitAnimation();
    void StopHitAnimation();
    Routine SlideBody(Vec2 goal);
    Ref<SpriteAnimator> ShowFeetEffect(const std::string& clip, Vec2 position, float scale, Action onEnd = {});

    Unit m_CharacterData;

    Ref<MiniProgressBar> m_ProgressBar_TP;
    Ref<MiniProgressBar> m_ProgressBar_HP;
    Ref<MiniProgressBar> m_ProgressBar_SP;
    Ref<Node> m_HeadObject;
    Ref<Node> m_MagicCircle;
    Ref<Node> m_FullSPEffect;
    Ref<Node> m_Shadow;
    Ref<Node> m_BarArea;
    Ref<HeadSlotNumber> m_SlotNumber;

    std::string m_AttackSoundClip;
    /// Heard when one of this unit's blows lands.
    std::string m_DamageSoundClip;
    std::string m_DieSoundClip;
    float m_fDefaultClipFPS = 0;
    std::string m_strLastLabel;
    double m_fLabelTime = 0;

    /// This turn's hit is still to land.
    bool m_bStartHit = false;
    /// The attack clip has started.
    bool m_bActAttack = false;
    bool m_bCurrentTurn = false;
    bool m_bIsThrow = false;
    /// How deeply `DecreaseHP` is nested, as two red shields throw a hit back and forth.
    int bDecreaseHPLoop = 0;
    int m_nPrevantDieCnt = 0;
    float m_fAddSP_Reserve = 0;

    bool m_bStunRotateLeft = true;
    float m_fStunRotate = 0;
    bool m_bIce_Reserve = false;
    int m_nIceType = kNormalIce;
    int m_nChaosCnt = 0;
    /// The unit's own costume, while it wears another.
    std::optional<int> m_nDefaultCostume;
    int m_nCostumeDurability = 0;
    bool m_bScarecrowMode = false;
    Shared<DamageProcessor> m_PlantBombDamage;

    Ref<ShieldEffect> m_ShieldIng;
    Ref<SpriteAnimator> m_hPlantBombIng;
    Ref<SpriteAnimator> m_hPoisonIng;
    Ref<SpriteAnimator> m_hFireIng;
    Ref<SpriteAnimator> m_hIceIng;
    Ref<SpriteAnimator> m_hLockIng;
    Ref<SpriteAnimator> m_hStunIng;
    Ref<SpriteAnimator> m_hChaosIng;
};

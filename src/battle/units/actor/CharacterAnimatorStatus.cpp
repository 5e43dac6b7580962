/*
 * Puts afflictions, shields and borrowed looks on a unit and takes them off again. A setter weighs
 * resistance and the present state, then keeps a flag in Playing() in step with a looping effect
 * whose handle is a member; Discard hides the effect and empties the handle. Ice, poison and fire
 * begin with a lead-in clip, and their checks run when it ends, by which time the unit may have
 * died or started to act. Chaos and a borrowed costume are counted down by calls that switch them
 * off, so one such call need not end them.
 */
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/teams/DurabilityInfo.h"
#include "battle/units/BattleHost.h"
#include "battle/units/Chance.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "battle/units/effects/ShieldEffect.h"
#include "data/rules/GameModeRules.h"
#include "engine/animation/SpriteAnimator.h"

namespace {

constexpr Color kChaosTint = Color::FromBytes(255, 169, 250);
constexpr Color kInvisibleTint{1, 1, 1, 0.3f};
constexpr float kStunTilt = 5;
/// A boss is drawn larger than its scale alone would make it.
constexpr float kBossBubbleScale = 1.8f;
/// Out of 10,000.
constexpr int kStrongIceHolds = 5000;
/// Chaos, a borrowed costume and the scarecrow all last two counts.
constexpr int kLastingCounts = 2;
constexpr float kBombShare = 0.3f;
constexpr int kLightningSkill = 6;
constexpr float kBossLightningPercent = 200;
constexpr float kLightningGaugePoints = 14;

/// Hides it too, since it lives on until the end of the frame.
template <typename Effect>
void Discard(Ref<Effect>& effect) {
    // An empty handle is fine, so callers can discard an effect that was never shown.
    if (!effect) return;
    effect->SetActive(false);
    effect->GetNode().Destroy();
    effect = nullptr;
}

void Place(SpriteAnimator& effect, Vec2 position, float scale) {
    effect.GetNode().SetPosition(position);
    effect.GetNode().SetScale(scale);
}

/// Runs `then` when a clip that leads into something has played, and removes it.
void AfterClip(SpriteAnimator& effect, Action then) {
    effect.SetDestroyOnComplete(true);
    effect.SetOnComplete([then = std::move(then)](const std::string&) { then(); });
}

bool Lists(const DurabilityInfo& effect, const Unit& unit) {
    return std::ranges::find(effect.m_CharacterList, unit) != effect.m_CharacterList.end();
}

}  // namespace

bool CharacterAnimator::ResistsStatus(float extraResistance) const {
    return Chance::Percent(Base().m_fAntiAbnormalCondition + extraResistance);
}

bool CharacterAnimator::ShrugsOff(bool resistible) const {
    // The roll is made for resistible effects alone; the other two tests hold for all effects that
    // ask here.
    return (resistible && ResistsStatus()) || IsURAgnes() || m_CharacterData->IsDead();
}

void CharacterAnimator::SetBaseSpriteColor() {
    const Color plain = Playing().m_bInvisible ? kInvisibleTint : Color::White;
    // Chaos sets the hue and invisibility the alpha, so a unit under both is pink at 0.3 alpha.
    m_Animator->SetColor(Playing().m_bChaos ? kChaosTint.WithAlpha(plain.a) : plain);
}

bool CharacterAnimator::IsWideBody() const {
    const Vec2 size = m_Animator->FrameBounds().Size();
    // A frame of 120 by 100 is wide, one of 105 by 100 is not. Chaos and lock effects are placed
    // lower on wide bodies.
    return size.x > size.y * 1.1f && !Base().IsBoss();
}

// ---- Stun

void CharacterAnimator::SetStun(bool on, bool resistible) {
    // A stunned unit isn't stunned twice: no second roll is made and no second effect is created,
    // which would orphan the first.
    if (on == Playing().m_bStun) return;
    if (on) {
        const bool resisted = resistible && ResistsStatus(Base().m_HeroCode->fDecreaseStun);
        // ShrugsOff gets false because the roll has been made just above, with the hero's own stun
        // resistance added; true would roll a second time.
        if (resisted || ShrugsOff(false) || Playing().m_bInvisible) return;
        m_hStunIng = ShowExtraEffectAnimation_Bottom("Stun", false);
        m_hStunIng->GetNode().SetY(m_HeadObject->Position().y);
        SetSpriteSortingOrder(m_hStunIng, 4);
        StopHitAnimation();
    } else {
        Discard(m_hStunIng);
    }
    Playing().m_bStun = on;
    // Clears the tilt that WobbleStunned leaves behind.
    m_Animator->GetNode().SetRotation(0);
}

void CharacterAnimator::StunToTargetTeam(int chance) {
    for (const Ref<CharacterAnimator>& foe : PickFoes(chance)) foe->SetStun(true, false);
}

void CharacterAnimator::WobbleStunned() {
    m_fStunRotate = Lerp(m_fStunRotate, m_bStunRotateLeft ? kStunTilt : -kStunTilt, Time::Delta() * 5);
    // Lerp slows down before the limit, so the swing turns at 4.9 rather than 5. Reading the side
    // from the sign keeps the new direction while the angle is still above 4.9 in the frames after
    // the turn.
    if (std::abs(m_fStunRotate) > kStunTilt - 0.1f) m_bStunRotateLeft = m_fStunRotate < 0;
    m_Animator->GetNode().SetRotation(m_fStunRotate);
}

// ---- Ice

void CharacterAnimator::SetIce(bool on, bool success, bool resistible, int iceType) {
    if (!on) {
        // Here success means an ordinary thaw, which strong ice may withstand; false forces the
        // ice off.
        if (Playing().m_bIce) Thaw(success);
        return;
    }
    const bool stronger = success && m_nIceType < iceType;
    if (stronger) m_nIceType = iceType;
    // The new attempt replaces a reserved one; Freeze reserves again if the unit is still busy.
    m_bIce_Reserve = false;
    AfterClip(*ShowExtraEffectAnimation("Ice_Start", false), [=, this] { Freeze(success, resistible, stronger); });
}

void CharacterAnimator::Freeze(bool success, bool resistible, bool stronger) {
    // Decided after the lead-in clip, since the unit may have died while it played.
    if (ShrugsOff(resistible)) return;
    if (success && Playing().m_Status != eCharacterStatus::Idle) {
        // Freezing in mid-attack would stop the clip whose events drive the turn. OnCompleteTurn
        // tries again once the turn is over, with a fresh roll.
        m_bIce_Reserve = true;
        return;
    }
    if (success && !Playing().m_bIce) {
        ShowIce();
        Playing().m_bIce = true;
        m_Animator->Stop();
        return;
    }
    // Reached by a failed freeze or by a hit on a unit that is already iced. Only a unit without
    // ice shows a miss; one in weaker ice gets the stronger block.
    if (!m_hIceIng) ShowMissEffect();
    ShowExtraEffectAnimation("Ice_End", true);
    if (stronger) ShowIce();
}

void CharacterAnimator::ShowIce() {
    // The old block goes first, or an upgrade would leave two on the unit with a handle to just
    // one.
    Discard(m_hIceIng);
    m_hIceIng = ShowExtraEffectAnimation_Bottom(m_nIceType == kStrongIce ? "Ice_UR" : "Ice_Ing", false);
    m_hIceIng->GetNode().SetPosition({0, -15});
    SetSpriteSortingOrder(m_hIceIng, 2);
}

void CharacterAnimator::Thaw(bool success) {
    // About half the thaws fail on strong ice: a roll of 5000 keeps it, 5001 melts it. The unit
    // then stays iced with its type unchanged.
    if (IsURIce() && success && Chance::Roll() <= kStrongIceHolds) {
        ShowShieldPuff();
    } else {
        Playing().m_bIce = false;
        Discard(m_hIceIng);
        // Freeze stopped the animator, so the idle clip has to be started again.
        Idle();
        // Left at its old value, the type would keep a later freeze of the same strength from
        // counting as stronger.
        m_nIceType = 0;
    }
    ShowExtraEffectAnimation("Ice_End", true);
}

bool CharacterAnimator::IsURIce() const {
    return Playing().m_bIce && m_nIceType > kNormalIce;
}

// ---- Chaos and the skill lock

void CharacterAnimator::SetChaos(bool on, bool remove) {
    // With the count at 0, the decrement below gives -1 and chaos ends at once.
    if (remove) m_nChaosCnt = 0;
    // A second chaos stops here too, so it doesn't renew the count.
    if (on == Playing().m_bChaos) return;
    if (on) {
        if (ShrugsOff(false) || Playing().m_bInvisible) return;
        // Not resistible, so chaos brings a stun with it even where a plain stun might be rolled
        // away.
        SetStun(true, false);
        m_nChaosCnt = kLastingCounts;
        m_hChaosIng = ShowExtraEffectAnimation_Bottom("Chaos", false);
        const bool wide = IsWideBody();
        Place(*m_hChaosIng, wide ? Vec2(-10, 31) : Vec2(0, 71), wide ? 2.5f : 1.5f);
        SetSpriteSortingOrder(m_hChaosIng, 4);
    } else {
        // From 2, the first call leaves 1 and returns; the second reaches 0 and lifts the chaos.
        if (--m_nChaosCnt > 0) return;
        Discard(m_hChaosIng);
    }
    Playing().m_bChaos = on;
    StopHitAnimation();
}

void CharacterAnimator::RemoveEffectTurn() {
    if (GetTeam()) SetChaos(false, false);
}

void CharacterAnimator::SetLock(bool on, bool success) {
    // Locking can be resisted; unlocking needs a lock to lift.
    if (on ? ShrugsOff(true) : !Playing().m_bLockSkill) return;
    if (on && success && !Playing().m_bLockSkill) {
        m_hLockIng = ShowExtraEffectAnimation_Bottom("Lock_Ing", false);
        const bool wide = IsWideBody();
        Place(*m_hLockIng, wide ? Vec2(-10, 21) : Vec2(0, 41), wide ? 1.5f : GetScale());
        SetSpriteSortingOrder(m_hLockIng, 2);
        Playing().m_bLockSkill = true;
        return;
    }
    if (on) {
        // Comes up for a failed lock and for a second one on a locked unit, whose lock stays as it
        // is.
        ShowMissEffect();
    } else {
        Playing().m_bLockSkill = false;
        Discard(m_hLockIng);
    }
    ShowExtraEffectAnimation("Lock_End", true);
}

// ---- Shields and invisibility

void CharacterAnimator::SetShield(bool on, bool success, float percent, eShieldType type) {
    CharacterData_Playing& unit = Playing();
    if (on ? unit.m_bDie : !unit.m_bShield) return;
    ShowShieldPuff();
    if (!on) {
        unit.m_bShield = false;
        unit.m_ShieldType = eShieldType::None;
        unit.m_fShieldValue = 0;
        Discard(m_ShieldIng);
        return;
    }
    if (!success) {
        StartRoutine(&CharacterAnimator::ShowMissEffectDelay);
        return;
    }

    if (!unit.m_bShield) CreateShield();
    // A simple shield never replaces the type or colour of a special one, but it can still change
    // the value below.
    if (type != eShieldType::Simple || unit.m_ShieldType == eShieldType::None) {
        unit.m_ShieldType = type;
        m_ShieldIng->SetColor(type);
    }
    const float share = percent / 100;
    // The smaller share wins, and 0 means that none is set: over a stored 0.5, 30 percent makes it
    // 0.3 and 70 percent changes nothing.
    if (share < unit.m_fShieldValue || unit.m_fShieldValue <= 0) unit.m_fShieldValue = share;
}

void CharacterAnimator::CreateShield() {
    const Vec2 position(0, GetCharacterSize().y * 0.3f);
    // The x scale takes the sign opposite to the unit's direction, which mirrors the bubble for
    // one of the two sides.
    const Vec2 scale = Vec2(-GetDirectionValue(), 1) * GetScale() * (Base().IsBoss() ? kBossBubbleScale : 1);
    m_ShieldIng = Util::CreatePrefab("Effect/CharacterEffect/ShieldEffect", *m_ExtraEffectArea, position, scale)
                      .GetComponent<ShieldEffect>();
    m_ShieldIng->SetParticleSizeToCharacter(*this);
    Playing().m_bShield = true;
}

void CharacterAnimator::ShowShieldPuff() {
    ShowFeetEffect("RemoveShield", {0, -45}, 1.5f);
}

Routine CharacterAnimator::ShowMissEffectDelay() {
    co_await Seconds(0.3f);
    // The unit may have lost its team during the wait.
    if (GetTeam()) ShowMissEffect();
}

void CharacterAnimator::SetInvisible(bool on) {
    if (!m_CharacterData) return;
    ShowShieldPuff();
    Playing().m_bInvisible = on;
    // Restarted, so that two fades don't pull the colour opposite ways. The flag is set first
    // because the fade's last step reads it.
    RestartRoutine(&CharacterAnimator::InvisibleProcess, on);
}

Routine CharacterAnimator::InvisibleProcess(bool on) {
    const Color goal = on ? kInvisibleTint : Color::White;
    m_Animator->SetColor(on ? Color::White : kInvisibleTint);
    // Lerp only nears its goal, so the fade stops within 0.05 of it: at 0.35 or less on the way to
    // 0.3. SetBaseSpriteColor then sets the exact colour and brings back the chaos tint that the
    // fade painted over.
    while (std::abs(m_Animator->Alpha() - goal.a) > 0.05f) {
        co_await NextFrame();
        m_Animator->SetColor(Lerp(m_Animator->GetColor(), goal, Time::Delta() * 2));
    }
    SetBaseSpriteColor();
}

// ---- Bombs, poison, fire and lightning

void CharacterAnimator::PlantBomb(bool on, const Shared<DamageProcessor>& hit, bool explode) {
    if (on == Playing().m_bPlantBomb || ShrugsOff(false)) return;
    Playing().m_bPlantBomb = on;
    if (!on) {
        Discard(m_hPlantBombIng);
        if (explode) ExplodeBomb();
        return;
    }
    // A copy of its own, since the bomb goes off long after the hit that planted it.
    if (hit) m_PlantBombDamage = hit->Clone();
    m_hPlantBombIng = Util::CreatePrefab("Effect/CharacterEffect/BombObject", *m_ExtraEffectArea_Bottom)
                          .GetComponent<SpriteAnimator>();
    Place(*m_hPlantBombIng, {-40 * GetDirectionValue(), 0}, 1.8f);
    SetSpriteSortingOrder(m_hPlantBombIng, 1);
}

void CharacterAnimator::ExplodeBomb() {
    // The blast goes through the carrier's own team, at 0.3 of the stored hit.
    if (GetTeam()) GetTeam()->AttackToClassArea(m_CharacterData, m_PlantBombDamage, kBombShare, eSkillType::None, true);
    SetStun(true, true);
    Place(*ShowExtraEffectAnimation_Bottom("Bomb", true), {0, 50}, 2.5f);
}

void CharacterAnimator::SetPoison(OnLastingEffect onShown) {
    ShowLastingEffect("Poison", m_hPoisonIng, std::move(onShown));
}

void CharacterAnimator::SetFire(OnLastingEffect onShown) {
    ShowLastingEffect("Fire", m_hFireIng, std::move(onShown));
}

void CharacterAnimator::ShowLastingEffect(const std::string& name, Ref<SpriteAnimator>& lasting,
                                          OnLastingEffect onShown) {
    // The handle is captured by reference and filled when the clip ends, so callers must pass a
    // member, not a local.
    AfterClip(*ShowExtraEffectAnimation(name + "_Start", false), [this, name, &lasting, onShown = std::move(onShown)] {
        if (ShrugsOff(true)) return;
        // The handle may still point at an effect that is on its way out; that one is replaced,
        // while a live one is reused. Either way onShown receives the effect now in the handle.
        if (!lasting || lasting->GetNode().IsBeingDestroyed()) {
            lasting = ShowExtraEffectAnimation(name + "_Ing", false);
            lasting->GetNode().SetPosition({0, -15});
            SetSpriteSortingOrder(lasting, 3);
        }
        Invoke(onShown, lasting);
    });
}

bool CharacterAnimator::HasDurability(eSkillType type) const {
    // Being in the team's list isn't enough: the effect must also name this unit among those it
    // covers.
    return GetTeam() && std::ranges::any_of(GetTeam()->m_DurabilityList, [&](const Shared<DurabilityInfo>& effect) {
               return effect->m_hSkillType == type && Lists(*effect, m_CharacterData);
           });
}

void CharacterAnimator::SetLightning(bool on, bool success) {
    if (!on) {
        SetStun(false, false);
        Idle();
        return;
    }

    BattleHost::Get().ShakeCamera(false);
    const bool stuns = success && !Playing().m_bInvisible;
    const Ref<SpriteAnimator> bolt = ShowExtraEffectAnimation_Bottom("Lightning", true, [this, stuns] {
        // Whether the bolt can stun is settled at the cast, but the stun waits for the clip to end
        // and is dropped if the unit is no longer idle. The damage below doesn't wait.
        if (stuns && Playing().m_Status == eCharacterStatus::Idle) SetStun(true, true);
    });
    Place(*bolt, {0, -55}, 3);

    const Ref<CharacterTeamManager> foes = GetTargetTeam();
    if (!foes) return;
    // The target team is the caster here. In a boss dungeon the opponent's bolt uses 200 percent,
    // turning a calculated 500 into 1000; otherwise the caster's skill value sets the percentage.
    const bool fromBoss = GameModeRules::IsBossDungeonType(BattleHost::Get().GetGameType()) && foes->IsOpponentTeam();
    const Shared<DamageProcessor> hit = MakeShared<DamageProcessor>();
    hit->CalcSimpleSkillDamage(foes->GetSkillAttackAverage(), m_CharacterData, false);
    hit->m_fDamage *= (fromBoss ? kBossLightningPercent : foes->GetTobbleSkillValue(kLightningSkill)) / 100;
    DecreaseHP(hit, 1, kLightningGaugePoints, true);
    ShowExtraEffectAnimation("Hit", true);
}

// ---- Borrowed looks

void CharacterAnimator::SetCostumeSkill(int costume) {
    if (costume > 0) {
        // Saved once, or a second borrowed costume would store the first as the unit's own.
        if (!m_nDefaultCostume) m_nDefaultCostume = Base().Costume;
        Base().Costume = costume;
        m_nCostumeDurability = kLastingCounts;
    } else {
        // Borrowed with a count of 2, the look survives the first call and is given back on the
        // second.
        if (!m_nDefaultCostume || --m_nCostumeDurability > 0) return;
        Base().Costume = *m_nDefaultCostume;
        m_nDefaultCostume.reset();
    }
    // A scarecrow keeps its look for now; SetScarecrow calls InitCostume when it ends and picks up
    // the costume set here.
    if (!m_bScarecrowMode) InitCostume();
}

void CharacterAnimator::SetScarecrow(bool on) {
    Playing().m_nScarecrowMode = on ? kLastingCounts : 0;
    // The count is renewed before this test, so a repeat prolongs the scarecrow without more smoke
    // or another library change.
    if (on == std::exchange(m_bScarecrowMode, on)) return;
    ShowSmoke();
    if (on) {
        m_Animator->SetLibrary("Character/Monster/TaticsAnimation");
    } else {
        InitCostume();
    }
    // An iced unit must stay still, so no clip is started on it.
    if (!Playing().m_bIce) m_Animator->PlayLooping("Idle_Side");
}

void CharacterAnimator::CheckScareCrow() {
    // Called at each completed turn of a unit with a team. For one that is no scarecrow, the count
    // drops to -1, and SetScarecrow sets it back to 0 and changes nothing else.
    if (--Playing().m_nScarecrowMode <= 0) SetScarecrow(false);
}

// ---- Cleansing

void CharacterAnimator::RemoveAllStatus(bool includeGoodEffects) {
    PlantBomb(false, {}, false);
    // False for success skips the roll that lets strong ice hold.
    SetIce(false, false, true, kNormalIce);
    SetStun(false, true);
    SetLock(false, true);
    SetChaos(false, true);
    if (includeGoodEffects) {
        RemoveShield();
        if (Playing().m_bInvisible) SetInvisible(false);
    }
    if (m_hPoisonIng) RemoveOverTurnDamage();
    Discard(m_hPoisonIng);
    Discard(m_hFireIng);
}

// The whole effect ends, for every unit that it lists.
void CharacterAnimator::RemoveOverTurnDamage() {
    for (const eSkillType type : {eSkillType::Poison, eSkillType::Fire}) {
        // HasDurability has already made sure that there is a team.
        if (HasDurability(type)) GetTeam()->RemoveDurability(type, false);
    }
}

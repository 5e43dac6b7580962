/*
 * Carries out the skills that need a clip, a wait, a summoned figure or a lasting entry on a team.
 * The dispatchers call in here; clip events and routines then bring the blow later, so m_Target
 * and m_Damage have to outlast the call. Inferno hands its flames and victims to the enemy team as
 * a DurabilityInfo, while the aimed shot and the rain of arrows send extra weapons. The volley
 * counter carries over from one rain to the next until ResetRainShot clears it.
 */
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/teams/DurabilityInfo.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "battle/units/effects/WeaponObject.h"
#include "battle/units/skills/SkillAudioClip.h"
#include "battle/units/skills/SkillController.h"
#include "data/SessionData.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Log.h"

namespace {

/// In front of all three rows, and behind their bars.
constexpr int kInfernoSortOrder = 2300;
constexpr int kSnipeFrames = 45;
constexpr float kKestrelBuildUp = 20;
constexpr float kFennaFirePercent = 40;
/// A turn's fourth volley is its last.
constexpr int kLastVolley = 3;

Node& AnchorOf(const CharacterAnimator& actor, eEffectPosition position) {
    switch (position) {
        case eEffectPosition::Character_Bottom: return *actor.m_ExtraEffectArea_Bottom;
        case eEffectPosition::Character_Center: return *actor.m_ExtraEffectArea;
        case eEffectPosition::Team: return actor.GetTeam()->GetNode();
    }
}

// A limit of 700 passes about seven times in ten.
bool RollPerMille(int upTo) {
    return Random::Game().Range(0, 1000) <= upTo;
}

}  // namespace

Ref<SpriteAnimator> SkillController::ShowSingleSkillEffect(const std::string& clip, float scale, Action onHit,
                                                           eEffectPosition position, const CharacterAnimator& anchor,
                                                           bool autoDestruct) {
    // Facing right, a team effect stands at (60, -10) from its anchor; facing left, at (-60, -10)
    // and mirrored. The other anchors need no offset.
    const Vec2 offset = position == eEffectPosition::Team ? Vec2(anchor.GetDirectionValue() * 60, -10) : Vec2();
    const Ref<SpriteAnimator> effect =
        Util::CreatePrefab("Effect/CharacterEffect/SkillEffect", AnchorOf(anchor, position), offset, {scale, scale})
            .GetComponent<SpriteAnimator>();
    effect->SetFlipX(anchor.GetDirectionValue() < 0);
    // When this is off, the effect stays after its clip and the caller has to see to its removal.
    effect->SetDestroyOnComplete(autoDestruct);
    effect->SetOnEvent(WhileAlive([effect, clip, onHit = std::move(onHit)](const std::string& text, float seconds) {
        if (text == "Hit") Invoke(onHit);
        // Jumps back to the time that the event carries, which lets a clip repeat a part of
        // itself.
        if (text == "Return") effect->PlayFrom(clip, seconds);
    }));
    // Started last, so that the handler is in place for the clip's first events.
    effect->Play(clip);
    return effect;
}

void SkillController::DropBigSword(Action onHit) {
    ShowSingleSkillEffect("BigSword", 2, std::move(onHit), eEffectPosition::Character_Center, *m_Target, true);
}

void SkillController::OnBigSwordHit(float value) {
    NormalHit(1);
    // Checked after the strike, because the blow itself may have changed who is left to fight.
    if (!m_Parent->CHAR_DATA()->IsValidate()) return;
    if (!m_Parent->IsURArthur()) {
        EnemyTeam().AttackToClassArea(m_Target->CHAR_DATA(), m_Damage, value * 0.01f, eSkillType::None, false);
        return;
    }

    // Twice the usual share, and to the whole area: a value of 30 spreads 0.6 of the hit, where
    // other units spread 0.3 to the class area.
    Splash(value * 0.02f);
    OwnTeam().SetArthurShield();
    m_Parent->SetCostumeSkill(CharacterAnimator::kRowanSkillCostume);
    // Chosen after the splash, so a foe that it has felled is not picked; with no one left there
    // is nothing to stun.
    if (const Unit strongest = EnemyTeam().GetStrongestLiveCharacter()) {
        strongest->ANIMATOR()->SetStun(true, false);
        strongest->ANIMATOR()->ResetSkillPoint();
    }
}

// Only notes the number of attacks and doubles the pace; EndMultishot has to follow, or the battle
// keeps running fast.
void SkillController::Multishot(int count) {
    Time::SetScale(SessionData::Instance().BASE_TIME_SCALE * 2);
    m_nAttackLoop = count;

    const Unit& unit = m_Parent->CHAR_DATA();
    // Relies on FireSkillList having counted this round already, so the build-up is added on round
    // one and not on the others. As only the part above 20 counts, the first 20 brings nothing
    // yet; a second makes 40, of which 20 counts.
    const bool firstRound = m_Parent->IsRollans() && m_Parent->m_nAttackCountCurrentTurn == 1;
    if (firstRound && unit->HasGradeSecondHero(PartnerGrade::kSecond)) {
        unit->BASE_DATA.m_fIncreaseDamagePlus += kKestrelBuildUp;
    }
}

void SkillController::EndMultishot() {
    m_nAttackLoop = 0;
    const float usual = SessionData::Instance().BASE_TIME_SCALE;
    // Only ever slows time down, so a pace already at or below the usual one is left alone.
    if (Time::Scale() > usual) Time::SetScale(usual);
}

void SkillController::SetInfernoSkill(const SkillData& skill) {
    CharacterTeamManager& foes = EnemyTeam();
    // Puts out an earlier fire first, so that two do not burn on the same team.
    foes.RemoveDurability(eSkillType::Inferno, false);
    Node& flames = ShowSingleSkillEffect("Inferno", 1.3f, {}, eEffectPosition::Team, *m_Target, false)->GetNode();
    flames.SetPosition(flames.Position() + Vec2(foes.GetDirectionValue() * 35, foes.GetDrop()));
    flames.SetSortOrder(kInfernoSortOrder);
    Splash(kLightSplash);

    const Shared<DurabilityInfo> inferno = MakeShared<DurabilityInfo>();
    inferno->m_hSkillType = eSkillType::Inferno;
    inferno->m_nTurnCnt = kLastingTicks;
    inferno->m_Damage = m_Damage;
    // A value of 35 makes a ratio of 0.35 of the hit, apart from the splash dealt above.
    inferno->m_fDamageRatio = skill.m_fSkillValue * 0.01f;
    inferno->m_EffectList = {flames};
    // Leaves out units without a figure as well as those whom IsURAgnes exempts.
    std::ranges::copy_if(foes.GetCharacterListAll(), std::back_inserter(inferno->m_CharacterList),
                         [](const Unit& unit) { return unit->ANIMATOR() && !unit->ANIMATOR()->IsURAgnes(); });
    std::ranges::copy(foes.GetSecondCharacterListAll(), std::back_inserter(inferno->m_CharacterList));
    foes.AddDurability(inferno);
}

void SkillController::StunHammer(float value) {
    EnemyTeam().AttackToClassArea(m_Target->CHAR_DATA(), m_Damage, value * 0.01f, eSkillType::Stun, false);
    if (m_Parent->IsBohemia() && m_Parent->CHAR_DATA()->HasGradeSecondHero(PartnerGrade::kFirst)) {
        EnemyTeam().SetRemoveAllShield();
    }
}

void SkillController::SnipeLast(float value) {
    // The team picks the victim and may return none, in which case no effect is shown.
    const Unit victim = EnemyTeam().LastSnipe(m_Damage, value * 0.01f, eSkillType::Stun);
    if (victim) ShowSingleSkillEffect("LastSnipe", 2, {}, eEffectPosition::Character_Center, *victim->ANIMATOR(), true);
}

void SkillController::Restoration() {
    for (const auto& ally : OwnTeam().GetLiveActors()) {
        ally->RemoveAllStatus(false);
        if (m_Parent->IsURAgnes()) ally->SetScarecrow(false);
    }
    OwnTeam().RemoveDurability(eSkillType::None, false);
}

Unit SkillController::DeathSummon(float value) {
    SkillAudioClip::Play(SkillAudioClip::m_DeathSummon);
    return OwnTeam().CreateDeath(m_Parent->CHAR_DATA(), value);
}

void SkillController::GiveBlood(float value) {
    // A wound of its own, so the hit in hand stays as it was. It holds the full maximum, which
    // turns the ratio into a share of it: with 5000 points, a value of 20 costs 1000, or 50 for an
    // IsURKaron unit, and heals the first ally by 60 percent.
    const Shared<DamageProcessor> wound = MakeShared<DamageProcessor>();
    wound->m_fDamage = static_cast<float>(m_Parent->CHAR_DATA()->BASE_DATA.MaxHP());
    m_Parent->DecreaseHP(wound, m_Parent->IsURKaron() ? 0.01f : value / 100, CharacterAnimator::kHitGaugePoints, true);
    Util::CreatePrefab("Effect/Particle/BloodEffect", *m_Parent->m_ExtraEffectArea);
    if (const Unit first = OwnTeam().GetFirstCharacter()) first->ANIMATOR()->Hilling_Percent(value * 3);
}

// ---- The aimed shot

void SkillController::StartSnipe(float percent) {
    if (!m_Damage->m_hWeaponObject) return;
    // The aimed shot is still to come, so the weapon already in flight must not count as the last
    // hit.
    m_Damage->m_hWeaponObject->m_bLastHit = false;
    StartRoutine(&SkillController::SnipeShotProcess, percent);
}

Routine SkillController::SnipeShotProcess(float percent) {
    // Held by the routine itself, since m_Target may point to another figure by the time the wait
    // is over.
    const Unit target = m_Target->CHAR_DATA();
    const Ref<Node> sight =
        Util::CreatePrefab("Effect/CharacterEffect/SnipeEffect", *m_Target->m_ExtraEffectArea, {0, 10}, {2.5f, 2.5f});
    co_await Seconds(0.8f);

    // Runs when the shot calls it and again at the end, so it checks that the sight is still
    // there.
    const Action removeSight = [sight] {
        if (sight) sight->Destroy();
    };
    if (const Ref<WeaponObject> shot = m_Parent->CreateWeapon(target, removeSight, false, false)) {
        shot->m_fDamageRatio = percent * 0.01f;
        shot->m_bSkillPoint = false;
    }
    // Turns the sight by 3 a frame, up to 135 in all, and stops early once it is gone.
    for (int frame = 0; frame < kSnipeFrames && sight; ++frame) {
        sight->SetRotation(sight->Rotation() - 3);
        co_await EndOfFrame();
    }
    if (sight) Log::Info("DESTROY TARGET 2");
    removeSight();
}

// ---- The rain of arrows

void SkillController::StartRainShot(int count) {
    StartRoutine(&SkillController::RainShotProcess, count);
    if (!m_Parent->IsUROdalie()) return;
    SkillAudioClip::Play(SkillAudioClip::m_Restoration);
    m_Parent->SetInvisible(true);
    // Reads the counter that the routine raises before its first wait, so the routine has to be
    // started first; the opening volley takes it from 0 to 1.
    if (m_bRainShotCnt == 1) EnemyTeam().SetFire(kFennaFirePercent, m_Damage);
}

// The counter holds the volleys already made, so the first needs no roll. For an IsUROdalie unit
// the fourth needs two, about 0.88 times 0.3, or roughly one chance in four. A fifth is refused
// whatever the rolls.
bool SkillController::AllowsAnotherVolley() const {
    if (m_bRainShotCnt == 0) return true;
    const bool master = m_Parent->IsUROdalie();
    if (!RollPerMille(master ? 882 : 700)) return false;
    if (m_bRainShotCnt >= kLastVolley && master && !RollPerMille(300)) return false;
    return m_bRainShotCnt <= kLastVolley;
}

Routine SkillController::RainShotProcess(int count) {
    if (!AllowsAnotherVolley()) co_return;
    // Each further volley has one arrow fewer: a count of 12 gives 12, 11, 10 and 9.
    count -= m_bRainShotCnt++;
    const CharacterList targets = EnemyTeam().GetCharacterList();
    // Must come before the loop, where the index is taken modulo the number of targets.
    if (targets.empty()) co_return;

    for (int index = 0; index < count; ++index) {
        // Goes round the targets in turn: with three of them, 12 arrows make four each.
        ShootRainArrow(targets[index % targets.size()], index, index == count - 1);
        co_await Seconds(0.2f);
    }
}

void SkillController::ShootRainArrow(const Unit& target, int index, bool last) {
    // Hands the role of last hit over from the first weapon to the final arrow of the volley.
    if (m_Damage->m_hWeaponObject) m_Damage->m_hWeaponObject->m_bLastHit = false;
    m_Damage->m_bRainShot = true;
    const Ref<WeaponObject> arrow = m_Parent->CreateWeapon(target, {}, false, true);
    if (!arrow) return;

    arrow->m_bFast = true;
    arrow->m_fDamageRatio = m_Parent->IsUROdalie() ? 0.3f : 0.2f;
    arrow->m_bSkillPoint = false;
    arrow->m_bLastHit = last;
    arrow->m_nRainShotIdx = index;
    arrow->DropFrom({m_Parent->GetDirectionValue() * 300, 450});
    // Called once the arrow has its new starting point, so the distance is taken from there.
    arrow->CalcDistance(0.6f);
}

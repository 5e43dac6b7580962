/*
 * Runs a lasting effect tick by tick: each call of Act heals or hurts the listed units still on
 * the field and uses up one turn. Damage goes through a fresh copy of the stored hit for each
 * unit, and a UR Indigo as caster makes it stronger. Pictures handed over by HandPictureTo gather
 * in m_EffectList until Destroy removes them.
 */
#include "battle/flow/teams/DurabilityInfo.h"

#include <utility>

#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "engine/animation/SpriteAnimator.h"

namespace {

constexpr float kInfernoGaugeDrain = 5;

/// False too for a unit that its partner has replaced.
bool IsOnField(const Unit& unit) {
    return unit->PLAYING_DATA.m_Team->IsLiveCharacter(unit->BASE_DATA.Code);
}

}  // namespace

void DurabilityInfo::Act() {
    // The skipped tick does not lower m_nTurnCnt, so the effect keeps its full number of turns.
    if (std::exchange(m_bFirstIgnore, false)) return;

    for (const Unit& unit : m_CharacterList) {
        if (unit->IsDead() || !IsOnField(unit)) continue;
        if (m_hSkillType == eSkillType::DotHilling) {
            unit->ANIMATOR()->Hilling_Percent(m_fDamageRatio * 100);
        } else {
            Hurt(unit);
        }
    }
    // A second pass, after all the damage has been dealt.
    if (m_hSkillType == eSkillType::Inferno && IsCastByURIndigo()) {
        for (const Unit& unit : m_CharacterList) {
            if (IsOnField(unit)) unit->ANIMATOR()->DecreaseSP(kInfernoGaugeDrain);
        }
    }
    --m_nTurnCnt;
}

void DurabilityInfo::Hurt(const Unit& unit) const {
    const Unit weakest = unit->PLAYING_DATA.m_Team->GetWeakestLiveCharacter();
    // Monsters all have the same serial, so each of them counts as the weakest.
    const bool doubled = IsCastByURIndigo() && weakest && weakest->BASE_DATA.SID == unit->BASE_DATA.SID;
    unit->ANIMATOR()->DecreaseHP(m_Damage->CloneAgainst(unit), m_fDamageRatio * (doubled ? 2.0f : 1.0f),
                                 CharacterAnimator::kHitGaugePoints, true);
}

bool DurabilityInfo::IsCastByURIndigo() const {
    const Unit caster = m_Damage ? m_Damage->m_hAttackerData : nullptr;
    return caster && caster->ANIMATOR() && caster->ANIMATOR()->IsURIndigo();
}

void DurabilityInfo::Destroy() {
    for (const Ref<Node>& effect : m_EffectList) {
        if (effect) effect->Destroy();
    }
    m_EffectList.clear();
}

CharacterAnimator::OnLastingEffect DurabilityInfo::HandPictureTo(const Shared<DurabilityInfo>& effect) {
    // The weak pointer keeps a waiting picture from prolonging the effect's life. If the effect is
    // gone by then, nobody would remove the picture, so it is destroyed at once.
    return [owner = std::weak_ptr(effect.Owner())](const Ref<SpriteAnimator>& picture) {
        if (!picture) return;
        if (const auto running = owner.lock()) {
            running->m_EffectList.emplace_back(picture->GetNode());
        } else {
            picture->GetNode().Destroy();
        }
    };
}

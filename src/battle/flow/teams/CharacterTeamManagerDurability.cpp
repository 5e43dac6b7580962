// Effects and team shields that last several turns.

#include <algorithm>
#include <ranges>

#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/teams/DurabilityInfo.h"
#include "battle/units/Chance.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "data/rules/GameModeRules.h"

namespace {

constexpr int kHealingTicks = 3;
constexpr int kPoisonTicks = 3;
constexpr int kFireTicks = 2;
/// The highest roll at which a unit catches fire.
constexpr int kCatchFireRoll = 7000;
/// Scales what a tick of poison or fire adds to the attacker's creature gauge.
constexpr float kAilmentGaugeRatio = 0.72f;
constexpr int kGlobalShieldTicks = 5;
constexpr int kArthurShieldSteps = 2;

/// Rolls the hit again, still against its own target. A roll that lands becomes the effect's damage.
bool LandAilment(DurabilityInfo& effect, const DamageProcessor& hit, CharacterAnimator& actor) {
    // A clone, so the new roll leaves the caller's hit as it was for the next unit.
    const auto copy = hit.Clone();
    copy->ReCalc();
    copy->m_fDragonPointRatio = kAilmentGaugeRatio;
    if (copy->m_bMiss) {
        actor.ShowMissEffect();
        return false;
    }
    effect.m_Damage = copy;
    return true;
}

void RemovePicture(Ref<Node>& picture) {
    if (picture) picture->Destroy();
    // The null matters: the shield setters place a new picture only when none is held.
    picture = nullptr;
}

bool IsURArthur(const Unit& unit) {
    return unit->ANIMATOR() && unit->ANIMATOR()->IsURArthur();
}

}  // namespace

void CharacterTeamManager::AddDurability(const Shared<DurabilityInfo>& effect) {
    m_DurabilityList.push_back(effect);
}

void CharacterTeamManager::RemoveDurability(eSkillType type, bool includeGoodBuff) {
    std::erase_if(m_DurabilityList, [&](const Shared<DurabilityInfo>& effect) {
        const bool good = effect->m_hSkillType == eSkillType::DotHilling;
        // A named type ignores includeGoodBuff, which lets ReplaceDurability pass false even for
        // healing. With None and false, poison and fire go and DotHilling stays.
        const bool removed = type == eSkillType::None ? includeGoodBuff || !good : effect->m_hSkillType == type;
        if (removed) effect->Destroy();
        return removed;
    });
}

void CharacterTeamManager::CheckDurability() {
    // The shield ticks first, so one on its last tick is gone before the effects below act.
    CheckGlobalShield();

    // Works on a copy, newest first, because an effect that acts may change m_DurabilityList; the
    // copy also keeps each effect alive until the walk is over.
    const auto effects = m_DurabilityList;
    for (const auto& effect : std::views::reverse(effects)) {
        // A death in one tick may have ended another effect.
        if (std::ranges::find(m_DurabilityList, effect) == m_DurabilityList.end()) continue;
        Shielded([&] { effect->Act(); });
        // Nothing in this loop lowers m_nTurnCnt; the count has to come down in Act, or the effect
        // would not end.
        if (effect->m_nTurnCnt > 0) continue;
        effect->Destroy();
        std::erase(m_DurabilityList, effect);
    }
}

Shared<DurabilityInfo> CharacterTeamManager::ReplaceDurability(eSkillType type, int ticks, float ratio) {
    // Casting a kind again replaces the running one instead of stacking. The new effect starts
    // without units, which the caller has to fill in.
    RemoveDurability(type, false);
    const auto effect = MakeShared<DurabilityInfo>();
    effect->m_hSkillType = type;
    effect->m_nTurnCnt = ticks;
    effect->m_fDamageRatio = ratio;
    AddDurability(effect);
    return effect;
}

void CharacterTeamManager::SetHilling_Dot(float ratio, int /*count*/) {
    const auto effect = ReplaceDurability(eSkillType::DotHilling, kHealingTicks, ratio);
    effect->m_bFirstIgnore = true;
    // Fixed at the cast: units that come in later are not put in this list.
    effect->m_CharacterList = GetCharacterList();
}

void CharacterTeamManager::SetPoison(float percent, const Shared<DamageProcessor>& hit) {
    if (!hit) return;
    PlaceEffect("Effect/Particle/ShowPoisonEffect", Midst());
    const auto effect = ReplaceDurability(eSkillType::Poison, kPoisonTicks, percent / 100);
    for (const auto& actor : GetLiveActors()) {
        // UR Agnes is passed over before the roll, so no miss is shown there either.
        if (actor->IsURAgnes() || !LandAilment(*effect, *hit, *actor)) continue;
        actor->SetPoison(DurabilityInfo::HandPictureTo(effect));
        effect->m_CharacterList.push_back(actor->CHAR_DATA());
    }
}

void CharacterTeamManager::SetFire(float percent, const Shared<DamageProcessor>& hit) {
    if (!hit) return;
    PlaceEffect("Effect/Particle/ShowFireEffect", Midst());
    const auto effect = ReplaceDurability(eSkillType::Fire, kFireTicks, percent / 100);
    for (const auto& actor : GetLiveActors()) {
        // Fire asks for two rolls: first the hit must land, then a roll of at most 7000 sets the
        // unit alight. Only a failed hit shows a miss.
        if (!LandAilment(*effect, *hit, *actor) || Chance::Roll() > kCatchFireRoll) continue;
        actor->SetFire(DurabilityInfo::HandPictureTo(effect));
        effect->m_CharacterList.push_back(actor->CHAR_DATA());
    }
}

void CharacterTeamManager::SetGlobalShield() {
    // A second cast restarts the count and keeps the picture already there.
    if (!m_GlobalShieldEffect) m_GlobalShieldEffect = PlaceShield("Effect/GlobalShield");
    m_nGlobalShieldCnt = kGlobalShieldTicks;
}

void CharacterTeamManager::CheckGlobalShield() {
    // Set to 5, the shield falls at the fifth check. Once at 0 the count is left alone, so it does
    // not go negative.
    if (IsGlobalShield() && --m_nGlobalShieldCnt == 0) RemovePicture(m_GlobalShieldEffect);
}

void CharacterTeamManager::SetArthurShield() {
    if (!m_ArthurShieldEffect) m_ArthurShieldEffect = PlaceShield("Effect/ArthurShield");
    m_nArthurShieldCnt = kArthurShieldSteps;
}

void CharacterTeamManager::CheckArthurShield() {
    if (IsArthurShield() && --m_nArthurShieldCnt == 0) ClearArthurShield();
}

void CharacterTeamManager::ClearArthurShield() {
    m_nArthurShieldCnt = 0;
    RemovePicture(m_ArthurShieldEffect);
    for (const Unit& unit : m_hCharacterList) {
        if (IsURArthur(unit)) unit->ANIMATOR()->SetCostumeSkill(0);
    }
}

void CharacterTeamManager::OnLateTurn() {
    const CharacterList units = GetCharactersAndPartners();
    // Partners count too, if they have an actor. Without a bearer the count stands still.
    const auto bearer = std::ranges::find_if(units, IsURArthur);
    if (bearer == units.end()) return;
    CheckArthurShield();
    (*bearer)->ANIMATOR()->SetCostumeSkill(0);
}

void CharacterTeamManager::SetRemoveAllShield() {
    for (const Unit& unit : m_hCharacterList) {
        if (unit->ANIMATOR()) unit->ANIMATOR()->RemoveShield();
    }
    // Set to zero at once rather than through CheckGlobalShield, which takes off only one tick.
    m_nGlobalShieldCnt = 0;
    RemovePicture(m_GlobalShieldEffect);
    ClearArthurShield();
}

Ref<Node> CharacterTeamManager::PlaceShield(std::string_view layout) {
    // A boss is taller than three rows of heroes.
    const bool boss = IsOpponent() && GameModeRules::IsBossDungeonType(m_hDungeonType);
    // With no drop, the left team's shield stands at (-82, 5) and a boss's on the right at (82,
    // 32).
    return PlaceEffect(layout, {82 * GetDirectionValue(), GetDrop() + (boss ? 32.0f : 5.0f)});
}

// Changes to who stands on the field: partners, revivals and the summoned Death.

#include <algorithm>
#include <ranges>

#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace {

bool IsLeader(const Unit& unit) {
    return unit->BASE_DATA.m_CharacterType == eCharacterType::Leader;
}

bool IsDeath(const Unit& unit) {
    return unit->BASE_DATA.Code == CharacterData::HERO_CODE_DEATH;
}

int64_t SerialOf(const Unit& unit) {
    return unit->BASE_DATA.SID;
}

/// A fallen leader does come back for its fallen partner, so that the slot ends with the hero who was in the deck.
bool CanStepIn(const Unit& unit) {
    const bool fallen = unit->IsDead() || unit->PLAYING_DATA.m_fHP <= 0;
    return unit->ANIMATOR() && !(fallen && unit->BASE_DATA.IsSecondHero());
}

/// It borrows its summoner's stats and serial, and takes its own code only once it has them.
Unit MakeDeathUnit(const CharacterData_Base& summoner, float hpRatio) {
    const Unit unit = MakeShared<CharacterData>();
    CharacterData_Base& base = unit->BASE_DATA;
    base.Code = summoner.Code;
    base.Grade = summoner.Grade;
    base.Level = summoner.Level;
    base.SID = summoner.SID;
    base.Costume = summoner.Costume;
    base.m_bAlly = summoner.m_bAlly;
    base.m_CharacterType = eCharacterType::Death;
    base.m_CharacterPositionType = summoner.m_CharacterPositionType;
    base.m_CharacterAttackTargetType = summoner.m_CharacterAttackTargetType;
    // Class, range and weapon effect are fixed, whoever summons; position and target type above
    // come from the summoner.
    base.m_CharacterClass = eCharacterClass::Magician;
    base.m_CharacterRange = eCharacterRange::Long;
    base.m_CharacterEffectType = eWeaponEffectType::ArcaneBow;
    base.m_CharacterWeaponLevel = 1;

    // Must precede the sound names, which are written into the hero code that this call sets up.
    unit->InitByCopyData(summoner.m_HeroCode, hpRatio);
    base.m_HeroCode->hr_sound_attack = "ARCHER_BASE";
    base.m_HeroCode->hr_sound_die = "MAN_DEVIL";
    base.m_HeroCode->hr_sound_hit = "MAGIC_HEAVY";
    base.Code = CharacterData::HERO_CODE_DEATH;
    return unit;
}

}  // namespace

// By value: the unit may be one of the list entries that the swap trades.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void CharacterTeamManager::SwapSecondCharacter(Unit unit) {
    // A null unit or one without a paired hero has nobody to trade with.
    if (!unit || unit->BASE_DATA.m_nSecondSID <= 0) return;

    for (size_t i = 0; i < m_hSecondCharacterList.size(); ++i) {
        const Unit partner = m_hSecondCharacterList[i];
        if (IsBarred(partner) || IsBarred(unit)) {
            if (!partner->IsDead() && partner->ANIMATOR()) partner->ANIMATOR()->SetDie(false);
            return;
        }
        // The pair is matched by serial: the unit's second serial has to be the waiting one's own.
        if (SerialOf(partner) != unit->BASE_DATA.m_nSecondSID || !CanStepIn(partner)) continue;

        const auto slot = std::ranges::find(m_hCharacterList, unit);
        // A unit that is not on the field has no slot to give up, so nothing is traded.
        if (slot != m_hCharacterList.end()) TradePlaces(slot - m_hCharacterList.begin(), i);
    }
}

// Exchanges the list entries first, then what belongs to the place on the field: position, base
// position and sort order. Both units must have an actor, as neither is tested here.
void CharacterTeamManager::TradePlaces(size_t slot, size_t partnerSlot) {
    // Both are copies on purpose. References into the lists would name the opposite units once the
    // entries are swapped.
    const Unit leaving = m_hCharacterList[slot];
    const Unit coming = m_hSecondCharacterList[partnerSlot];
    std::swap(m_hCharacterList[slot], m_hSecondCharacterList[partnerSlot]);

    CharacterAnimator& leaver = *leaving->ANIMATOR();
    CharacterAnimator& comer = *coming->ANIMATOR();
    // Taken before the leaver is sent away, or the newcomer would land off the field as well.
    comer.GetNode().SetPosition(leaver.GetNode().Position());
    leaver.GetNode().SetPosition(OffField());
    // Only a leader hands its base positions on. When a partner leaves, the returning unit goes
    // back to the base position it already holds.
    if (IsLeader(leaving)) {
        coming->PLAYING_DATA.m_BasePosition = leaving->PLAYING_DATA.m_BasePosition;
        coming->PLAYING_DATA.m_BasePosition_Backup = leaving->PLAYING_DATA.m_BasePosition_Backup;
    }
    const int sortOrder = leaver.m_Animator->SortOrder();
    leaver.m_Animator->SetSortOrder(comer.m_Animator->SortOrder());
    comer.m_Animator->SetSortOrder(sortOrder);

    leaver.Idle();
    comer.ShowSwapEffect();
    comer.GoBasePosition();
    // A partner arrives with a white shield of value 0; a returning leader gets none.
    if (!IsLeader(coming)) comer.SetShield(true, true, 0, eShieldType::White);
}

// Acts on the target team, not on this one, and only while someone there is still alive. Besides
// reviving a unit, it may have to bring a leader back from the waiting list.
void CharacterTeamManager::RivialCharacter(int hpPercent) {
    const Ref<CharacterTeamManager> team = m_TargetTeam;
    if (!team || team->GetLiveCount() < 1) return;
    const CharacterList candidates = team->GetRevivalCandidates();
    if (candidates.empty()) return;

    // The empty list was turned away above, so there is an entry to draw.
    const Unit& revived = candidates[Random::Game().Range(0, Count(candidates))];
    revived->ANIMATOR()->Rivival(hpPercent);

    const int64_t partnerSid = revived->BASE_DATA.m_nSecondSID;
    // A revived leader may be waiting while its partner holds the slot. Say leader 10 is paired
    // with 20: the search finds 20 on the field, and the swap then looks for the waiting unit
    // whose serial is 20's second serial. If 20 is not on the field, the leader needs no swap.
    if (!IsLeader(revived) || partnerSid < 1) return;
    const auto slot = std::ranges::find(team->m_hCharacterList, partnerSid, SerialOf);
    if (slot == team->m_hCharacterList.end()) return;

    const Unit standIn = *slot;  // NOLINT(performance-unnecessary-copy-initialization): the swap moves its entry
    team->SwapSecondCharacter(standIn);
    // It may be sent off in the middle of its turn, for whose end the command box is waiting.
    standIn->ANIMATOR()->OnCompleteTurn();
}

// Takes the fallen from the field except the summoned Death and barred units, and from the waiting
// list only leaders. A fallen partner that waits is not offered.
CharacterList CharacterTeamManager::GetRevivalCandidates() const {
    CharacterList candidates;
    for (const Unit& unit : m_hCharacterList) {
        if (unit->IsDead() && !IsDeath(unit) && !IsBarred(unit)) candidates.push_back(unit);
    }
    for (const Unit& unit : m_hSecondCharacterList) {
        if (unit->IsDead() && IsLeader(unit)) candidates.push_back(unit);
    }
    return candidates;
}

Unit CharacterTeamManager::CreateDeath(const Unit& summoner, float skillValue) {
    // Built before the lists change: the summoner may be a reference to a list entry, and clearing
    // an old Death moves the entries behind it. A skill value of 30 gives an HP ratio of 0.3.
    const Unit death = MakeDeathUnit(summoner->BASE_DATA, skillValue * 0.01f);
    // Clearing both teams before adding leaves one Death on the whole field, whichever side
    // summoned the last.
    ClearDeathCharactersAllTeam();
    death->BASE_DATA.InitTatics(IsOpponent());
    AddSlot(death);

    // It floats in front of the team's first rank.
    const Vec2 place{-45 * GetDirectionValue(), -25};
    // Set by hand, because this unit joins after SetCharactersPosition has given out the places.
    death->PLAYING_DATA.m_BasePosition = place;
    const Ref<CharacterAnimator> actor = PlaceActor(death, place);
    actor->SetSpriteSortingOrder();
    StartRoutine(&CharacterTeamManager::ShowSummonCharacterProcess, actor->m_Animator);
    actor->ShowSummonEffect({});
    return death;
}

void CharacterTeamManager::ClearDeathCharactersAllTeam() {
    if (m_TargetTeam) ClearDeathCharacters(m_TargetTeam->m_hCharacterList);
    ClearDeathCharacters(m_hCharacterList);
}

void CharacterTeamManager::ClearDeathCharacters(CharacterList& units) {
    const auto found = std::ranges::find_if(units, IsDeath);
    if (found == units.end()) return;

    // A copy, as erasing by a reference into the list would compare against moved entries.
    const Unit death = *found;  // NOLINT(performance-unnecessary-copy-initialization)
    // A living Death is put down first, while it is still in the list; a dead one is just removed.
    if (!death->IsDead()) death->ANIMATOR()->SetDie(false);
    std::erase(units, death);
}

bool CharacterTeamManager::IsExistDeathCharacterAllTeam() const {
    return IsExistDeathCharacter(GetBothTeamsCharacters());
}

bool CharacterTeamManager::IsExistDeathCharacter(const CharacterList& units) {
    // A Death that has fallen but is still listed does not count.
    return std::ranges::any_of(units, [](const Unit& unit) { return IsDeath(unit) && !unit->IsDead(); });
}

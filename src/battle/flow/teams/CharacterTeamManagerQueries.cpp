// What the rest of the battle asks a team about its units.

#include <algorithm>
#include <iterator>

#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "data/SessionData.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace {

// Compared strictly, so a unit at exactly 80 percent does not count as wounded.
constexpr float kWoundedBelow = 0.8f;

// Gives null when nothing matches, so callers have to test the result before using it.
template <typename Test>
Unit FirstOf(const CharacterList& units, Test test) {
    const auto found = std::ranges::find_if(units, test);
    return found != units.end() ? *found : nullptr;
}

// Keeps the order of the list. The result is a new list of the same units, so a change made
// through it reaches the battle, which SetPoisonRain relies on.
template <typename Test>
CharacterList AllOf(const CharacterList& units, Test test) {
    CharacterList found;
    std::ranges::copy_if(units, std::back_inserter(found), test);
    return found;
}

template <typename Test>
int CountOf(const CharacterList& units, Test test) {
    return static_cast<int>(std::ranges::count_if(units, test));
}

// The first list is taken by value and extended, so the team's own list stays as it was.
CharacterList Joined(CharacterList first, const CharacterList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Only the units that have their actor already count.
float SumOf(const CharacterList& units, float (HeroCode::*stat)() const) {
    float sum = 0;
    for (const Unit& unit : units) {
        // The star before the unit applies first: it reaches the hero code, on which the chosen
        // getter is then called.
        if (unit->ANIMATOR()) sum += (*unit->BASE_DATA.m_HeroCode.*stat)();
    }
    return sum;
}

bool IsAlive(const Unit& unit) {
    return !unit->IsDead();
}

// The summoned Death carries its summoner's serial, so only the code tells it apart. Excluding it
// keeps it out of the hero and death counts.
bool IsHero(const Unit& unit) {
    return unit->BASE_DATA.Code != CharacterData::HERO_CODE_DEATH;
}

bool IsFallenHero(const Unit& unit) {
    return unit->IsDead() && IsHero(unit);
}

}  // namespace

std::string CharacterTeamManager::GetStatusCode() const {
    return m_nBestLeaderCode < 1 ? "Tobble" : ToText(m_nBestLeaderCode);
}

float CharacterTeamManager::GetDrop() const {
    // The height by which the target team's node stands above this one, with a floor of 0: 40
    // against -20 gives 60, the reverse gives 0.
    return m_TargetTeam ? std::max(m_TargetTeam->GetNode().Position().y - GetNode().Position().y, 0.0f) : 0;
}

float CharacterTeamManager::GetTobbleSkillValue(int skillCode) const {
    const auto skill = SessionData::Instance().GetTobbleSkillCode(skillCode);
    // A missing skill counts as 0, which SetItem_Ice answers with its default chance and
    // SetItem_Shield passes on as the chance of a real shield.
    if (!skill) return 0;
    return static_cast<float>(IsOpponent() ? skill->m_nEnemyValue : skill->m_nAllyValue);
}

CharacterList CharacterTeamManager::GetCharacterList() const {
    // The member list keeps the fallen in their slots. This one leaves them out, so an index into
    // it is not a slot number.
    return AllOf(m_hCharacterList, IsAlive);
}

CharacterList CharacterTeamManager::GetCharactersAndPartners() const {
    return Joined(m_hCharacterList, m_hSecondCharacterList);
}

CharacterList CharacterTeamManager::GetBothTeamsCharacters() const {
    // Own units come first. Without a target team the result is just this team.
    return m_TargetTeam ? Joined(m_hCharacterList, m_TargetTeam->m_hCharacterList) : m_hCharacterList;
}

std::vector<Ref<CharacterAnimator>> CharacterTeamManager::GetLiveActors() const {
    std::vector<Ref<CharacterAnimator>> actors;
    for (const Unit& unit : m_hCharacterList) {
        // Both conditions are checked here, so callers can use each actor without a null test. It
        // is a snapshot: an actor may still fall while the caller walks through the list.
        if (IsAlive(unit) && unit->ANIMATOR()) actors.push_back(unit->ANIMATOR());
    }
    return actors;
}

// Draws among the living without repeats, as each drawn unit leaves the candidates. Asking for
// more than there are returns them all.
CharacterList CharacterTeamManager::GetRandomCharacterList(int count) const {
    CharacterList candidates = GetCharacterList();
    CharacterList drawn;
    while (Count(drawn) < count && !candidates.empty()) {
        // The unit at the very back is safe while anyone stands before it.
        const auto pick = candidates.begin() + Random::Game().Range(0, Count(candidates) - 1);
        // Stored before the erase, after which the iterator no longer points at the drawn unit.
        drawn.push_back(*pick);
        candidates.erase(pick);
    }
    return drawn;
}

CharacterList CharacterTeamManager::GetClassArea(eCharacterClass characterClass, bool excludeDead) const {
    return AllOf(m_hCharacterList, [&](const Unit& unit) {
        // With excludeDead false, the fallen of the class are returned as well.
        return unit->BASE_DATA.m_CharacterClass == characterClass && !(excludeDead && unit->IsDead());
    });
}

Unit CharacterTeamManager::GetFirstCharacter() const {
    return FirstOf(m_hCharacterList, IsAlive);
}

Unit CharacterTeamManager::GetCharacterByCode(int code) const {
    // The fallen are found too; IsLiveCharacter is the variant that wants a living one.
    return FirstOf(m_hCharacterList, [&](const Unit& unit) { return unit->BASE_DATA.Code == code; });
}

Unit CharacterTeamManager::GetCharacterDataByIndex(int index) const {
    return HasIndex(m_hCharacterList, index) ? m_hCharacterList[index] : nullptr;
}

Unit CharacterTeamManager::GetLastCharacterData() const {
    // An empty team asks for index -1 and leaves it to the index check to answer with null.
    return GetCharacterDataByIndex(GetCharacterCount() - 1);
}

Unit CharacterTeamManager::GetStrongestCharacter() const {
    return FindDeckHero(m_nStrongestHeroSID);
}

Unit CharacterTeamManager::GetWeakestDefenseCharacter() const {
    return FindDeckHero(m_nWeakestDefenseHeroSID);
}

Unit CharacterTeamManager::FindDeckHero(int64_t heroSid) const {
    const Unit hero = FirstOf(m_hCharacterList, [&](const Unit& unit) { return unit->BASE_DATA.SID == heroSid; });
    // The condition groups as hero found or no partners. If the serial is not on the field, the
    // first partner in the second list is returned without comparing its serial; with no partners
    // either, the result is null.
    return hero || m_hSecondCharacterList.empty() ? hero : m_hSecondCharacterList.front();
}

Unit CharacterTeamManager::GetStrongestLiveCharacter() const {
    Unit strongest;
    for (const Unit& unit : GetCharacterList()) {
        // The first comparison is against 0, so a unit without CP is not chosen, and the result
        // can be null while units live. On a tie the earlier one stays.
        if (unit->BASE_DATA.CP > (strongest ? strongest->BASE_DATA.CP : 0)) strongest = unit;
    }
    return strongest;
}

Unit CharacterTeamManager::GetWeakestLiveCharacter() const {
    Unit weakest;
    for (const Unit& unit : GetCharacterList()) {
        // A summoned unit has no defence power, and so gives way to any other.
        const float lowest = weakest ? weakest->BASE_DATA.DP : 0;
        if (lowest == 0 || unit->BASE_DATA.DP < lowest) weakest = unit;
    }
    return weakest;
}

Unit CharacterTeamManager::FindNearlyTarget(const Unit& from) const {
    // Each position is relative to its own team, which makes the front units the nearest.
    const Vec2 start = from->ANIMATOR()->GetNode().Position();
    Unit nearest;
    float best = MAX_DISTANCE;
    for (const auto& actor : GetLiveActors()) {
        const float distance = (actor->GetNode().Position() - start).Length();
        // Equal distances keep the earlier unit, and anything at MAX_DISTANCE or beyond is not
        // found at all. The caller's unit must have an actor, since its position is read without a
        // test.
        if (distance >= best) continue;
        best = distance;
        nearest = actor->CHAR_DATA();
    }
    return nearest;
}

Unit CharacterTeamManager::GetSecondCharacterData(int64_t heroSid) const {
    return FirstOf(m_hSecondCharacterList, [&](const Unit& unit) { return unit->BASE_DATA.m_nSecondSID == heroSid; });
}

int CharacterTeamManager::GetHeroCount() const {
    return CountOf(m_hCharacterList, IsHero);
}

// More than a query: a dead unit whose status is not yet Idle has its death carried out here
// first. The copy keeps the loop and the count on the same list, whatever SetDie does to the
// roster.
int CharacterTeamManager::GetDieCount() const {
    const CharacterList units = m_hCharacterList;
    for (const Unit& unit : units) {
        const bool interrupted = unit->IsDead() && unit->PLAYING_DATA.m_Status != eCharacterStatus::Idle;
        if (interrupted && unit->ANIMATOR()) unit->ANIMATOR()->SetDie(false);
    }
    return CountOf(units, IsFallenHero);
}

std::string CharacterTeamManager::GetDieList() const {
    std::string serials;
    for (const Unit& unit : AllOf(m_hCharacterList, IsFallenHero)) {
        // The comma goes before each serial but the first, giving 101,205 for two fallen heroes
        // and an empty text for none.
        serials += (serials.empty() ? "" : ",") + ToText(unit->BASE_DATA.SID);
    }
    return serials;
}

int CharacterTeamManager::GetEnabledAttackCount() const {
    return CountOf(m_hCharacterList, [](const Unit& unit) {
        // Stunned and frozen units are left out, so this counts only those that can still act in
        // the current turn.
        const bool held = unit->PLAYING_DATA.m_bStun || unit->PLAYING_DATA.m_bIce;
        return IsAlive(unit) && !held && unit->ANIMATOR() && unit->ANIMATOR()->IS_CURRENT_TRUN();
    });
}

int CharacterTeamManager::GetNeedHillingCharacterCount() const {
    return CountOf(m_hCharacterList,
                   [](const Unit& unit) { return IsAlive(unit) && unit->GetHPRatio() < kWoundedBelow; });
}

float CharacterTeamManager::GetSkillAttackSum() const {
    return SumOf(m_hCharacterList, &HeroCode::hr_attack_skill_f);
}

float CharacterTeamManager::GetSkillAttackAverage() const {
    // Divides by all units, including those without an actor, which add nothing to the sum. The
    // minimum of 1 avoids dividing by zero for an empty team.
    return GetSkillAttackSum() / static_cast<float>(std::max(GetCharacterCount(), 1));
}

float CharacterTeamManager::GetSpeedSum() const {
    return SumOf(m_hCharacterList, &HeroCode::hr_speed_f);
}

float CharacterTeamManager::GetSpeedAverage() const {
    return GetSpeedSum() / static_cast<float>(std::max(GetCharacterCount(), 1));
}

bool CharacterTeamManager::HasGradeSecondHeroInTeam(int heroCode, int secondCode, int grade) const {
    return std::ranges::any_of(m_hCharacterList, [&](const Unit& unit) {
        const CharacterData_Base& base = unit->BASE_DATA;
        // Two ways to have the partner: it still waits behind its hero, or it stands on the field
        // itself. Only the second asks for the unit to be alive.
        const bool partnerWaits = base.Code == heroCode && unit->HasGradeSecondHero(grade);
        const bool partnerFights = base.Code == secondCode && base.Grade >= grade && IsAlive(unit);
        return partnerWaits || partnerFights;
    });
}

bool CharacterTeamManager::IsLiveCharacter(int heroCode) const {
    return std::ranges::any_of(m_hCharacterList,
                               [&](const Unit& unit) { return unit->BASE_DATA.Code == heroCode && IsAlive(unit); });
}

bool CharacterTeamManager::IsLiveURRollans() const {
    const Unit kestrel = GetCharacterByCode(HeroCodes::kKestrel);
    // The order matters: each test guards the next from a null unit or actor.
    return kestrel && kestrel->PLAYING_DATA.IsActive() && kestrel->ANIMATOR() && kestrel->ANIMATOR()->IsURRollans();
}

bool CharacterTeamManager::IsSecondCharacterMode(const Unit& unit) const {
    return std::ranges::find(m_hSecondCharacterList, unit) != m_hSecondCharacterList.end();
}

bool CharacterTeamManager::IsIdle() const {
    // The dead count as idle, so a fallen unit cannot hold up the battle. An empty team is idle as
    // well.
    return std::ranges::all_of(m_hCharacterList, [](const Unit& unit) {
        return unit->IsDead() || unit->PLAYING_DATA.m_Status == eCharacterStatus::Idle;
    });
}

bool CharacterTeamManager::IsAnyUnitInTurn() const {
    // Asks both teams, so it is true while either side has a unit in its turn.
    return std::ranges::any_of(GetBothTeamsCharacters(),
                               [](const Unit& unit) { return unit->ANIMATOR() && unit->ANIMATOR()->m_bStartTurn; });
}

// Where the units stand, whose turn it is, and the walk from one area to the next.

#include <algorithm>
#include <tuple>

#include "battle/flow/creature/TobbleAnimator.h"
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "battle/units/skills/SkillController.h"
#include "data/SessionData.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Math.h"

namespace {

// Boss places are fixed points. Ranked places are multiplied by the direction value, but these are
// not, so x stays at 83 whichever side the boss fights on.
constexpr Vec2 kGravemawPlace{83, 0};
constexpr Vec2 kMaelstromPlace{83, -80};
/// How far the creature keeps behind the last unit.
constexpr float kTobbleGap = 32;
constexpr float kReadyInterval = 0.1f;

/// Larger teams close ranks.
float SpacingOf(int unitCount) {
    // Counts below four and above six both take the default of 14.
    switch (unitCount) {
        case 4: return 12;
        case 5: return 8;
        case 6: return 6;
        default: return 14;
    }
}

/// The lower on the field, the further in front.
int SortOrderAt(Vec2 place) {
    // A unit at height 0 gets 1005 and one at -80 gets 1805, so the lower one is drawn over the
    // higher.
    return ToInt32(place.y * -10) + 1005;
}

}  // namespace

void CharacterTeamManager::SortCharacters() {
    // Has to come first, because the leader's serial is the leading sort key below.
    MarkLeader();
    // The tuple sorts ascending, so the negated fields put the marked leader first and, within a
    // rank, the higher DP before the lower. Units equal in all three keys keep their order, as the
    // sort is stable.
    std::ranges::stable_sort(m_hCharacterList, {}, [](const Unit& unit) {
        const CharacterData_Base& base = unit->BASE_DATA;
        return std::tuple(-base.m_nLeaderSID, base.m_CharacterPositionType, -base.DP);
    });
}

void CharacterTeamManager::MarkLeader() {
    SessionData& session = SessionData::Instance();
    // Teams without a human player, and battles without a dungeon type, keep whatever leader
    // serials their units already carry.
    if (!m_bHuman || m_hDungeonType == eGameType::None) return;

    const auto deck = IsOpponent() ? session.DECK_INFO_OPPONENT[0] : session.GetHeroDeck(m_hDungeonType);
    // The test for at least 1 in the loop turns away both -1 and 0, so a deck that names no leader
    // marks nobody.
    const int64_t leaderSid = Util::ToLong(deck->hd_leader, -1);
    for (const Unit& unit : m_hCharacterList) {
        if (leaderSid >= 1 && unit->BASE_DATA.m_nHeroSID == leaderSid) unit->BASE_DATA.m_nLeaderSID = leaderSid;
    }
}

// Walks the list in order and lets the place grow outward from the team's origin, so the list has
// to be sorted beforehand. Three units of one rank have a spacing of 14 and a gap of 2 * 14 + 7 =
// 35, and stand at 35, 70 and 105 times the direction. If the second opens a new rank, its gap is
// 39 and it stands at 74.
void CharacterTeamManager::SetCharactersPosition() {
    const float spacing = SpacingOf(GetCharacterCount());
    Vec2 place;
    auto lastRank = eCharacterPositionType::None;
    bool behindLargeUnit = false;

    for (int i = 0; i < GetCharacterCount(); ++i) {
        const Unit unit = m_hCharacterList[i];
        const CharacterData_Base& base = unit->BASE_DATA;
        const bool newRank = lastRank != eCharacterPositionType::None && lastRank != base.m_CharacterPositionType;
        lastRank = base.m_CharacterPositionType;
        // Once set, the flag stays set: the large unit itself and everyone after it get the wider
        // gap, 19 more at a spacing of 14.
        behindLargeUnit = behindLargeUnit || base.m_fScale > kNormalSize;

        float gap = 2 * spacing + (newRank ? 11.0f : 7.0f);
        if (behindLargeUnit) gap += spacing + 5;
        place.x += gap * GetDirectionValue();
        // Without an entry of its own, a unit keeps the height of the one before it.
        if (HasIndex(m_VerticalMatrix, i)) place.y = m_VerticalMatrix[i];
        // This replaces the running place, so any unit after a boss is counted on from the boss's
        // spot.
        if (base.IsBoss()) place = base.Code == HeroCodes::kMaelstrom ? kMaelstromPlace : kGravemawPlace;

        unit->PLAYING_DATA.m_BasePosition = place;
        CharacterAnimator& actor = *unit->ANIMATOR();
        // The node starts away from its place by the off-field offset, while the base position,
        // stored just before, already holds the goal. The sort order also comes from the goal, not
        // from the start.
        actor.GetNode().SetPosition(place + OffField());
        actor.GoBasePosition();
        actor.m_Animator->SetSortOrder(SortOrderAt(place));
    }

    if (!m_bHuman) return;
    // One team is enough to start this, since the steps after the wait cover the units of both
    // teams. A second run would fire the partners' skills again.
    if (m_hTeamDir == eTeamDir::LEFT) RestartRoutine(&CharacterTeamManager::WaitForBasePosition);
    if (m_TobbleAnimator) PlaceTobble(place);
}

void CharacterTeamManager::PlaceTobble(Vec2 lastPlace) {
    Vec2 place{lastPlace.x + kTobbleGap * GetDirectionValue(), lastPlace.y};
    // The entry one past the last unit belongs to the creature: with four units it reads index 4.
    // Without it, the creature stands level with the last unit.
    if (HasIndex(m_VerticalMatrix, GetCharacterCount())) place.y = m_VerticalMatrix[GetCharacterCount()];

    m_TobbleAnimator->SetDirection(m_hTeamDir);
    m_TobbleAnimator->m_BasePosition = place;
    m_TobbleAnimator->GetNode().SetPosition(place + OffField());
    m_TobbleAnimator->GoBasePosition();
    m_TobbleAnimator->m_Animator->SetSortOrder(SortOrderAt(place));
}

Routine CharacterTeamManager::WaitForBasePosition() {
    const auto isWalkingIn = [](const Unit& unit) {
        return unit->PLAYING_DATA.m_Status == eCharacterStatus::Reposition;
    };

    m_bWaitBasePosition = true;
    // The wait precedes the test, so even a team with nobody walking in takes one interval before
    // it reports ready.
    do {
        co_await Seconds(kReadyInterval);
    } while (std::ranges::any_of(m_hCharacterList, isWalkingIn));

    Invoke(OnInitTeam, *this);
    OnInitTeamComplete();
    // Cleared last, so the flag is still up while the listeners and the opening skills run.
    m_bWaitBasePosition = false;
}

void CharacterTeamManager::OnInitTeamComplete() {
    CheckSecondCharactersSkill();
    CheckLevel10Hero();
}

void CharacterTeamManager::CheckSecondCharactersSkill() {
    for (const Unit& unit : GetBothTeamsCharacters()) CheckSecondCharacterSkill(unit);
}

void CharacterTeamManager::CheckSecondCharacterSkill(const Unit& unit) {
    if (unit->PLAYING_DATA.m_bUseBoosWar || !unit->BASE_DATA.HasSecondHero() || !unit->ANIMATOR()) return;
    unit->ANIMATOR()->m_SkillController->FireSecondHeroSkill(unit);
}

void CharacterTeamManager::CheckLevel10Hero() {
    for (const Unit& unit : GetBothTeamsCharacters()) {
        if (unit->ANIMATOR()) unit->ANIMATOR()->ShowLevel10HeroEffect();
    }
}

// Looks for the first living unit from the current turn on, wrapping round the list. With four
// units, a turn of 5 starts at index 1; if that one is dead, index 2 is returned and the turn
// moves to 7, so index 3 is next. It returns null if all are dead. An empty list fails the count
// test first, so the remainder by zero is never taken.
Unit CharacterTeamManager::GetNextTurnCharacter(bool autoIncrease) {
    const int count = GetCharacterCount();
    int skipped = 0;
    while (skipped < count && m_hCharacterList[(m_nCurrentTurn + skipped) % count]->IsDead()) ++skipped;

    const Unit next = skipped < count ? m_hCharacterList[(m_nCurrentTurn + skipped) % count] : nullptr;
    // The counter only grows here and is wrapped on reading. Passing false just peeks and leaves
    // the turn unspent.
    if (autoIncrease) m_nCurrentTurn += skipped + 1;
    return next;
}

void CharacterTeamManager::Attack(int level) {
    if (const Unit unit = GetNextTurnCharacter(true)) unit->ANIMATOR()->StartAttack(level);
}

void CharacterTeamManager::ShowCurrentTurnEffect(bool show) {
    for (const Unit& unit : m_hCharacterList) {
        if (unit->ANIMATOR()) unit->ANIMATOR()->ShowCurrentTurnEffect(show);
    }
    if (show) return;
    // Peeks at who is next so that its marker can be lit without using up the turn.
    const Unit next = GetNextTurnCharacter(false);
    if (next && next->ANIMATOR()) next->ANIMATOR()->m_Marker->SetActive(true);
}

void CharacterTeamManager::SetMoveAnimation() {
    // SetItem_Lightning reads this status from its target team and refuses while it says Moving.
    // SetIdleAnimation does not reset it.
    m_TeamStatus = eTeamStatus::Moving;
    for (const auto& actor : GetLiveActors()) {
        actor->Move();
        actor->GoBasePosition();
    }
    if (m_TobbleAnimator) m_TobbleAnimator->Move();
}

void CharacterTeamManager::SetIdleAnimation() {
    for (const auto& actor : GetLiveActors()) actor->Idle();
    if (m_TobbleAnimator) m_TobbleAnimator->Idle();
}

void CharacterTeamManager::InitDataForMoving() {
    // Fallen units are reset too, but partners waiting in the second list are not.
    for (const Unit& unit : m_hCharacterList) unit->BASE_DATA.m_fIncreaseDamagePlus = 0;
}

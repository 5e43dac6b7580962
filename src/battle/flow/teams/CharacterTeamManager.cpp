// Building a team, from its units' records to their actors, and watching for its end.

#include "battle/flow/teams/CharacterTeamManager.h"

#include <algorithm>

#include "battle/flow/creature/TobbleAnimator.h"
#include "battle/flow/creature/TobbleSkillButton.h"
#include "battle/units/BattleHost.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "data/SessionData.h"
#include "engine/core/Log.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"

REGISTER_COMPONENT(CharacterTeamManager);

namespace {

constexpr float kActorScale = 0.45f;
/// Spreads the cost of making the actors over several frames.
constexpr float kActorInterval = 0.06f;
constexpr float kStatusInterval = 1;
/// From this area on, two of the leaders come prepared when they are met as monsters.
constexpr int kAmbushArea = 59;
constexpr float kPatchHPRatio = 1.2f;
constexpr int kDeckLimitLevel = 30;
constexpr int kFullDeck = 6;

/// How many times the power of the best hero the others must have together.
float SupportFactor(eGameType gameType) {
    // Leader PVP is tested first. With a best hero of 1000 CP, the others must bring 500 there,
    // 1500 in a special dungeon and 2000 elsewhere.
    if (SessionData::IsLeaderPVPMode(gameType)) return 0.5f;
    return SessionData::IsSpecialDungeonMode(gameType) ? 1.5f : 2.0f;
}

}  // namespace

void CharacterTeamManager::InitTeam(eTeamDir direction, const OptionalList<Shared<MonsterSetCode>>& monsters,
                                    eGameType gameType, int64_t dungeonLevel, Action onComplete, int dungeonArea) {
    m_hTeamDir = direction;
    m_nDungeonArea = dungeonArea;
    m_hDungeonType = gameType;

    // Absent and empty differ: a list that is present but empty still takes the monster path,
    // while an absent one means a deck.
    if (!monsters.IsNull()) {
        FillWithMonsters(monsters, dungeonLevel);
    } else if (IsOpponent() && SessionData::Instance().DECK_INFO_OPPONENT.empty()) {
        BattleHost::Get().OnInvalidTeam();
        // onComplete does not run on this path, since no actors are made.
        return;
    } else {
        FillWithHeroes();
        CheckDeckLimit();
    }

    // onComplete runs once the actors exist but before they walk in, so whatever it sets up is in
    // place when the units move and the status check starts.
    CreateTeam([onComplete = std::move(onComplete)](CharacterTeamManager& team) {
        Invoke(onComplete);
        team.TakeTheField();
    });
}

void CharacterTeamManager::AddSlot(const Unit& unit) {
    unit->PLAYING_DATA.m_Team = this;
    m_hCharacterList.push_back(unit);
}

void CharacterTeamManager::AddSecondSlot(const Unit& unit) {
    unit->PLAYING_DATA.m_Team = this;
    m_hSecondCharacterList.push_back(unit);
}

void CharacterTeamManager::CheckDeckLimit() {
    BattleHost& host = BattleHost::Get();
    // Outside PVP an opponent's m_bDeckLimit is left as it was, and no dragon is preloaded from
    // here.
    if (IsOpponent() && !SessionData::IsPVPMode(host.GetGameType())) return;

    float total = 0;
    float best = 0;
    for (const Unit& unit : m_hCharacterList) {
        total += unit->BASE_DATA.CP;
        best = std::max(best, unit->BASE_DATA.CP);
    }

    const SessionData& session = SessionData::Instance();
    const int deckSize = SessionData::IsPVPMode(m_hDungeonType) ? kFullDeck : session.GetDeckLimit();
    // Only a full deck size can be one-sided. In a normal dungeon, CPs of 1000 and five times 300
    // leave 1500 beside the best, less than 1000 * 2, so the deck counts as one-sided; five times
    // 400 make exactly 2000 and pass.
    const bool oneSided = total - best < best * SupportFactor(m_hDungeonType) && deckSize >= kFullDeck;
    const bool tooFew = GetHeroCount() < deckSize && !host.IsTutorialStep();
    // The player's own level decides for the opponent too.
    m_bDeckLimit = (oneSided || tooFew) && session.PLAYER_INFO->pl_level_i() >= kDeckLimitLevel;
    if (m_bDeckLimit) Log::Info("DeckLimit!");
    host.PreLoadDaragon(m_bDeckLimit, IsOpponent());
}

void CharacterTeamManager::CreateTeam(TeamEvent onComplete) {
    OnCompleteCreateTeam = std::move(onComplete);
    StartRoutine(&CharacterTeamManager::CreateTeamProcess);
}

Routine CharacterTeamManager::CreateTeamProcess() {
    if (m_hCharacterList.empty()) {
        Log::Error("Dungeon Not Found!");
        BattleHost::Get().OnInvalidTeam();
        co_return;
    }

    SortCharacters();
    // GetCharactersAndPartners returns its own list, which lives in the coroutine across each
    // wait, so changes to the team's lists in the meantime cannot upset the walk. Eight units take
    // about half a second (8 * 0.06 = 0.48).
    for (const Unit& unit : GetCharactersAndPartners()) {
        CreateCharacterAnimator(unit);
        co_await Seconds(kActorInterval);
    }
    if (m_bHuman) CreateTobble();
    // Has to follow the loop, because the button only arrives with an actor.
    if (m_TobbleSkillButton) m_TobbleSkillButton->Init(this);
    Invoke(OnCompleteCreateTeam, *this);

    // Heroes come to a boss with what they had left from the last attempt.
    for (const Unit& unit : CharacterList(m_hCharacterList)) {
        // An HP of 0.5 counts as dead here. The loop walks a copy, as a death may change the
        // team's list, and it comes after the callback, which under InitTeam has already placed
        // the units.
        if (unit->PLAYING_DATA.m_fHP < 1) unit->ANIMATOR()->SetDie(false);
    }
}

void CharacterTeamManager::TakeTheField() {
    SetCharactersPosition();
    StartRoutine(&CharacterTeamManager::CheckTeamStatusProcess);

    if (!HasGradeSecondHeroInTeam(HeroCodes::kMirabel, HeroCodes::kPatch, PartnerGrade::kFirst)) return;
    // The pairing raises everyone on the field; waiting partners are not in this list and keep
    // their ratio.
    for (const Unit& unit : m_hCharacterList) {
        unit->BASE_DATA.m_MaxHPRatio = kPatchHPRatio;
        unit->ANIMATOR()->UpdateProgressBars();
    }
}

void CharacterTeamManager::CreateCharacterAnimator(const Unit& unit) {
    const Ref<CharacterAnimator> actor = PlaceActor(unit, OffField());
    const int code = unit->BASE_DATA.Code;
    if (code == HeroCodes::kGravemaw) Layouts::Instantiate("Effect/BossRing", *actor->m_MainBodyArea);

    const bool story = m_hDungeonType == eGameType::None || m_hDungeonType == eGameType::Dungeon;
    if (!story || !IsOpponent() || m_nDungeonArea < kAmbushArea) return;
    if (code == HeroCodes::kRowan) actor->SetInvisible(true);
    if (code == HeroCodes::kAshka) actor->SetShield(true, true, 0, eShieldType::Red);
}

Ref<CharacterAnimator> CharacterTeamManager::PlaceActor(const Unit& unit, Vec2 position) {
    Node& node = PlaceEffect("Character/CharacterAnimator", position);
    node.SetScale(kActorScale);

    const auto actor = node.GetComponent<CharacterAnimator>();
    unit->SetANIMATOR(actor);
    actor->SetCharacterData(unit);
    actor->SetDirection(m_hTeamDir);
    // A unit with m_fScale 12 gets a scale of 1.2.
    actor->SetScale(unit->BASE_DATA.m_fScale / kNormalSize);
    return actor;
}

void CharacterTeamManager::CreateTobble() {
    Node& node = PlaceEffect("Character/TobbleAnimator", OffField());
    node.SetScale(kActorScale);

    m_TobbleAnimator = node.GetComponent<TobbleAnimator>();
    m_TobbleAnimator->SetDirection(m_hTeamDir);
    m_TobbleAnimator->m_Team = this;
    m_TobbleAnimator->Init();
}

Node& CharacterTeamManager::PlaceEffect(std::string_view layout, Vec2 position) {
    Node& node = *Layouts::Instantiate(layout, GetNode());
    node.SetPosition(position);
    return node;
}

Routine CharacterTeamManager::CheckTeamStatusProcess() {
    // Polls once a second until the clear has been announced; with no handler set, the flag stays
    // false and the next poll tries again.
    while (!m_bAllClearCheck) {
        co_await Seconds(kStatusInterval);
        CheckClear();
    }
}

void CharacterTeamManager::CheckClear() {
    if (m_bAllClearCheck || !IsClear()) return;
    if (!OnAllClear) {
        Log::Error("Clear Event is NULL!");
        return;
    }
    // Set before the event, so that a handler that leads back to CheckClear cannot announce the
    // clear twice.
    m_bAllClearCheck = true;
    Invoke(OnAllClear, *this);
}

// There are two ways to be clear: no unit has a visible body, which includes an empty team, or no
// hero lives. A Death unit left alone still shows but is no hero, so the team is clear.
bool CharacterTeamManager::IsClear() const {
    const bool anyoneShows = std::ranges::any_of(m_hCharacterList, [](const Unit& unit) {
        return unit->ANIMATOR() && unit->ANIMATOR()->m_MainBodyArea->IsActiveSelf();
    });
    return !anyoneShows || GetLiveCount() <= 0;
}

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/flow/teams/eTeamDir.h"
#include "battle/flow/teams/eTeamStatus.h"
#include "data/enums/eCharacterClass.h"
#include "data/enums/eGameType.h"
#include "data/enums/eSkillType.h"
#include "engine/core/OptionalList.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class CharacterAnimator;
class CharacterData;
class DamageProcessor;
class DurabilityInfo;
class SpriteAnimator;
class TobbleAnimator;
class TobbleSkillButton;
struct CHeroData;
struct DragonSkillValue;
struct HeroCode;
struct MonsterSetCode;
struct TeamRatios;

using CharacterList = std::vector<Shared<CharacterData>>;

/// One side of a battle: its units and their partners, its turn order, and all that acts on the team as a whole.
///
/// An effect is called on the team that it affects. The methods are in one file a topic.
class CharacterTeamManager : public Component {
public:
    using TeamEvent = std::function<void(CharacterTeamManager& team)>;

    static constexpr float MAX_DISTANCE = 10000;
    /// The chance of a freeze, in 10,000, where nothing else gives one.
    static constexpr int ICE_RATIO = 5000;

    // ---- Building

    /// Fills the team from the monster rows or, when that list is absent, from a deck. The actors appear over the next
    /// frames, and then `onComplete` runs. A team that cannot be built ends the battle with a message.
    void InitTeam(eTeamDir direction, const OptionalList<Shared<MonsterSetCode>>& monsters, eGameType gameType,
                  int64_t dungeonLevel, Action onComplete, int dungeonArea);
    void CreateTeam(TeamEvent onComplete);
    void CreateCharacterAnimator(const Shared<CharacterData>& unit);
    void CreateTobble();
    void AddSlot(const Shared<CharacterData>& unit);
    void AddSecondSlot(const Shared<CharacterData>& unit);
    void CheckDeckLimit();

    // ---- The side and its links

    bool IsHuman() const { return m_bHuman; }
    bool IsOpponentTeam() const { return m_hTeamDir == eTeamDir::RIGHT; }
    bool IsOpponent() const { return IsOpponentTeam(); }
    bool IsDeckLimit() const { return m_bDeckLimit; }
    eTeamDir GetDirection() const { return m_hTeamDir; }
    /// -1 on the left and +1 on the right.
    float GetDirectionValue() const { return m_hTeamDir == eTeamDir::LEFT ? -1.0f : 1.0f; }
    /// How far the team stands below the other, as a tall boss does. Effects over a whole team are raised by as much.
    float GetDrop() const;
    void SetTargetTeam(Ref<CharacterTeamManager> team) { m_TargetTeam = std::move(team); }
    Ref<CharacterTeamManager> GetTargetTeam() const { return m_TargetTeam; }
    void SetCompleteEvent(TeamEvent event) { OnCompleteCommand = std::move(event); }
    void SetInitTeamEvent(TeamEvent event) { OnInitTeam = std::move(event); }
    void SetAllClearEvent(TeamEvent event) { OnAllClear = std::move(event); }
    /// Names the team's statue: the code of its best leader, or "Tobble".
    std::string GetStatusCode() const;
    float GetTobbleSkillValue(int skillCode) const;
    float GetDragonPointRatio() const { return m_fAddDragonSkillPointRatio; }

    // ---- Formation and turns

    void SortCharacters();
    /// Sends every unit walking in to its place.
    void SetCharactersPosition();
    /// Fires what both teams do before the first turn.
    void OnInitTeamComplete();
    Shared<CharacterData> GetNextTurnCharacter(bool autoIncrease);
    /// The next living unit takes its turn.
    void Attack(int level);
    void ShowCurrentTurnEffect(bool show);
    /// Between these two, a preview may move the turn on freely.
    void StartSimulationMode() { m_nOldTurn = m_nCurrentTurn; }
    void EndSimulationMode() { m_nCurrentTurn = m_nOldTurn; }
    void SetMoveAnimation();
    void SetIdleAnimation();
    void SetIdleStatus() { m_TeamStatus = eTeamStatus::Idle; }
    void InitDataForMoving();

    // ---- Finding units, in team order

    /// The living units.
    CharacterList GetCharacterList() const;
    std::vector<Ref<CharacterAnimator>> GetLiveActors() const;
    const CharacterList& GetCharacterListAll() const { return m_hCharacterList; }
    const CharacterList& GetSecondCharacterListAll() const { return m_hSecondCharacterList; }
    /// Up to `count` living units.
    CharacterList GetRandomCharacterList(int count) const;
    CharacterList GetClassArea(eCharacterClass characterClass, bool excludeDead) const;
    /// The first that lives.
    Shared<CharacterData> GetFirstCharacter() const;
    Shared<CharacterData> GetCharacterByCode(int code) const;
    Shared<CharacterData> GetCharacterDataByIndex(int index) const;
    Shared<CharacterData> GetLastCharacterData() const;
    /// The deck's best and frailest heroes, living or dead; the first partner once they have left the field.
    Shared<CharacterData> GetStrongestCharacter() const;
    Shared<CharacterData> GetWeakestDefenseCharacter() const;
    int64_t GetWeakestDefenseCharacterSID() const { return m_nWeakestDefenseHeroSID; }
    Shared<CharacterData> GetStrongestLiveCharacter() const;
    Shared<CharacterData> GetWeakestLiveCharacter() const;
    Shared<CharacterData> FindNearlyTarget(const Shared<CharacterData>& from) const;
    /// The waiting partner of the hero with this serial.
    Shared<CharacterData> GetSecondCharacterData(int64_t heroSid) const;

    // ---- Counting. The Death unit is no hero.

    int GetCharacterCount() const { return static_cast<int>(m_hCharacterList.size()); }
    int GetHeroCount() const;
    /// Also completes any death that was interrupted.
    int GetDieCount() const;
    int GetLiveCount() const { return GetHeroCount() - GetDieCount(); }
    /// The serials of the dead heroes, joined with commas.
    std::string GetDieList() const;
    int GetEnabledAttackCount() const;
    int GetNeedHillingCharacterCount() const;
    float GetSkillAttackSum() const;
    float GetSkillAttackAverage() const;
    float GetSpeedSum() const;
    float GetSpeedAverage() const;
    bool HasGradeSecondHeroInTeam(int heroCode, int secondCode, int grade) const;
    bool IsLiveCharacter(int heroCode) const;
    bool IsLiveURRollans() const;
    bool IsSecondCharacterMode(const Shared<CharacterData>& unit) const;
    bool IsIdle() const;
    /// On either side.
    bool IsAnyUnitInTurn() const;
    /// The team is wiped out.
    bool IsClear() const;
    void CheckClear();

    // ---- Hits on several units

    /// Each living unit takes its own copy of the hit, and `ratio` grows by `ratioStep` from one to the next.
    void AttackToCharacterList(CharacterList units, const Shared<CharacterData>& target,
                               const Shared<DamageProcessor>& hit, float ratio, eSkillType addedSkill,
                               bool includeTarget, float ratioStep = 0);
    CharacterList AttackToAllArea(const Shared<CharacterData>& target, const Shared<DamageProcessor>& hit, float ratio,
                                  eSkillType addedSkill, bool includeTarget, float ratioStep = 0);
    CharacterList AttackToClassArea(const Shared<CharacterData>& target, const Shared<DamageProcessor>& hit,
                                    float ratio, eSkillType addedSkill, bool includeTarget);
    Shared<CharacterData> LastSnipe(const Shared<DamageProcessor>& hit, float ratio, eSkillType addedSkill);
    void AttackDragonSkill(const Ref<CharacterTeamManager>& attackers, const DragonSkillValue& values);

    // ---- Items and skills. An item's value below 1 stands for that of the creature's skill.

    void SetItem_Hilling(float percent);
    void SetItem_Fury(float points);
    void SetItem_Ice(float percent, int iceType);
    /// False, with a message, when there is nobody to strike or the striking side is walking.
    bool SetItem_Lightning();
    void SetItem_Shield();
    void SetShieldAll();
    void SetEMP(float points);
    void SetPoisonRain(float percent, bool ur);
    void SetLockSkill(float percent, const Shared<CharacterData>& target);
    /// Revives one hero of the *other* team.
    void RivialCharacter(int hpPercent);

    // ---- Effects over several turns

    void AddDurability(const Shared<DurabilityInfo>& effect);
    /// `None` removes every kind, healing only with `includeGoodBuff`.
    void RemoveDurability(eSkillType type, bool includeGoodBuff);
    /// One tick, at the start of every unit's turn on either side.
    void CheckDurability();
    /// Always lasts three ticks.
    void SetHilling_Dot(float ratio, int count);
    void SetPoison(float percent, const Shared<DamageProcessor>& hit);
    void SetFire(float percent, const Shared<DamageProcessor>& hit);

    // ---- Team shields

    void SetGlobalShield();
    void CheckGlobalShield();
    bool IsGlobalShield() const { return m_nGlobalShieldCnt > 0; }
    void SetArthurShield();
    void CheckArthurShield();
    void ClearArthurShield();
    bool IsArthurShield() const { return m_nArthurShieldCnt > 0; }
    /// After each command of the other side.
    void OnLateTurn();
    void SetRemoveAllShield();

    // ---- Who stands on the field

    /// The unit's partner takes its place.
    void SwapSecondCharacter(Shared<CharacterData> unit);
    /// There is one Death unit at most, for both teams together.
    Shared<CharacterData> CreateDeath(const Shared<CharacterData>& summoner, float skillValue);
    void ClearDeathCharactersAllTeam();
    bool IsExistDeathCharacterAllTeam() const;

    // ---- Shows

    void ShowCharacterPassingEffect();
    void ShowRollansEffect();
    void SetRenderMode(bool render);

    // ---- The developer's keys

    void ClearTest();
    void ClearTP();
    void HpTest();
    void KillOne();
    void KillTarget(int index);
    void SoulOne();
    void ReduceHPTest();
    void SwapTest();

    /// The height of each place in the formation: three rows, so that nobody hides a neighbour.
    std::array<float, 7> m_VerticalMatrix{-30, -108, 48, -36, -114, 42, -30};
    eTeamDir m_hTeamDir = eTeamDir::None;
    /// Built from a deck rather than from monsters.
    bool m_bHuman = false;
    bool m_bDeckLimit = false;
    /// On the field, the dead included.
    CharacterList m_hCharacterList;
    /// Off the field: waiting partners, and the heroes that they have replaced.
    CharacterList m_hSecondCharacterList;
    int m_nCurrentTurn = 0;
    Ref<CharacterTeamManager> m_TargetTeam;
    TeamEvent OnCompleteCommand;
    /// The player's team stands in formation.
    TeamEvent OnInitTeam;
    TeamEvent OnAllClear;
    eTeamStatus m_TeamStatus = eTeamStatus::Idle;
    std::vector<Shared<DurabilityInfo>> m_DurabilityList;
    Ref<TobbleAnimator> m_TobbleAnimator;
    /// Handed over by the first actor.
    Ref<TobbleSkillButton> m_TobbleSkillButton;
    bool m_bFirstAttackTeam = false;
    bool m_bWaitBasePosition = false;
    eGameType m_hDungeonType = eGameType::None;
    int m_nDungeonArea = 1;
    Ref<Node> m_GlobalShieldEffect;
    Ref<Node> m_ArthurShieldEffect;

private:
    /// A unit's `m_fScale` counts in tenths.
    static constexpr float kNormalSize = 10;

    /// Out of sight on the team's own side, and the middle of its formation.
    Vec2 OffField() const { return {300 * GetDirectionValue(), 0}; }
    Vec2 Midst() const { return {70 * GetDirectionValue(), GetDrop()}; }

    void FillWithMonsters(const std::vector<Shared<MonsterSetCode>>& monsters, int64_t dungeonLevel);
    Shared<CharacterData> CreateCharacterData(const HeroCode& row, const MonsterSetCode& monster,
                                              int64_t dungeonLevel) const;
    void FillWithHeroes();
    void InitHeroData(const Shared<CHeroData>& hero, float& bestLeaderCp, const TeamRatios& ratios, bool second);
    Ref<CharacterAnimator> PlaceActor(const Shared<CharacterData>& unit, Vec2 position);
    void TakeTheField();
    Routine CreateTeamProcess();

    void MarkLeader();
    void PlaceTobble(Vec2 lastPlace);
    void CheckSecondCharactersSkill();
    static void CheckSecondCharacterSkill(const Shared<CharacterData>& unit);
    void CheckLevel10Hero();
    Routine WaitForBasePosition();
    Routine CheckTeamStatusProcess();

    Shared<CharacterData> FindDeckHero(int64_t heroSid) const;
    CharacterList GetCharactersAndPartners() const;
    CharacterList GetBothTeamsCharacters() const;
    CharacterList GetRevivalCandidates() const;
    bool IsBarred(const Shared<CharacterData>& unit) const;
    void TradePlaces(size_t slot, size_t partnerSlot);
    static void ClearDeathCharacters(CharacterList& units);
    static bool IsExistDeathCharacter(const CharacterList& units);

    Routine LightningProcess();
    Shared<DurabilityInfo> ReplaceDurability(eSkillType type, int ticks, float ratio);
    Ref<Node> PlaceShield(std::string_view layout);
    Node& PlaceEffect(std::string_view layout, Vec2 position = {});

    Ref<SpriteAnimator> PlaceRunner(const std::string& library);
    Routine RunAcross(Ref<SpriteAnimator> runner, Action onMark);
    void ShowRollans(bool show);
    Routine ShowCharacterPassingProcess(Ref<SpriteAnimator> runner);
    Routine ShowRollansDragonAttackProcess(Ref<SpriteAnimator> runner);
    Routine ShowSummonCharacterProcess(Ref<SpriteAnimator> figure);

    TeamEvent OnCompleteCreateTeam;
    int m_nOldTurn = 0;
    int m_nBestLeaderCode = 0;
    int64_t m_nStrongestHeroSID = 0;
    int64_t m_nWeakestDefenseHeroSID = 0;
    float m_fAddDragonSkillPointRatio = 1;
    int m_nGlobalShieldCnt = 0;
    int m_nArthurShieldCnt = 0;
    bool m_bAllClearCheck = false;
};

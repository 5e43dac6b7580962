#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/enums/eTobbleItemType.h"
#include "data/tables/rows/HeroCode.h"
#include "engine/scene/Component.h"

class AdApp_CharacterAnimator;
class AdApp_IngameItemSlot;
class AdApp_MonsterAnimator;
class IngameItemSlotIcon;
class Label;
class MiniProgressBar;
class Panel;
class Sprite;
class SpriteAnimator;

/// The offline idle game: tap to throw at the monsters that walk up to the guard, and spend what they drop.
class AdAppMain : public Component {
public:
    AdAppMain();
    static AdAppMain& Instance();
    static bool HasSave();

    bool IsStart() const { return m_bStart; }
    int GetStage() const { return m_nStage; }
    int GetHero() const { return m_nHero; }
    int GetGrade() const { return m_nGrade; }
    int GetDamage() const;
    /// The name of the hero's weapon art.
    std::string GetCharacterWeapon() const;

    /// `reachedGuard` is false for a monster that was killed.
    void OnMonsterKill(AdApp_MonsterAnimator& monster, bool reachedGuard);
    /// Pays that share of a kill.
    void AddCoin(bool reachedGuard, float share);
    /// Flies an item from a node into the first free slot.
    void AddItem(const Node& from, eTobbleItemType item);

    void OnLevelUp();
    void OnGradeUp();
    void OnDragon();
    void OnBanner();

    void Bind(Binder& layout) override;

    std::vector<Ref<AdApp_MonsterAnimator>> m_MonsterList;
    Ref<AdApp_CharacterAnimator> m_Character;
    Ref<SpriteAnimator> m_GuardChar;
    Shared<HeroCode> m_hHeroCode;
    std::string m_AttackSoundClip;
    std::string m_DamageSoundClip_M;

private:
    /// The heroes in the order in which grade-ups unlock them.
    static constexpr std::array m_HeroList{2000, 3000, 2002, 3002, 2003, 2001, 3001};

    void Start() override;
    void Update() override;

    // Stages
    void StartJob();
    void InitGame();
    void InitMonsterSound(int code);
    int GetMaxKillCount() const;
    bool IsCompleteKill() const { return m_nKillCount >= GetMaxKillCount(); }
    void CountKill(bool boss, bool reachedGuard);
    void ResetStage();
    Routine MosterProcess();
    Routine ShowDelay();
    void UpdateLabel();
    Routine ItemMoveProcess(Ref<IngameItemSlotIcon> icon);

    // The save
    void LoadData();
    void SaveData() const;

    // The hero and the dragon
    int64_t GetLevelUpPrice() const;
    int64_t GetGradeUpPrice() const;
    bool UseCoin(int64_t price, bool checkOnly);
    void RefreshCharacter();
    void InitSound();
    void ShowLevelUpEffect(bool gradeUp);
    Routine DelayedHideLevelUpBack();
    float DragonGauge() const;
    void UpdateDragonButton();
    void OnDragonStrike();

    int m_nStage = 1;
    int64_t m_nCoin = 10000;
    int m_nLevel = 1;
    int m_nGrade = 1;
    /// Counts the grade-ups of all heroes, and sets the price of the next.
    int m_nGradeIdx = 1;
    int m_nHero = m_HeroList[0];
    int m_nHeroIdx = 0;
    int m_nKillCount = 0;
    int m_nDragonPoint = 0;

    bool m_bStart = false;
    /// The monsters that the stages go through.
    std::vector<int> m_hHeroCodeList;
    std::string m_DieSoundClip_M;

    Ref<Label> m_StageLabel;
    Ref<Label> m_ProgressLabel;
    Ref<MiniProgressBar> m_ProgressBar;
    Ref<Label> m_CharacterName;
    Ref<Label> m_CoinLabel;
    Ref<Node> m_CoinArea;
    Ref<Label> m_LevelUpPrice;
    Ref<Label> m_GradeUpPrice;
    Ref<Sprite> m_SkillButton;
    Ref<Label> m_SkillLabel;
    Ref<Node> m_ButtonEffect;
    Ref<Node> m_SplashObject;
    Ref<Sprite> m_StageBack;
    Ref<Node> m_Team;
    Ref<SpriteAnimator> m_PreviewCharacter;
    Ref<SpriteAnimator> m_LevelUpEffect;
    Ref<Node> m_LevelUpEffectBack;
    Ref<Label> m_LevelUpLabel;
    Ref<Panel> m_LevelUpPanel;
    std::vector<Ref<AdApp_IngameItemSlot>> m_ItemSlotList;
};

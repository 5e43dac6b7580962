#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "data/power/CombatStats.h"
#include "data/rules/EquipRules.h"
#include "data/rules/UpgradeRules.h"
#include "shell/window/CWindow.h"

class Button;
class CharacterItem;
class HeroListItem;
class Label;
class PotenProgress;
class ScrollList;
class SkillLabelObject;
class Sprite;
class SpriteAnimator;
class StarGradeProgress;
class TaticsItem;
struct CEquipItemListInfoResultData_EquipInfo;

/// The long page about one of the player's heroes, from which every upgrade is bought.
class CharacterInfoWindow : public CWindow {
public:
    using Heroes = std::vector<Shared<CHeroData>>;

    /// What the arrows walk; without a list, all of the player's heroes by power.
    void SetHeroNavigatorList(const Heroes& heroes = {});
    /// Without `onClose`, closing leads to the lobby.
    void ShowCharacterInfoWindow(int64_t heroSid, Action onClose);
    void UpdateCharacterInfo(int64_t heroSid);
    /// The next drawing floats no stat changes.
    void ClearOldHeroState() { m_nOldHeroSID = 0; }
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

    Ref<ScrollList> m_Scroller;
    /// Previous and next, greyed while the list holds no other hero that is still owned.
    std::vector<Ref<Button>> m_NavigateButtons;
    std::array<Ref<CharacterItem>, EquipRules::kHeroSlots> m_CharacterItemList;
    Ref<Node> m_AutoEquipButton;

private:
    enum class eCostumeItemType { Stone, Cash, Item };
    using SlotChanges = std::vector<Shared<CEquipItemListInfoResultData_EquipInfo>>;

    static constexpr int kStatLines = 8;
    static constexpr int kSkillLines = 4;

    void Redraw() { UpdateCharacterInfo(m_nHeroSID); }
    /// Hides the page for another window, and returns what brings it back.
    Action StepAside();
    void CheckChangedStat();
    /// The stat changes float above every window, so they go with this one.
    static void StopStatAnimation();
    void OnNextHero() { Navigate(1); }
    void OnPrevHero() { Navigate(-1); }
    void Navigate(int direction);
    /// Lets the player pick from the roster. `findFault` gives the message that refuses a pick, or null.
    void PickHero(int heroCode, std::function<const char*(const CHeroData&)> findFault,
                  std::function<void(const Shared<CHeroData>&)> onPick);
    std::string StoneSpriteName() const { return "Stone_" + ToText(m_nHeroCode); }

    // CharacterInfoWindowProfile.cpp
    void BindProfile(Binder& layout);
    void UpdateCP();
    void SetBaseInfo();
    void ShowStones();
    void ShowHistory();
    void SetHeroStatData();
    void UpdateSkillList();
    void OnSkillTouch(SkillLabelObject& skill);
    void OnShowLeaderArena();

    // CharacterInfoWindowGrowth.cpp
    void BindGrowth(Binder& layout);
    void UpdateLevelUpLine();
    void UpdateGradeUpLine();
    void OnLevelUp();
    void OnGradeUp();
    void OnGradeUpMax();
    void UpdatePotenArea();
    void UpdatePotenText();
    void ShowPotenProcess();
    void OnInquiryHero();
    void OnShowURPotenWindow();

    // CharacterInfoWindowEquipment.cpp
    void BindEquipment(Binder& layout);
    void UpdateItemSlots();
    void OnItemClick(CharacterItem& slot);
    void ShowItemList(int slot);
    void ShowItemInfo(const CItemData& item);
    std::vector<Shared<CItemData>> GetAutoEquipableItem() const;
    int GetEquipCount() const;
    void UpdateAutoEquipState();
    void OnAutoEquip();
    void SendEquipItemList(const std::vector<Shared<CItemData>>& items);
    Routine EquipItemListProcess(SlotChanges changes);
    void OnUnEquipAll();
    void OnSwitchItemObjectMode();

    // CharacterInfoWindowCostume.cpp
    void BindCostume(Binder& layout);
    void SetCostume();
    void SetCostumeOption(int slot);
    void UpdateCostumeArea();
    void ShowCostumePrice();
    void OnNextCostume();
    void OnPrevCostume();
    void OnChangeCostume() { ChangeCostume(eCostumeItemType::Stone); }
    void OnChangeCostume_Cash() { ChangeCostume(eCostumeItemType::Cash); }
    void OnChangeCostume_Item() { ChangeCostume(eCostumeItemType::Item); }
    void ChangeCostume(eCostumeItemType payment);
    void BuyCostume(eCostumeItemType payment, bool keepOptions);
    void OnChangeBaseCostume();
    void LockCostume(int slot);
    void ChangeCostumeInfo(const std::string& mode, int keepOption);

    // CharacterInfoWindowBonds.cpp
    void BindBonds(Binder& layout);
    void SetAbsorbArea();
    void OnPickAbsorbTarget();
    void PreviewAbsorb(const Shared<CHeroData>& copy);
    void OnAbsorbHero();
    void AbsorbHeroInfo(int64_t targetSid);
    void OnShowAbsorbHelp();
    void UpdateSecondArea();
    void OnPickSecondHero();
    void SetSecondHero(const Shared<CHeroData>& partner);
    void VisitPartner(int64_t partnerSid);
    void SecondHeroInfo(const std::string& mode, const Shared<CHeroData>& partner);
    void OnShowSecondHeroHelp();

    // CharacterInfoWindowSoul.cpp
    void BindSoul(Binder& layout);
    void UpdateSoulArea();
    void ShowLeaderSoul();
    void ShowSoulBonuses(int soul);
    void ShowSoulExchange();
    void ShowSoulPrice();
    void OnEvolutionSoulInfo();
    void OnSoulSkillTouch(SkillLabelObject& skill);

    // CharacterInfoWindowTactics.cpp
    void BindTactics(Binder& layout);
    void UpdateTaticsMode();
    /// Returns how many there are.
    int ShowTactics();
    void OnAddTaticsCash() { SendTaticsJob("CASH_ADD", 0); }
    void OnAddTaticsOrb() { SendTaticsJob("ORB_ADD", 0); }
    void SendTaticsJob(const std::string& mode, int slot);
    void PlayTacticLearned();
    void OnShowTaticsHelp();

    // ---- The hero on show

    Shared<CHeroData> m_HeroData;
    Shared<HeroCode> m_HeroCode;
    int m_nHeroCode = 0;
    int64_t m_nHeroSID = 0;
    int m_nHeroStoneCnt = 0;
    int m_nTobbleStoneCnt = 0;

    Heroes m_HeroNavigatorList;
    int m_nNaviPos = 0;
    /// The stats as they were last drawn, and whose they are.
    CombatStats m_OldStats;
    int64_t m_nOldHeroSID = 0;
    Action m_CloseDelegate;

    // ---- Profile

    Ref<SpriteAnimator> m_Animator;
    Ref<StarGradeProgress> m_StarGradeProgress;
    Ref<Label> m_CharacterNameLabel, m_RareLabel, m_CharacterLevelTypeLabel;
    Ref<Sprite> m_RarePlate;
    Ref<Label> m_CPLabel, m_APLabel, m_DPLabel, m_LPLabel;
    Ref<Label> m_CharacterStoneTitle, m_CharacterStoneValueLabel, m_TobbleStoneValueLabel;
    /// Every picture on the page of this hero's stone, and of its orb.
    std::vector<Ref<Sprite>> m_HeroStoneIcons, m_OrbIcons;
    Ref<Node> m_HeroStone_UR;
    Ref<Label> m_HeroDescLabel, m_HeroHistoryLabel, m_ShowLeaderArenaButtonName;
    std::array<Ref<Label>, kStatLines> m_DetailLabel;
    std::array<Ref<Sprite>, kStatLines> m_DetailIcon;
    std::array<Ref<SkillLabelObject>, kSkillLines> m_SkillList;
    Ref<Label> m_SkillDesc;

    // ---- Level, grade and potential

    Ref<Label> m_LevelupCoinLabel, m_LevelupTobbleStoneLabel;
    Ref<Label> m_GradeupCharacterStoneLabel, m_GradeupTobbleStoneLabel, m_MaxAreaHeroStoneCntLabel;
    Ref<Node> m_LevelUpLED, m_GradeUpLED, m_GradeArea, m_MaxGradeArea, m_MaxGradeAreaLabel;
    Ref<PotenProgress> m_PotenRings;
    Ref<Label> m_PotenExtraLabel;
    Ref<Node> m_PotenArea, m_HiddenPotenArea, m_URPotenButton;

    // ---- Equipment

    Ref<Label> m_AutoEquipLabel;
    Ref<Node> m_UnEquipAllButton;
    Ref<Sprite> m_StatModeIcon;

    // ---- Costume

    /// The number being browsed, and the highest on offer.
    int m_nCurrentCostume = 0;
    int m_nCostumeMax = UpgradeRules::kFirstHiddenCostume;
    Ref<Sprite> m_CostumeSprite;
    Ref<Node> m_BlindCostume, m_CostumeEmptyArea, m_CostumeStatArea, m_CostumeLeftButton, m_CostumeRightButton;
    std::array<Ref<Sprite>, UpgradeRules::kCostumeOptions> m_CostumeStatIcon;
    std::array<Ref<Label>, UpgradeRules::kCostumeOptions> m_CostumeStatList;
    Ref<Label> m_CostumeStoneLabel, m_CostumeCashLabel, m_CostumeCurrentPower, m_CostumeDescLabel;
    Ref<Node> m_ChangeCostumeButton_Cash, m_ChangeCostumeButton_Item;

    // ---- Absorbing, and the partner

    /// The hero's power once the chosen copy is absorbed.
    float m_fAbsorbCp = 0;
    Ref<HeroListItem> m_AbsorbSource, m_AbsorbTarget, m_AbsorbResult, m_SecondHero;
    Ref<Node> m_AbsorbLED, m_SecondCharacterArea;
    Ref<Label> m_SecondHeroLabel, m_SecondHeroNameLabel;

    // ---- Soul

    Ref<Label> m_SoulTitle, m_NoneLeaderLabel, m_SoulLeaderTitle;
    Ref<Node> m_NoneLeaderArea, m_SoulArea_Leader, m_SoulArea_Monster;
    Ref<SpriteAnimator> m_SoulLeaderAnimator;
    std::array<Ref<Label>, 4> m_SoulLeaderSkill;
    Ref<SkillLabelObject> m_SoulSkill1, m_SoulSkill2;
    Ref<Sprite> m_SoulMonsterIcon_Leader;
    Ref<Label> m_SoulMonster_LeaderSoulCount, m_SoulExchangeLabel;
    Ref<Node> m_Soul_EnableArea;
    Ref<Label> m_Soul_DisableLabel, m_Soul_NeedSoul, m_Soul_NeedStone, m_SoulButtonLabel;

    // ---- Tactics

    Ref<Node> m_TaticsArea, m_TaticsButtonArea, m_TaticsButtonArea_Empty, m_TaticsEffectArea;
    std::vector<Ref<TaticsItem>> m_TaticsList;
    Ref<Label> m_TaticsEmptyMessage, m_TaticsHeroStoneNeed, m_TaticsMoonStoneNeed;
    Ref<SpriteAnimator> m_TaticsAnimator;
};

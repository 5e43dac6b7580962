#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/power/CombatStats.h"
#include "shell/window/CWindow.h"

class Button;
class CirclePartProgress;
class EnchantSlot;
class ItemIcon;
class Label;
class PotenProgress;
class ScrollList;
class SelectEnchantStoneWindow;
class Sprite;
class StarGradeProgress;
struct CEnchantItemInfoResultData;
struct CItemData;
struct ItemCode;

/// One piece of equipment on a long page, with every way to improve it.
class ItemInfoWindow : public CWindow {
public:
    /// `onClose` runs once the window is hidden; an empty one keeps the last.
    void ShowItemInfoWindow(int64_t itemSid, Action onClose);
    /// False, with nothing changed, for an unknown serial.
    bool SetItem(int64_t itemSid, bool resetScroll);
    void UpdateItem();
    void OnEnchantChange() { ShowUpgrade(); }
    void OnCloseWindow() override;

    void OnNextItem() { SetCurrentNavigateItem(m_nHeroItemNavigateIdx + 1); }
    void OnPrevItem() { SetCurrentNavigateItem(m_nHeroItemNavigateIdx - 1); }
    void OnInquiryItem();

    // ItemInfoWindowLevels.cpp
    void OnLevelUpItem() { BreakLimitItemInfo("LEVELUP"); }
    void OnBreakLimit();
    void OnInsigniaEnchant();
    void OnShowInsigniaHelp();

    // ItemInfoWindowEnchant.cpp
    void OnSelectEnchantStone();
    void OnEnchantNormal();
    void OnEnchantAdvance();
    void ApplyEnchant(const CEnchantItemInfoResultData& reply);

    // ItemInfoWindowEvolution.cpp
    void OnEvolution_Item() { EvolutionItemInfo("ITEM"); }
    void OnEvolution_Cash() { EvolutionItemInfo("CASH"); }

    // ItemInfoWindowOwner.cpp
    void OnGotoHero();
    void OnGotoPellow();
    void OnManageItem();
    void OnItemUnEquip();
    void OnSetBelongItem();
    void OnUnSetBelongItem();
    void OnDiassembleItem();

    void Bind(Binder& layout) override;

    std::array<Ref<EnchantSlot>, 6> m_EnchantSlotList;
    Ref<ScrollList> m_Scroller;

private:
    /// Asks the question first, unless `ask` has been cleared by its "don't ask again" box.
    void AskThen(bool& ask, const std::string& question, Action send);
    /// Redraws after a change to the item.
    void ShowUpgrade();
    void MakeHeroItemList();
    void SetCurrentNavigateItem(int index);
    void AnimateStatChanges();
    void ShowHeader();
    void ShowOptions();
    void ShowPotential();
    void SetHeroStatData();
    void InquiryInfo();
    /// The item's table row; an empty one when the tables do not know its code, so that the page still opens.
    const ItemCode& Row() const;

    // ItemInfoWindowLevels.cpp
    void BindLevels(Binder& layout);
    void UpdateLevels();
    void UpdateExtraBreak();
    static int GetForgeValue();
    void BreakLimitItemInfo(const char* mode);
    void UpdateInsignia();
    void UpdateInsigniaNeeds(int nextCode);

    // ItemInfoWindowEnchant.cpp
    void BindEnchant(Binder& layout);
    void UpdateEnchant();
    void SetEnchantStone(int stoneCode);
    void EnchantItemInfo(bool advanced);

    // ItemInfoWindowEvolution.cpp
    void BindEvolution(Binder& layout);
    void UpdateEvolution();
    void ShowEvolutionEffects(const ItemCode& row);
    void ShowEvolutionPrices(const ItemCode& row);
    void ShowShieldExtra(const ItemCode& row);
    void EvolutionItemInfo(const char* mode);
    void SendEvolutionItem(const char* mode);

    // ItemInfoWindowOwner.cpp
    void BindOwner(Binder& layout);
    void UpdateOwner();
    /// Empty when nobody wears the item.
    std::string WearerName() const;
    void BelongItemInfo(const char* mode);

    Ref<Label> m_ItemNameLabel;
    Ref<Label> m_ItemLevelLabel;
    Ref<ItemIcon> m_Icon;
    Ref<Node> m_SREffect;
    Ref<StarGradeProgress> m_StarGradeProgress;
    Ref<Node> m_ItemNavigator;
    /// Previous and next, which have nothing to turn to while the wearer has only this one on.
    std::vector<Ref<Button>> m_ItemNavigateButtons;
    /// The two base stats.
    std::array<Ref<Label>, 2> m_StatLabel;
    std::array<Ref<Label>, 2> m_StatValue;
    std::array<Ref<Sprite>, 2> m_StatIcon;
    Ref<Label> m_StatOptionLabel;
    Ref<Label> m_StatOptionExtraLabel;
    Ref<PotenProgress> m_PotenArea;
    Ref<Node> m_HiddenPotenArea;
    std::array<Ref<Label>, 8> m_DetailLabel;
    std::array<Ref<Sprite>, 8> m_DetailIcon;
    Ref<Label> m_HistoryLabel;

    Ref<Node> m_LevelUpItemArea;
    Ref<Label> m_LevelUpCoinLabel;
    Ref<Label> m_LevelUpButtonLabel;
    Ref<Node> m_BreakLimitArea;
    Ref<Label> m_BreakLimitBtnLabel;
    Ref<Label> m_LevelupItemStoneCountLabel;
    Ref<Label> m_ItemLevelupStoneLabel;
    Ref<Label> m_BookItemLabel;
    Ref<CirclePartProgress> m_LevelupCircleProgress;
    Ref<Node> m_BreakLimitExtraArea;
    Ref<Label> m_ExtraBreakLimitLabel;
    std::array<Ref<Label>, 2> m_ExtraBreakLimitItemCntLabel;

    Ref<Sprite> m_InsigniaIcon_Main;
    Ref<Sprite> m_InsigniaIcon_Need;
    Ref<Sprite> m_InsigniaIcon_Cnt;
    Ref<Label> m_InsigniaLevel;
    Ref<Label> m_InsigniaValue;
    Ref<Label> m_InsigniaItemNeed;
    Ref<Label> m_InsigniaCoinNeed;
    Ref<Label> m_InsigniaItemCnt;
    Ref<Node> m_InsigniaActionArea;
    Ref<Node> m_InsigniaMaxArea;

    Ref<Label> m_EnchantStoneNameLabel;
    Ref<Sprite> m_EnchantStoneSprite;
    Ref<Label> m_AdvancedPriceLabel;
    Ref<SelectEnchantStoneWindow> m_SelectEnchantStoneWindow;

    Ref<Sprite> m_ItemEvolutionWeaponSprite;
    Ref<Label> m_ItemEvolution1;
    Ref<Label> m_ItemEvolution2;
    Ref<Label> m_ItemEvolution3;
    Ref<Label> m_ItemEvolution_Special;
    /// The two price buttons, which also serve the transform stage.
    Ref<Node> m_EvolutionArea;
    Ref<Node> m_TransformArea;
    Ref<Node> m_EvolutionArea_Empty;
    Ref<Sprite> m_ItemEvolutionItemSprite;
    Ref<Label> m_ItemEvolutionPrice_Item;
    Ref<Label> m_ItemEvolutionPrice_Cash;
    Ref<Sprite> m_ItemEvolutionItemSprite_Rest;
    Ref<Label> m_ItemEvolutionItemLabel_Rest;
    Ref<Node> m_ShieldExtraArea;
    Ref<Label> m_ShieldExtraTitle;
    Ref<Label> m_ShieldExtraDesc;
    Ref<Label> m_ShieldExtraItem;
    Ref<Node> m_ShieldExtraButton;
    Ref<Node> m_ShieldExtraMax;

    Ref<Node> m_HeroArea;
    Ref<Node> m_HeroEmptyArea;
    Ref<Node> m_PellowArea;
    Ref<Node> m_PellowEmptyArea;
    Ref<Sprite> m_ItemOwnerHeroSprite;
    Ref<Label> m_ItemOwnerHeroName;
    Ref<Node> m_UnEquipButton;
    Ref<Node> m_BelongButton_Set;
    Ref<Node> m_BelongButton_UnSet;
    Ref<Node> m_DiassembleButton;

    Action m_CloseDelegate;
    /// The store's own record: replies are written into it.
    Shared<CItemData> m_ItemData;
    int64_t m_nItemSID = 0;
    /// The serials of all that the item's wearer has on.
    std::vector<int64_t> m_HeroItemList;
    int m_nHeroItemNavigateIdx = 0;
    /// The stats as last drawn, and whose they were.
    CombatStats m_OldStats;
    int64_t m_nOldItemSID = 0;
    bool m_bSetDefaultStone = false;
    int m_nCurrentEnchantStoneCode = 0;

    bool m_bNormalAsk = true;
    bool m_bAdvancedAsk = true;
    bool m_bBreakLimitAsk = true;
    bool m_bBreakLimitExtraAsk = true;
    bool m_bEvolutionItemAsk = true;
    bool m_bEvolutionShieldAsk = true;
};

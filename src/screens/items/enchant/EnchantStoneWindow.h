#pragma once

#include <vector>

#include "shell/window/CWindow.h"

class EnchantSlot;
class Label;
class SimpleTabButton;
class Sprite;
class StarArea;
struct CItemData;

/// How a slot's new roll is paid.
enum class eChangeEnchantType { None = 0, GodStone = 1, MoonStone = 2 };

/// Works on one enchanted slot of the item in the detail window: rolls it again, or sets a jewel into it.
class EnchantStoneWindow : public CWindow {
public:
    /// `onChange` runs after each change to the slot. Paging is a showing that is not the first.
    void ShowEnchantStoneWindow(const EnchantSlot& slot, Action onChange, bool firstShow);

    void OnShowEnchantArea() { ShowTab(true); }
    void OnShowJewelryArea() { ShowTab(false); }
    void OnEnchantStone() { EnchantItemInfo(eChangeEnchantType::GodStone); }
    void OnEnchantMoonstone() { EnchantItemInfo(eChangeEnchantType::MoonStone); }
    void OnEnchantJewelItem_Item() { EnchantJewelItemInfo("ITEM"); }
    void OnEnchantJewelItem_Cash() { EnchantJewelItemInfo("CASH"); }
    void OnSelectJewelStone();
    void OnShowJewelHelp();
    void OnPrevPage() { GotoPage(m_nPage - 1); }
    void OnNextPage() { GotoPage(m_nPage + 1); }

    void Bind(Binder& layout) override;

private:
    void UpdateData(const EnchantSlot& slot);
    void ShowJewel();
    void ShowPrices(const CItemData& item);
    void ShowTab(bool enchantTab);
    void SetMarker();
    /// The slots from the first up to the first empty one, which the arrows turn through.
    static int PageCount();
    void GotoPage(int page);
    void EnchantItemInfo(eChangeEnchantType payment);
    void EnchantJewelItemInfo(const char* mode);
    void ShowChange(Node& place);

    Ref<EnchantSlot> m_EnchantSlot;
    Ref<SimpleTabButton> m_EnchantButton;
    Ref<SimpleTabButton> m_JewelButton;
    Ref<Label> m_PageLabel;
    std::vector<Ref<Node>> m_PageButtons;
    std::vector<Ref<Sprite>> m_SlotMarkerList;

    Ref<Node> m_EnchantArea;
    Ref<Label> m_CashPrice;
    Ref<Label> m_StonePrice;
    Ref<Label> m_StoneCountLabel;

    Ref<Node> m_JewelryArea;
    Ref<Sprite> m_SingleJewelSprite;
    Ref<StarArea> m_JewelStar;
    Ref<Label> m_SingleRatioLabel;
    Ref<Label> m_RatioLabel;
    Ref<Label> m_StatLabel;
    Ref<Label> m_EnchantStoneNameLabel;
    Ref<Sprite> m_EnchantStoneSprite;
    Ref<Sprite> m_ButtonJewelStone;
    Ref<Label> m_JewelCountPriceLabel;
    Ref<Label> m_JewelCashPriceLabel;

    Action m_hDelegate;
    /// The chosen jewel, which carries over to other slots and items.
    int m_nCurrentEnchantStoneCode = 0;
    int m_nPage = 0;
};

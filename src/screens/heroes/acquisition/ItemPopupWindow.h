#pragma once

#include <cstdint>
#include <functional>

#include "shell/window/CWindow.h"

class HeroItem_Simple;
class ItemObjectListItem;
class Label;
class PotenProgress;
struct CHeroData;
struct CItemData;

enum class eItemPopupType { None = 0, Hero = 1, Item = 2 };

/// Presents one hero or piece of equipment that the player has just obtained.
class ItemPopupWindow : public CWindow {
public:
    using OnChoice = std::function<void(ItemPopupWindow&)>;

    // Both show the popup. In exchange mode Continue takes the place of Close.
    void SetHero(int64_t heroSid);
    void SetItem(int64_t itemSid, bool exchangeMode = false);
    /// Shows it again as it was, but out of exchange mode.
    void ShowItemPopupWindow();
    /// Runs after Detail and Continue, not after a plain close.
    void SetEventHandler(OnChoice handler) { m_hDelegate = std::move(handler); }

    void OnDetail() { Leave(true); }
    void OnContinue() { Leave(false); }

    bool IsShowDetail() const { return m_bShowDetail; }
    eItemPopupType GetItemType() const { return m_eItemPopupType; }
    int64_t GetSID() const;

    void Bind(Binder& layout) override;

    bool m_bExchangeMode = false;

private:
    void Present(eItemPopupType type, bool exchangeMode);
    void Leave(bool forDetail);

    Ref<HeroItem_Simple> m_HeroItem;
    Ref<PotenProgress> m_HeroPoten;
    Ref<Label> m_HeroNameLabel;
    Ref<Label> m_HeroCPLabel;
    Ref<ItemObjectListItem> m_EquipItem;
    Ref<PotenProgress> m_EquipPoten;
    Ref<Label> m_EquipNameLabel;
    Ref<Label> m_EquipOptionLabel;
    Ref<Node> m_CharacterArea;
    Ref<Node> m_ItemArea;
    Ref<Node> m_CloseButton;
    Ref<Node> m_ContinueButton;

    Shared<CHeroData> m_HeroData;
    Shared<CItemData> m_ItemData;
    eItemPopupType m_eItemPopupType = eItemPopupType::None;
    OnChoice m_hDelegate;
    bool m_bShowDetail = false;
};

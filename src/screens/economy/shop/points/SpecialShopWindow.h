#pragma once

#include <functional>
#include <vector>

#include "data/enums/eSpecialShopType.h"
#include "shell/window/CWindow.h"

class ColosseumStartWindow;
class Label;
class SpecialShopItem;
class Sprite;
class UIButtonHelper;

/// The shop of one battle mode, which sells for that mode's points or materials. It closes after one purchase.
class SpecialShopWindow : public CWindow {
public:
    using OnClose = std::function<void(SpecialShopWindow&)>;

    void ShowSpecialShopWindow(eSpecialShopType hShopType, OnClose hDelegate, int nShopPoint);
    void OnCloseWindow() override;

    /// The start window that shows the points and ranks of a league's shop.
    static ColosseumStartWindow& LeagueWindow(eSpecialShopType shop);

    void Bind(Binder& layout) override;

private:
    void StockShelves();
    void AskToBuy(int nItemID);
    void UpdateRewardArea();
    void OnRecvMaxRankReward();

    std::vector<Ref<SpecialShopItem>> m_ItemList;
    Ref<Label> m_TitleLabel;
    Ref<Node> m_ShopPointArea;
    Ref<Sprite> m_ShopPointIcon;
    Ref<Label> m_ShopPointLabel;
    Ref<Node> m_MaterialHint;
    Ref<Node> m_RewardArea;
    Ref<Label> m_RewardRank;
    Ref<Label> m_RewardPoint;
    Ref<Sprite> m_RewardIcon;
    Ref<UIButtonHelper> m_ClaimButton;

    OnClose m_hDelegate;
    eSpecialShopType m_SpecialShopType = eSpecialShopType::None;
    /// The points owed for the best rank reached.
    int m_nRestPoint = 0;
};

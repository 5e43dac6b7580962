#pragma once

#include "data/rules/VillageRules.h"
#include "shell/window/CWindow.h"

class ConsumableItem_Counter;
class Label;
class Sprite;
class VillageStructure;

enum class eVillagePopupResult { None, LevelUp, Refresh };

/// One building: what it gives, what its next step costs, and the ways into its own screens.
class VillagePopupWindow : public CWindow {
public:
    using OnResult = std::function<void(VillagePopupWindow&)>;

    /// `onResult` runs on closing, and also after each purchase of materials.
    void ShowVillagePopupWindow(const VillageStructure& structure, OnResult onResult);
    void UpdateData(bool show);
    void OnCloseWindow() override;

    // VillagePopupWindowActions.cpp
    void OnLevelUp();
    /// Slots count from 1.
    void BuyBuildingMaterial(int slot);
    void OnRecvTowerReward();
    void OnExchangeTowerCoin();
    void OnEnterStructure();
    void OnExpand();
    void OnFreeMoonsStoneView();

    void Bind(Binder& layout) override;

    eVillagePopupResult m_eResult = eVillagePopupResult::None;

private:
    void DrawBuilding();
    void DrawCost(const VillageRules::WorkCost& cost);
    void DrawButtons(bool canGrow);
    /// Shows the cost of the next step, or what takes its place at the top level.
    void ExpandWindow(bool expand);
    bool CanExpand() const;
    Routine CheckTowerReward();

    // VillagePopupWindowActions.cpp
    void BuildingWorkInfo();
    void ReceiveTowerRewardInfo(const char* mode);

    Ref<Sprite> m_StructureSprite;
    Ref<Label> m_StructureName;
    Ref<Label> m_StructureOption;

    Ref<Node> m_ConsumableArea;
    std::vector<Ref<ConsumableItem_Counter>> m_ConsumableList;
    Ref<Node> m_ConsumableNone;
    Ref<Label> m_CoinPrice;
    Ref<Label> m_RequireStructure;
    Ref<Node> m_MaxLevelAlert;
    Ref<Node> m_MainTowerCoinExchangeArea;
    Ref<Label> m_ExchangePrice;
    Ref<Label> m_ExchangeGain;

    Ref<Node> m_ActionButton;
    Ref<Label> m_ActionLabel;
    Ref<Node> m_EnterButton;
    Ref<Node> m_ClaimButton;
    Ref<Label> m_TowerRewardTimeLabel;
    Ref<Node> m_RewardLED;
    Ref<Node> m_ExpandButton;
    Ref<Node> m_CircusButton;

    OnResult m_hDelegate;
    eVillageCode m_nStructureID = eVillageCode::None;
    bool m_bReasearchMode = false;
    /// Seconds until the main tower's reward; negative once it is due.
    int64_t m_nTowerRestTime = -kClaimDelay;

    /// The claim opens this many seconds late, so that the server's clock has surely got there too.
    static constexpr int kClaimDelay = 3;
};

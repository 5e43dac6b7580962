#pragma once

#include "shell/window/CWindow.h"

class FarmField;
class Label;
struct CItemObject;

/// The tool that is dragged across the plots.
enum class eHarvestType { None, Carrot, MoonStone, Sickle };

/// The carrot farm: its plots and tools, the market and the storage.
class CarrotFarmWindow : public CWindow {
public:
    void ShowCarrotFarmWindow();
    void HideWindow() override;
    void UpdatePrice();
    void OnBuyCarrot();
    void OnBuyExpand();

    void OnHarvestPress() { TakeTool(eHarvestType::Sickle, m_DragIconSickle); }
    void OnCarrotSeedPress() { TakeTool(eHarvestType::Carrot, m_DragIconCarrot); }
    void OnStoneSeedPress() { TakeTool(eHarvestType::MoonStone, m_DragIconMoonStone); }
    void OnHarvestRelease();
    bool IsHarvestMode() const { return m_eFarmSeedType != eHarvestType::None; }
    eHarvestType GetSeedType() const { return m_eFarmSeedType; }

    /// Keeps a harvest's result while it flies to the top bar. Returns what to do when it lands.
    Action HoldHarvest(const Shared<CItemObject>& result);
    static void UpdateLobbyBadge();

    void Bind(Binder& layout) override;

    std::vector<Ref<FarmField>> m_FarmFieldList;

private:
    void Update() override;

    void DrawStorage();
    void OpenPlots();
    void TakeTool(eHarvestType tool, Ref<Node> icon);
    void DragTool();

    Ref<Label> m_TitleLabel;
    Ref<Node> m_CarrotSprite;
    Ref<Label> m_CarrotPrice;
    Ref<Label> m_CarrotCount;
    Ref<Label> m_CarrotMaxLabel;
    Ref<Label> m_CreateTimeLabel;
    Ref<Node> m_ExpandButton;
    Ref<Node> m_DragIconSickle;
    Ref<Node> m_DragIconCarrot;
    Ref<Node> m_DragIconMoonStone;

    eHarvestType m_eFarmSeedType = eHarvestType::None;
    Ref<Node> m_HarvestIcon;
};

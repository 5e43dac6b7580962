#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/window/CWindow.h"

class CharacterItem;
class LevelUpDragonControl;
class LevelUpTobbleControl;
class SpriteAnimator;
class TobbleWindowScroller;

/// The commander creature's page: its skin, its own item and its skills.
class ManageTobbleWindow : public CWindow {
public:
    using OnClose = std::function<void(ManageTobbleWindow&)>;

    void ShowTobbleWindow(OnClose onClose);
    void OnCloseWindow() override;
    /// The skin has changed; the next opening loads it.
    void ResetTobbleAnimator() { m_bLoadTobbleAnimator = false; }
    /// Redraws the skills.
    void SetButtonData();
    /// Redraws what the creature wears.
    void UpdateItem();

    void OnLeftCostume();
    void OnRightCostume();

    void Bind(Binder& layout) override;

    std::vector<Ref<LevelUpTobbleControl>> m_LevelUpTobbleControlList;
    Ref<LevelUpDragonControl> m_LevelUpDragonControl;
    Ref<TobbleWindowScroller> m_WindowScroller;

private:
    void LoadTobble();
    void UpdateCostume();
    void OfferSkin();
    void SetPlayerInfoInfo(const std::string& skin);
    void OnClickSlot(CharacterItem& slot);
    void ShowItemList(int slotId);
    void ShowAndUpdateItemInfo();

    Ref<SpriteAnimator> m_hTobbleAnimator;
    Ref<Node> m_CostumeButtonSet;
    std::vector<Ref<CharacterItem>> m_CharacterItemList;
    OnClose m_hDelegate;
    bool m_bLoadTobbleAnimator = false;
    int m_nCostumeIndx = 0;
};

#pragma once

#include <string>
#include <vector>

#include "data/CommonItemInfo.h"
#include "shell/window/CWindow.h"

class ItemRewardBox;
class Label;

/// The popup that lists what the player has just received: `Init`, then `AddReward` or `SetEmpty`, then show it.
class RewardResultWindow : public CWindow {
public:
    void Init();
    /// Rewards beyond the last cell are not shown.
    void AddReward(const CommonItemInfo& info);
    void SetEmpty();
    /// An empty title gives the usual one.
    void ShowRewardResultWindow(const std::string& title = {}, Action onClose = {});

    void OnCloseRewardResultWindow() { OnCloseWindow(); }
    void OnCloseWindow() override;
    void Bind(Binder& layout) override;

private:
    std::vector<Ref<ItemRewardBox>> m_ItemRewardBoxList;
    Ref<Label> m_TitleLabel;
    Ref<Node> m_EmptyArea;
    Ref<Node> m_RewardArea;
    size_t m_nRewardIdx = 0;
    Action m_hDelegate;
};

#pragma once

#include <functional>
#include <vector>

#include "shell/window/CWindow.h"

class StageLevelLabel;

/// The picker of a stage's difficulty. Grades above the limit can be picked too; the opener explains why not.
class StageLevelWindow : public CWindow {
public:
    using OnSelect = std::function<void(StageLevelWindow&)>;

    void ShowStageLevelWindow(int limit, OnSelect onSelect);
    void SelectLevel(int grade);
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

    /// 0 when it was closed without a choice.
    int m_nLevel = 0;

private:
    void InitButtons();

    std::vector<Ref<StageLevelLabel>> m_LabelList;
    OnSelect OnCompleteSelectLevel;
    int m_nLevelLimit = 0;
};

#pragma once

#include "shell/window/CWindow.h"

class Label;

/// The illustrated guide to the game. It remembers its page between openings.
class MainHelpWindow : public CWindow {
public:
    void ShowMainHelpWindow();

    void Bind(Binder& layout) override;

private:
    void OnLeft() { Turn(-1); }
    void OnRight() { Turn(1); }
    void Turn(int pages);
    void UpdateHelp();

    Ref<Label> m_TitleLabel;
    Ref<Label> m_DescLabel;
    Ref<Label> m_PageLabel;
    std::vector<Ref<Node>> m_PageList;
    int m_nPageIdx = 0;
};

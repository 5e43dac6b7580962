#pragma once

#include <string>

#include "shell/window/CWindow.h"

class Label;
class ScrollList;

/// One title and one text, behind the help button of a screen.
class HelpWindow : public CWindow {
public:
    void ShowHelpWindowWithID(const std::string& titleId, const std::string& textId);
    void ShowHelpWindow(const std::string& title, const std::string& text);

    void Bind(Binder& layout) override;

private:
    Ref<Label> m_TitleLabel;
    Ref<Label> m_DescLabel;
    Ref<ScrollList> m_Scroller;
};

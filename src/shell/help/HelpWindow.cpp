/*
 * Puts a title and a text into the window and fits the scroller to that text before showing it.
 * The variant that takes ids only looks up both strings and hands them on.
 */
#include "shell/help/HelpWindow.h"

#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "shell/GetString.h"
#include "shell/widgets/ScrollList.h"

REGISTER_COMPONENT(HelpWindow);

namespace {

constexpr float kTallestText = 480;

}  // namespace

void HelpWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_TitleLabel, m_DescLabel, m_Scroller);
}

void HelpWindow::ShowHelpWindowWithID(const std::string& titleId, const std::string& textId) {
    ShowHelpWindow(GetString(titleId), GetString(textId));
}

void HelpWindow::ShowHelpWindow(const std::string& title, const std::string& text) {
    m_TitleLabel->SetText(title);
    m_DescLabel->SetText(text);

    // The new text must be laid out before the content is measured, or the height could still be
    // that of the previous text.
    Layouts::Reflow(m_DescLabel->GetNode());
    // A content 300 high gets a scroller of 300; one of 900 is held at 480 and the rest is reached
    // by scrolling.
    const float height = std::min(Layouts::SizeOf(m_Scroller->Content()).y, kTallestText);
    Layouts::Resize(m_Scroller->GetNode(), {Layouts::SizeOf(m_Scroller->GetNode()).x, height});
    m_Scroller->ResetScroll();
    ShowWindow();
}

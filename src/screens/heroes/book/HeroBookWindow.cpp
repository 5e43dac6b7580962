#include "screens/heroes/book/HeroBookWindow.h"

#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "screens/heroes/book/HeroBookList.h"

REGISTER_COMPONENT(HeroBookWindow);

void HeroBookWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_HeroList, m_LeaderInfoArea);
}

void HeroBookWindow::ShowHeroBookWindow(OnClose onClose, eHeroBookMode mode) {
    m_hDelegate = std::move(onClose);
    m_hSelectedHero = nullptr;
    m_LeaderInfoArea->SetActive(mode == eHeroBookMode::SelectNormal);
    ShowWindow();
    // The note changes the height of the list, which places its cells by that height.
    Layouts::Reflow(m_HeroList->GetNode());
    m_HeroList->Init(mode);
}

void HeroBookWindow::OnCloseWindow() {
    Invoke(m_hDelegate, *this);
    CWindow::OnCloseWindow();
}

#include "screens/heroes/book/HeroBookWindow.h"

#include "engine/layout/Binder.h"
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
    m_HeroList->Init(mode);
}

void HeroBookWindow::OnCloseWindow() {
    Invoke(m_hDelegate, *this);
    CWindow::OnCloseWindow();
}

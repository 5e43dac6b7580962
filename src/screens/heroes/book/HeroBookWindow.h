#pragma once

#include <functional>

#include "screens/heroes/book/eHeroBookMode.h"
#include "shell/window/CWindow.h"

class HeroBookList;
struct HeroCode;

/// The catalogue of every hero and costume, which also serves to choose a hero for a stone request.
class HeroBookWindow : public CWindow {
public:
    using OnClose = std::function<void(HeroBookWindow&)>;

    void ShowHeroBookWindow(OnClose onClose, eHeroBookMode mode = eHeroBookMode::Book);
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

    /// The choice of a select mode; empty when the player went back.
    Shared<HeroCode> m_hSelectedHero;
    Ref<HeroBookList> m_HeroList;

private:
    Ref<Node> m_LeaderInfoArea;
    OnClose m_hDelegate;
};

#pragma once

#include <functional>
#include <vector>

#include "shell/window/CWindow.h"

class SpecialDungeonBox;

/// The four special dungeons on offer, the one that opens first at the top.
class SpecialDungeonWindow : public CWindow {
public:
    using OnClose = std::function<void(SpecialDungeonWindow&)>;

    void ShowSpecialDungeonWindow(OnClose hDelegate);
    void OnShowShop();
    void OnCloseWindow() override;
    /// Asks first. `onDone` runs once the server has answered, whatever it said.
    static void GiveUp(int dungeon, Action onDone);

    void Bind(Binder& layout) override;

private:
    std::vector<Ref<SpecialDungeonBox>> m_SpecialDungeonBoxList;
    OnClose m_hDelegate;
};

#pragma once

#include "shell/window/CWindow.h"

/// The buttons that drop from the top bar and lead to the inventories, the quests and the shop.
class SideMenuWindow : public CWindow {
public:
    /// The layout's tweens slide the buttons in whenever it is shown.
    void ShowSideMenuWindow() { ShowWindow(); }

    void Bind(Binder& layout) override;

private:
    void OnSideMenu_Mail();
    void OnSideMenu_Events();
    void OnSideMenu_Options();
};

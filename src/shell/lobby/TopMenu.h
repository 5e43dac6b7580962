#pragma once

#include "engine/scene/Component.h"

class CWindow;
class LEDBox;
class SideMenuWindow;
class SimpleProgressBar;

/// The bar across the top of every screen outside battles: level or back button, currencies and the menu button.
class TopMenu : public Component {
public:
    static TopMenu& Instance();
    static bool Exists();

    void Show(bool show);
    void UpdatePlayerExp();
    /// Shows the level on the lobby, and the back button anywhere else.
    void CheckMode();
    void OnBack();

    void OnShowSideMenu();
    void OnSideMenu_ManageHero();
    void OnSideMenu_ManageItem();
    void OnSideMenu_ManageConsumable();
    void OnSideMenu_ManageTobble();
    void OnSideMenu_Quest();
    void OnSideMenu_ShowShopWindow();
    /// The moonstone counter: the shop, at its moonstone packs.
    void OnShowMoonStones();

    void Bind(Binder& layout) override;

    Ref<SideMenuWindow> m_SideMenu;
    // Where rewards fly to.
    Ref<Node> m_MenuButton;
    Ref<Node> m_CashArea;
    Ref<Node> m_CoinArea;
    Ref<Node> m_StrengthArea;
    Ref<LEDBox> m_MailLED;
    Ref<LEDBox> m_EventLED;

private:
    /// The lobby is visible, and no page covers it.
    bool IsOnLobby() const;
    /// Closes the side menu and takes every screen away, to make room for another.
    void ClearScreen();
    /// The close action of the inventories.
    static void LeaveInventory(CWindow& inventory);

    Ref<Node> m_BackIcon;
    Ref<Node> m_LevelLabel;
    Ref<SimpleProgressBar> m_ExpProgressBar;
};

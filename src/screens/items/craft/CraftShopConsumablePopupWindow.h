#pragma once

#include <functional>

#include "shell/window/CWindow.h"

class Label;
class Sprite;

enum class eCraftShopConsumablePopupResult { Cancel = 0, Use = 1, Make = 2 };

/// Shows the material that a slot needs, to put it on the table or to have a piece of it made.
class CraftShopConsumablePopupWindow : public CWindow {
public:
    using OnClose = std::function<void(CraftShopConsumablePopupWindow&)>;

    void ShowCraftShopConsumablePopupWindow(int itemCode, OnClose onClose);
    void OnAct() { Close(eCraftShopConsumablePopupResult::Use); }
    void OnMake() { Close(eCraftShopConsumablePopupResult::Make); }
    void OnCancel() { Close(eCraftShopConsumablePopupResult::Cancel); }
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

    eCraftShopConsumablePopupResult m_eResult = eCraftShopConsumablePopupResult::Cancel;
    /// The buttons for a player who owns enough, and for one who does not.
    Ref<Node> m_ButtonSet_OK;
    Ref<Node> m_ButtonSet_OKCancel;

private:
    void Close(eCraftShopConsumablePopupResult result);

    Ref<Sprite> m_ItemSprite;
    Ref<Label> m_NameLabel;
    Ref<Label> m_DescLabel;
    OnClose m_Delegate;
};

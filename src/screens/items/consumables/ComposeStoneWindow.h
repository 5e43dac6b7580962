#pragma once

#include <cstdint>
#include <functional>

#include "shell/window/CWindow.h"

class DiassembleEnchantItem;
class Label;
class Toggle;
struct CConsumableItemData;

/// Turns a stack of stones, or half of it, into stones of the next level.
class ComposeStoneWindow : public CWindow {
public:
    using OnClose = std::function<void(ComposeStoneWindow&)>;

    void ShowComposeStoneWindow(int64_t stoneSid, OnClose onClose);
    void UpdateData();
    void OnCompose();
    void OnCancel();
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

    /// OK once stones have been composed.
    eMessageBoxResultType m_eResult = eMessageBoxResultType::CANCEL;

private:
    void Refuse(const std::string& message);
    void ComposeItemInfo();

    Ref<DiassembleEnchantItem> m_hSourceStone;
    Ref<DiassembleEnchantItem> m_hTargetStone;
    Ref<Label> m_RecipeLabel;
    Ref<Toggle> m_HalfCompose;

    OnClose m_Delegate;
    Shared<CConsumableItemData> m_hItemData;
    int m_nComposeSetSize = 2;
};

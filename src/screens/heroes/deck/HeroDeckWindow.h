#pragma once

#include <functional>
#include <string>

#include "battle/flow/start/BaseStartGameWindow.h"

struct CHeroDeckData;

/// Edits one of the two clan-war decks, and saves it on closing.
class HeroDeckWindow : public BaseStartGameWindow {
public:
    /// Reads `m_hWindowResult`: `OK` to go on, `OK_DONTASK` when the player left a deck that is not full.
    using OnClose = std::function<void(HeroDeckWindow&)>;

    /// `titleId` is a string id; `attackText` is finished text, or empty for the usual caption.
    void ShowHeroDeckWindow(eGameType type, OnClose onClose, bool attackMode, const std::string& titleId,
                            const std::string& attackText = {});
    void OnOK();
    void OnCancel();
    void OnCloseWindow() override;
    void ShowBaseWindow(int id) override { ShowWindow(); }

    void Bind(Binder& layout) override;

private:
    void SaveAndCloseWindow();
    void HideHeroDeckWindow();

    Ref<Node> m_AttackButtonSet;
    Ref<Node> m_OKButtonSet;
    Ref<Label> m_Title;
    Ref<Label> m_AttackTitle;
    OnClose m_hDelegate;
    Shared<CHeroDeckData> m_hHeroDeckDataBackup;
};

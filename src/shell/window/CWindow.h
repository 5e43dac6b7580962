#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "protocol/Send.h"
#include "shell/message/eMessageBoxType.h"

using OnCloseEvent = Action;

/// The base of every window: showing and hiding, the modal stack and the back key.
class CWindow : public Component {
public:
    ~CWindow() override;

    /// A window that was hidden comes to the front.
    virtual void ShowWindow();
    virtual void HideWindow();
    /// Close buttons and the back key come here. An override calls its own close action, then this.
    virtual void OnCloseWindow();

    /// Fires at every hide, whatever caused it.
    void SetCloseEventHandler(OnCloseEvent handler) { m_OnCloseEvent = std::move(handler); }
    bool IsVisible() const { return IsActiveSelf(); }

    /// Lets the back key work during a tutorial step.
    void SetEnableTutorialBack() { m_bTutorialBack = true; }
    void SetMoveBackMode(bool back) { m_bPressEscape = back; }
    /// The window is being closed by the back key or the top bar's back button.
    bool IS_MOVE_BACK() const { return m_bPressEscape; }
    /// `OnCloseWindow` with `IS_MOVE_BACK` set.
    void MoveBack();

    /// The window fills the screen, so the top bar goes in front of it.
    bool IsPage() const { return m_bPage; }
    /// `MainScene::ResetLayout` hides the window.
    bool IsInResetLayout() const { return m_bResetLayout; }
    /// Puts the shown window in front of the loading overlay, where the player can answer it while a request is under
    /// way. It goes back to its own place when it hides or is shown again.
    void StandInFrontOfLoading();

    void ReleaseBlock();
    void ClearBlockWithoutMe();
    /// Another modal window, or the loading overlay, keeps input from this window.
    static bool IsMessageBlock(const Ref<CWindow>& window);
    static Ref<CWindow> GetTopWindow();
    /// Empties the modal stack and leaves the windows as they are.
    static void ClearBlock();
    static bool ExistMessageBlock() { return !m_hWindowList.empty(); }
    static bool IsHideMenu();

    void Bind(Binder& layout) override;

    static inline bool GLOBAL_MESSAGE_BLOCK = false;

    bool m_bMessageBlock = false;
    bool m_bUseBackKey = false;
    bool m_bAnimation = false;
    bool m_bHideMenu = false;
    Ref<Node> m_WindowBody;
    eMessageBoxResultType m_hWindowResult = eMessageBoxResultType::CLOSE;
    bool m_bShow = false;
    bool m_bTutorialBack = false;

protected:
    /// A window with work of its own each frame calls `UpdateWindow` from its override.
    void Update() override { UpdateWindow(); }
    /// The back key's rule.
    void UpdateWindow();

    /// The free `Send`, whose reply is dropped if this window has been destroyed meanwhile.
    template <typename... Args>
    decltype(auto) Send(Args&&... args) {
        return ::Send(std::forward<Args>(args)...).While(*this);
    }

private:
    void PushOnStack();
    void LeaveStack();
    Routine StartWindowAniamtion();
    void SettleWindowBody();
    void ReturnToOwnPlace();

    static inline std::vector<CWindow*> m_hWindowList;
    /// The last frame in which a window opened or closed.
    static inline int64_t m_nChangeFrame = -1;

    bool m_bPage = false;
    bool m_bBackmost = false;
    bool m_bResetLayout = true;
    int m_nMessageBlock = 0;
    bool m_bEnableBlock = false;
    bool m_bPressEscape = false;
    /// Where the window belongs while it stands in front of the loading overlay.
    Ref<Node> m_hOwnPlace;
    OnCloseEvent m_OnCloseEvent;
    Vec2 m_DefaultPosition;
    bool m_bSetDefaultPosition = false;
    /// The last opening animated the body, which a hide may have cut short.
    bool m_bBodyAnimated = false;
};

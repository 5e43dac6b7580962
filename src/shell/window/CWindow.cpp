/*
 * Shows and hides windows and decides which of them may take input. Showing a modal window puts it
 * on a stack shared by all windows, and hiding takes it off; the last entry that is active in the
 * scene is the top one. Each window's `UpdateWindow` watches the back key and closes its window
 * only if `IsMessageBlock` lets it through and no window has opened or closed in this frame.
 * Opening may also animate the body, and a later opening without animation puts that body back to
 * rest.
 */
#include "shell/window/CWindow.h"

#include "engine/core/Log.h"
#include "engine/core/NullError.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Tweens.h"
#include "engine/widgets/Panel.h"
#include "shell/MainScene.h"
#include "shell/window/BlockerWindow.h"

REGISTER_COMPONENT(CWindow);
REGISTER_COMPONENT(BlockerWindow);

namespace {

constexpr Vec2 kDropHeight{0, 50};

}  // namespace

CWindow::~CWindow() {
    // The list holds raw pointers, so a window must take itself out before it is destroyed.
    std::erase(m_hWindowList, this);
    if (m_hWindowList.empty()) m_nChangeFrame = -1;
}

void CWindow::Bind(Binder& layout) {
    layout.Field("modal", m_bMessageBlock);
    layout.Field("back", m_bUseBackKey);
    layout.Field("animation", m_bAnimation);
    layout.Field("hide-menu", m_bHideMenu);
    layout.Field("page", m_bPage);
    layout.Field("backmost", m_bBackmost);
    layout.Field("reset", m_bResetLayout);
    BIND_OPTIONAL(layout, m_WindowBody);
    BIND_ACTIONS(layout, OnCloseWindow);
}

void CWindow::ShowWindow() {
    m_hWindowResult = eMessageBoxResultType::CLOSE;
    // This comes before the reordering below, which must act among the window's own siblings and
    // not those of the loading tier.
    ReturnToOwnPlace();
    // A window that is already visible keeps its place in the order and on the stack. A hidden one
    // drops any entry it still has, so that the push below puts it on top.
    if (!IsVisible()) {
        m_nChangeFrame = Time::Frame();
        m_bBackmost ? GetNode().SetSiblingIndex(0) : GetNode().BringToFront();
        LeaveStack();
    }
    SetActive(true);
    if (m_bAnimation && m_WindowBody) {
        RestartRoutine(&CWindow::StartWindowAniamtion);
    } else {
        SettleWindowBody();
    }
    m_bShow = true;

    if (m_bMessageBlock && !m_bEnableBlock) PushOnStack();
    if (m_nMessageBlock > 0) GLOBAL_MESSAGE_BLOCK = true;
    if (MainScene::Exists()) MainScene::Instance().ArrangeTopMenu();
}

void CWindow::HideWindow() {
    // The window is already hidden when the event runs, so a handler may show it again. A window
    // that was not visible fires no event but still leaves the stack.
    if (IsVisible()) {
        m_nChangeFrame = Time::Frame();
        m_bShow = false;
        SetActive(false);
        ReturnToOwnPlace();
        Invoke(m_OnCloseEvent);
    }

    // The close event may have shown this window again.
    if (!IsVisible()) LeaveStack();
    if (m_nMessageBlock < 1) GLOBAL_MESSAGE_BLOCK = false;
    if (MainScene::Exists()) MainScene::Instance().ArrangeTopMenu();
}

void CWindow::StandInFrontOfLoading() {
    if (!IsVisible() || !MainScene::Exists()) return;
    // Only the first call records the parent; a second would otherwise take the loading tier for
    // the window's own place.
    if (!m_hOwnPlace) m_hOwnPlace = GetNode().Parent();
    GetNode().SetParent(MainScene::Instance().TierNode(WindowSlotBase::Tier::Loading), Node::Keep::LocalPosition);
    // The press that brought it forward must not also answer it.
    m_nChangeFrame = Time::Frame();
}

void CWindow::ReturnToOwnPlace() {
    if (m_hOwnPlace) GetNode().SetParent(*std::exchange(m_hOwnPlace, nullptr), Node::Keep::LocalPosition);
}

void CWindow::OnCloseWindow() {
    // Something gone that the close still reached for is noted, and the caller goes on.
    try {
        HideWindow();
    } catch (const NullError& error) {
        Log::Info("{}", error.what());
    }
}

void CWindow::MoveBack() {
    // The flag is up around the close, so that an override of `OnCloseWindow` can ask
    // `IS_MOVE_BACK`.
    SetMoveBackMode(true);
    Shielded([this] { OnCloseWindow(); });
    SetMoveBackMode(false);
}

void CWindow::UpdateWindow() {
    if (!Input::WasKeyReleased(Key::Back) || !m_bUseBackKey || IsMessageBlock(this)) return;
    // One press closes one window, and not also the one that this uncovers or opens.
    if (m_nChangeFrame == Time::Frame()) return;

    MainScene& scene = MainScene::Instance();
    if (scene.m_PauseSplash.IsVisible()) return;
    if (m_bTutorialBack || !scene.RefuseInTutorial()) MoveBack();
}

void CWindow::PushOnStack() {
    m_hWindowList.push_back(this);
    m_bEnableBlock = true;
    ++m_nMessageBlock;
}

void CWindow::LeaveStack() {
    std::erase(m_hWindowList, this);
    ReleaseBlock();
}

void CWindow::ReleaseBlock() {
    m_bEnableBlock = false;
    m_nMessageBlock = 0;
}

void CWindow::ClearBlockWithoutMe() {
    // This releases the present window as well, so the push leaves it as the sole entry, with a
    // count of 1.
    ClearBlock();
    PushOnStack();
}

bool CWindow::IsMessageBlock(const Ref<CWindow>& window) {
    // A recorded own place means that the window stands in front of the loading overlay, so
    // loading does not block it, though another top window still does.
    const bool inFront = window && window->m_hOwnPlace;
    if (!inFront && MainScene::Exists() && MainScene::Instance().IsLoadingSplash()) return true;
    const Ref<CWindow> top = GetTopWindow();
    return window && top && window != top;
}

// A window that was hidden without being closed, by ResetLayout for one, must not keep the input from the rest.
Ref<CWindow> CWindow::GetTopWindow() {
    const auto top = std::find_if(m_hWindowList.rbegin(), m_hWindowList.rend(),
                                  [](const CWindow* window) { return window->IsActiveInScene(); });
    return top == m_hWindowList.rend() ? nullptr : *top;
}

void CWindow::ClearBlock() {
    for (CWindow* window : std::exchange(m_hWindowList, {})) window->ReleaseBlock();
}

bool CWindow::IsHideMenu() {
    return std::ranges::any_of(m_hWindowList, &CWindow::m_bHideMenu);
}

Routine CWindow::StartWindowAniamtion() {
    m_bBodyAnimated = true;
    const Ref<Panel> panel = m_WindowBody->GetComponent<Panel>();
    panel->SetAlpha(0);
    co_await RealSeconds(0.03f);

    // The raised start is taken from the body's place once, since later the body may be caught in
    // mid-drop. A body resting at (0, 0) starts at (0, 50) and falls back to (0, 0).
    if (!std::exchange(m_bSetDefaultPosition, true)) m_DefaultPosition = m_WindowBody->Position() + kDropHeight;
    m_WindowBody->SetPosition(m_DefaultPosition);
    panel->SetAlpha(0.5f);
    TweenPosition::Begin(*m_WindowBody, 0.5f, m_DefaultPosition - kDropHeight).SetEase(Ease::BounceIn);
    TweenAlpha::Begin(*m_WindowBody, 0.3f, 1).SetEase(Ease::InOut);
}

void CWindow::SettleWindowBody() {
    // An opening without animation must not resume the faded, raised body of one that was closed half-way.
    if (!std::exchange(m_bBodyAnimated, false) || !m_WindowBody) return;
    if (const auto drop = m_WindowBody->GetComponent<TweenPosition>()) drop->Stop();
    if (const auto fade = m_WindowBody->GetComponent<TweenAlpha>()) fade->Stop();
    // A hide during the first short wait comes before the position is recorded, and the body has
    // then not moved.
    if (m_bSetDefaultPosition) m_WindowBody->SetPosition(m_DefaultPosition - kDropHeight);
    m_WindowBody->GetComponent<Panel>()->SetAlpha(1);
}

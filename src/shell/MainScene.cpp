/*
 * Runs the root of the game scene: the constructor publishes the instance, Awake prepares the
 * settings and the landing window, and Update handles the back key and the click effect. Windows
 * join a list through AdoptWindow. ResetLayout hides them and notes which were showing,
 * RestoreLayout puts that back, and CheckExit counts the open ones before it asks about quitting.
 * FrontPage finds the page that ArrangeTopMenu puts the top bar in front of.
 */
#include "shell/MainScene.h"

#include "data/SessionData.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "shell/AudioPlayer.h"
#include "shell/LoadingSplash.h"
#include "shell/lobby/SideMenuWindow.h"
#include "shell/lobby/TopMenu.h"
#include "shell/message/MessageBox.h"
#include "shell/message/RetryBox.h"
#include "shell/widgets/ScrollList.h"
#include "shell/window/CWindow.h"
#include "startup/bridge/ExternalInterface.h"
#include "startup/landing/SplashManager.h"
#include "startup/purchase/Purchases.h"
#include "startup/story/IntroWindow.h"

REGISTER_COMPONENT(MainScene);

namespace {

Ref<MainScene> instance;

const bool kRegistered = Scene::Register("MainScene", [](Node& root) { Layouts::Instantiate("MainScene", root); });

bool IsOpenPage(const Node& node) {
    const Ref<CWindow> window = node.IsActiveSelf() ? node.GetComponent<CWindow>() : nullptr;
    return window && window->IsPage();
}

}  // namespace

MainScene::MainScene() {
    instance = this;
}

// Exists() must hold, as the reference is taken without a check.
MainScene& MainScene::Instance() {
    return *instance;
}

bool MainScene::Exists() {
    return static_cast<bool>(instance);
}

void MainScene::LoadFirstScene() {
    // The session may just have been reset, so no label or badge may poll it in what is left of this frame.
    if (Exists()) Instance().SetActive(false);
    Scene::Instance().Load(SplashManager::kSceneName);
}

void MainScene::Bind(Binder& layout) {
    layout.Field("m_ShowStartUpLog", Util::m_ShowStartUpLog);
    BIND_FIELDS(layout, AWAKE_ACTION, RESET_LAYOUT, m_AudioPlayer, m_RetryBox, m_WindowTier, m_MessageTier,
                m_LoadingTier, m_TopTier, STORY_VIEW, m_CommonViewTransform, m_StatAnimationArea, m_GameView,
                m_PlaySplash, m_ClickEffect, m_FrameTimeLabel, m_TopMenu);
}

void MainScene::Awake() {
    // The layout sets this flag, so Bind has to run before Awake.
    if (!AWAKE_ACTION) return;

    SessionData& session = SessionData::Instance();
    session.LoadLocalSetting();
    if (RESET_LAYOUT) {
        ResetLayout();
        ShowLandingWindow();
    }
    SetDisconnectEvent();
    // ShowPauseSplash sets the time scale to 0 and the scale does not belong to this object, so a
    // new scene sets it afresh.
    Time::SetScale(session.BASE_TIME_SCALE);
    SetDefaultTargetFrameRate();
    LoadLanguageCode(false);
}

void MainScene::Start() {
    Invoke(m_hInitDelegate);
    ExternalInterface::Instance().SetIAPEvent(Purchases::m_hPurchaseResultEvent);
}

void MainScene::Update() {
    // Each frame moves the value a tenth of the way to the latest frame time: from 0, steady 20 ms
    // frames give 2 ms, then 3.8 ms. It runs ahead of the AWAKE_ACTION check, so the label also
    // works in scenes that borrow the root.
    deltaTime += (Time::Delta() - deltaTime) * 0.1f;
    if (m_bShowFPS) UpdateFrameTimeLabel();
    if (!AWAKE_ACTION) return;

    if (Input::WasKeyReleased(Key::Back)) {
        SideMenuWindow& sideMenu = *m_TopMenu->m_SideMenu;
        sideMenu.IsVisible() ? sideMenu.OnCloseWindow() : CheckExit();
    }
    UpdateClickEffect();
}

void MainScene::UpdateClickEffect() {
    const bool held = Input::IsPointerHeld();
    // True only in the frame where the pointer goes down, so holding or dragging does not restart
    // the effect.
    if (held && !m_bMouseDownCheck) {
        m_ClickEffect->GetNode().SetWorldPosition(Input::PointerPosition());
        m_ClickEffect->SetActive(true);
        m_ClickEffect->Clear();
        m_ClickEffect->Play();
    }
    m_bMouseDownCheck = held;
}

void MainScene::ClearClickEffect() {
    m_ClickEffect->Clear();
    m_ClickEffect->SetActive(false);
}

void MainScene::UpdateFrameTimeLabel() {
    m_FrameTimeLabel->SetActive(true);
    m_FrameTimeLabel->SetText(fmt::format("{:.1f} ms ({:.0f} fps) Base:{}", deltaTime * 1000, 1 / deltaTime,
                                          SessionData::Instance().LOCAL_SETTING->TARGET_FRAME));
}

Node& MainScene::TierNode(Tier tier) {
    switch (tier) {
        case Tier::Windows: return *m_WindowTier;
        case Tier::Story: return *STORY_VIEW;
        case Tier::Messages: return *m_MessageTier;
        case Tier::Loading: return *m_LoadingTier;
        case Tier::Top: break;
    }
    return *m_TopTier;
}

void MainScene::AdoptWindow(Node& root) {
    const Ref<CWindow> window = root.GetComponent<CWindow>();
    if (window && window->IsInResetLayout()) m_ResetLayoutList.emplace_back(root);
}

void MainScene::ResetLayout() {
    m_RestoreLayoutList.clear();
    // A window that is being hidden may build another, which joins the list.
    for (int i = 0; i < Count(m_ResetLayoutList); ++i) {
        // A copy of the Ref, because a window that joins during SetActive(false) can make the
        // vector move its elements.
        const Ref<Node> layout = m_ResetLayoutList[i];
        // Read before the window is hidden. Entry i belongs to window i of m_ResetLayoutList, an
        // order that RestoreLayout relies on.
        m_RestoreLayoutList.push_back({.m_bVisible = layout->IsActiveSelf()});
        layout->SetActive(false);
    }
}

void MainScene::RestoreLayout() {
    // Goes by the recorded entries, so a window adopted since ResetLayout has none and stays as it
    // is.
    for (int i = 0; i < Count(m_RestoreLayoutList); ++i) {
        m_ResetLayoutList[i]->SetActive(m_RestoreLayoutList[i].m_bVisible);
    }
    ArrangeTopMenu();
}

Ref<Node> MainScene::FrontPage() const {
    const auto& windows = m_WindowTier->Children();
    // Later children stand in front, so the search runs from the back and its first match is the
    // foremost page.
    const auto page =
        std::find_if(windows.rbegin(), windows.rend(), [](const auto& node) { return IsOpenPage(*node); });
    return page == windows.rend() ? nullptr : page->get();
}

void MainScene::ArrangeTopMenu() {
    Node& bar = m_TopMenu->GetNode();
    // As the last child, the bar does not shift the positions of the others. With children A,
    // page, B, bar, the page is at 1 and the bar goes to 2, just in front of it. With no page the
    // bar goes to 0, behind everything.
    bar.BringToFront();
    const auto& windows = m_WindowTier->Children();
    const auto page = std::ranges::find(windows, FrontPage().Get(), &std::unique_ptr<Node>::get);
    bar.SetSiblingIndex(page == windows.end() ? 0 : static_cast<int>(page - windows.begin()) + 1);
    m_TopMenu->CheckMode();
}

void MainScene::CheckExit() {
    if (m_SleepWindow.IsVisible()) return;
    // A request that hangs keeps the loading overlay over whatever page sent it, and that page cannot be left until
    // the reply comes. The player can still leave the game, tutorial or not.
    const bool waiting = m_LoadingView.IsBuilt() && m_LoadingView->IsShowingPanel();
    // The message box and the host's sheets take the key themselves. One that the overlay covers comes in front of it.
    if (const Ref<CWindow> top = CWindow::GetTopWindow(); top && !top->IsInResetLayout()) {
        if (waiting && CWindow::IsMessageBlock(top)) top->StandInFrontOfLoading();
        return;
    }

    const auto open = std::ranges::count_if(m_ResetLayoutList, [](const auto& node) { return node->IsActiveSelf(); });
    // The lobby is itself in the list and so counts as one, while the landing window is matched
    // with a count of zero. The lobby with another adopted window open gives 2, and the key does
    // nothing here.
    const bool onlyLobby = open == 1 && SCENE_LOBBY.IsVisible();
    const bool onlyLanding = open == 0 && SCENE_LANDING.IsVisible();
    const bool inIntro = m_IntroWindow && m_IntroWindow->IsActiveSelf();
    if (!waiting && !onlyLobby && !onlyLanding && !inIntro) return;

    // Checked last because it shows a toast, which should appear only when the quit question would
    // otherwise have come.
    if (!waiting && RefuseInTutorial()) return;
    Confirm("#MSG_QUIT", SessionData::QuitApplication).StandInFrontOfLoading();
}

void MainScene::OnScrollToTop() {
    const Ref<ScrollList> list = m_CurrentScrollList;
    if (!list || !list->IsActiveInScene() || list->GetScrollType() != eScrollType::Vertical) return;
    if (list->IsTouchToScrollTopMode()) list->ScrollToTop();
}

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/enums/LanguageType.h"
#include "data/enums/eVillageCode.h"
#include "engine/core/Shared.h"
#include "engine/core/Text.h"
#include "engine/scene/Component.h"
#include "shell/SceneWindows.h"
#include "shell/message/MessageBox_ItemOption.h"
#include "shell/message/eMessageBoxType.h"

class AudioPlayer;
class IntroWindow;
class Label;
class LEDBox;
class ParticleEmitter;
class RetryBox;
class ScrollList;
class SimpleMessage;
class TopMenu;
struct LanguageCode;

/// The root of the game scene, through which every screen reaches the others and the shared overlays.
class MainScene : public Component, public SceneWindows {
public:
    /// A quick reply should not make the loading overlay flash.
    static constexpr float kLoadingDelay = 0.5f;

    MainScene();
    static MainScene& Instance();
    static bool Exists();
    /// Starts the game over from the splash screen, at the end of the frame.
    static void LoadFirstScene();

    // ---- Messages. A text or title that begins with "#" is a string id.

    MessageBox& ShowMessageBox(const std::string& text, eMessageBoxType type = eMessageBoxType::OK,
                               const std::string& title = {}, OnResultMessageBox onResult = {},
                               const std::optional<MessageBox_ItemOption>& item = {}, bool alignLeft = false);
    /// An OK and Cancel box that runs `onOK` on OK.
    MessageBox& Confirm(const std::string& text, Action onOK);
    /// A toast; its text is taken as it is.
    void ShowSimpleMessage(const std::string& text, const std::string& type = "SimpleMessage");
    /// How many toasts have been asked for, counting one whose text was showing already and so did not show again.
    int SimpleMessagesAsked() const { return m_nSimpleMessagesAsked; }
    /// Shows a refusal, with a way out for the codes that have one. Some codes show no box.
    Ref<MessageBox> COMMON_ERROR_PROCESS(const Text& code, const Text& text, eMessageBoxType type = eMessageBoxType::OK,
                                         const std::string& title = {}, OnResultMessageBox onResult = {},
                                         bool alignLeft = false);
    /// Whether a request that got no reply waits for the player's leave to go again.
    bool HoldsUnsentRequests() const;
    /// Whether a tutorial step is running.
    bool IsTutorialStep();
    /// The same, and if so tells the player to finish the tutorial first.
    bool RefuseInTutorial();

    // ---- Overlays

    void ShowLoading(bool show, float delay = kLoadingDelay);
    void SetHideLockLoadingWindow(bool lock) { m_bHideLock = lock; }
    bool IsLoadingSplash();
    /// The hammer calls `onStruck` after its third strike and after each later one, until it is hidden.
    void ShowEnchantLoading(bool show, Action onStruck = {});
    void SetEnchantLoadingPosition(const Node& place);
    void ShowPauseSplash();
    void HidePauseSplash();
    void ClearClickEffect();
    void ShowFPS() { m_bShowFPS = true; }

    // ---- The windows as a whole

    /// Hides every window without closing it.
    void ResetLayout();
    void RestoreLayout();
    /// Asks whether to quit, if there is nothing left to go back from.
    void CheckExit();
    void OnScrollToTop();
    /// The foremost open window that fills the screen.
    Ref<Node> FrontPage() const;
    /// Puts the top bar in front of the foremost page and lets it choose its mode.
    void ArrangeTopMenu();
    Node& TierNode(Tier tier);
    void AdoptWindow(Node& root);

    // ---- Start-up and the session

    /// Runs once, when the scene starts.
    void SetInitEvent(Action action) { m_hInitDelegate = std::move(action); }
    int SetDefaultTargetFrameRate();
    void LoadLanguageCode(bool refresh);
    Shared<LanguageCode> GetLanguageCode(LanguageType language);
    void ShowLandingWindow();
    void ShowLoginView();
    void RefreshConfigInfo();
    void Logout();

    // ---- Content openers

    void OnShowSummonHeroWindow();
    void OnShowArena();
    void OnShowLeaderArena();
    void OnShowBossWindow();
    void OnShowCraftShop();
    void OnShowVillage(eVillageCode building);
    void OnShowCarrotFarm();
    void OnShowGoldMine();
    void OnShowSpecialDungeonWindow();
    void OnColosseumWindow(bool continuePlay);
    void OnMinorLeagueWindow(bool continuePlay);
    void OnShowQuestWindow();
    void OnShowMailWindow();
    void OnShowShopIngame();
    void OnShowAchieveWindow();
    void OnShowSpecialShopWindow();
    void OnShowInvite();
    void OnMiniGame();
    void OnRobot2048();
    void OnZarnivel();
    void OnShowMainHelp();
    void OnShowAttendWindow();
    void OnShowClanWindow();
    void ShowOptionWindow();
    void ShowSleepWindow();
    bool IsMiniGameMode() const { return static_cast<bool>(m_ArrowMainInstance); }

    void Bind(Binder& layout) override;

    /// Off in scenes that borrow the root only for its sound and messages.
    bool AWAKE_ACTION = true;
    bool RESET_LAYOUT = true;
    bool ANI_TEST_MODE = false;
    /// The player's last choice to disassemble at once when the hero bag is full.
    bool m_bHeroFastDiassemble = false;
    int m_nChargeRetry = 0;

    Ref<AudioPlayer> m_AudioPlayer;
    Ref<LEDBox> m_QuestLED;
    Ref<IntroWindow> m_IntroWindow;
    Ref<ScrollList> m_CurrentScrollList;
    Ref<Node> m_ArrowMainInstance;

    Ref<Node> STORY_VIEW;
    /// In front of every window: toasts, and rewards in flight.
    Ref<Node> m_CommonViewTransform;
    Ref<Node> m_StatAnimationArea;
    Ref<Node> m_GameView;
    Ref<Node> m_PlaySplash;
    std::vector<Shared<LanguageCode>> m_LanguageCodeTable;

private:
    struct LayoutInfo {
        bool m_bVisible;
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetDisconnectEvent();
    void UpdateClickEffect();
    void UpdateFrameTimeLabel();
    Ref<MessageBox> ShowHeroBagFull(const Text& text, const std::string& title);
    void OpenMoonStoneShop();
    Routine StartArrowGame();

    Ref<Node> m_WindowTier;
    Ref<Node> m_MessageTier;
    Ref<Node> m_LoadingTier;
    Ref<Node> m_TopTier;
    Ref<TopMenu> m_TopMenu;
    Ref<RetryBox> m_RetryBox;
    Ref<ParticleEmitter> m_ClickEffect;
    Ref<Label> m_FrameTimeLabel;

    Action m_hInitDelegate;
    std::vector<Ref<Node>> m_ResetLayoutList;
    std::vector<LayoutInfo> m_RestoreLayoutList;
    bool m_bMouseDownCheck = false;
    bool m_bHideLock = false;
    bool m_bSessionExpired = false;
    std::string m_strLastSimpleMessage;
    Ref<SimpleMessage> m_hSimpleMessageBox;
    int m_nSimpleMessagesAsked = 0;
    /// The frame time, smoothed.
    float deltaTime = 0;
    bool m_bShowFPS = false;
};

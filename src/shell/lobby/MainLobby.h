#pragma once

#include "data/enums/eGameType.h"
#include "shell/lobby/eContentsView.h"
#include "shell/window/CWindow.h"

class Label;
class LEDBox;
class MainContentsList;
class NoticeTicker;
class SimpleCharacterAnimator;
class Sprite;
class SpriteAnimator;

/// The hub screen, and the one road back to it or on to the next screen.
class MainLobby : public CWindow {
public:
    /// The player level that opens the boss war and the clans.
    static constexpr int kVeteranLevel = 25;

    /// Back to the lobby itself.
    static void Return();
    /// The same as the close action of a screen, whatever arguments that passes.
    static constexpr auto kReturn = [](auto&&...) { Return(); };

    void ShowLobby(eContentsView view = eContentsView::None, eGameType type = eGameType::None);

    // MainLobbyRoutes.cpp
    void OnManageHero();
    void OnShowHeroBook();
    void OnPlayDungeon();
    void ShowTobbleWindow();
    void ShowShopWindow();
    void ShowEventWindow();
    void ShowSelectDungeonWindow(eContentsView view);
    void ShowSpecialDungeonDetailWindow(eGameType type, eContentsView view);
    void ShowBossStartWindow(eContentsView view);

    void UpdateNotice();
    void UpdateQuestLabel();
    void CheckEventButton();
    void UpdateGoldLED();
    void UpdatePlatformButtons();
    /// The creature's skin has changed; the next `ShowLobby` loads it.
    void ResetTobbleAnimator() { m_bLoadTobbleAnimator = false; }

    void Bind(Binder& layout) override;

    Ref<Label> m_PlayerName;
    Ref<MainContentsList> m_ContentsList;
    Ref<LEDBox> m_QuestLED;
    Ref<LEDBox> m_CarrotLED;
    Ref<LEDBox> m_AttendLED;
    Ref<LEDBox> m_EventLed;

private:
    void ShowHome();
    void ShowDeck();
    void LoadTobble();
    void UpdateStageLabel();

    // MainLobbyRoutes.cpp
    void Route(eContentsView view, eGameType type);
    void ShowArenaOf(eGameType type, bool continuePlay);
    void ShowClanWarView();
    void ShowFirstVisitPopups();
    /// The first visit's slideshow goes quietly on to the attendance when no event is left by the time it opens.
    void ShowEventSlideshow(bool firstVisit);
    void ShowDailyAttendance();
    void LoadPaymentItems(Action onLoaded);

    std::vector<Ref<SimpleCharacterAnimator>> m_CharacterList;
    std::vector<Ref<LEDBox>> m_GoldLED;
    Ref<NoticeTicker> m_Ticker;
    Ref<Label> m_QuestLabel;
    Ref<Label> m_StageLabel;
    Ref<Node> m_PlatformAchieveButton;
    Ref<Node> m_PlatformAchieveIcon_Gamecenter;
    Ref<Node> m_PlatformAchieveIcon_Google;
    Ref<Node> m_PlatformAchieveIcon_OneStoreSurvery;
    Ref<Node> m_InviteFriendButton;
    Ref<SpriteAnimator> m_hTobbleAnimator;
    Ref<Sprite> m_EventButton;
    Ref<Sprite> m_ClanButton;
    Ref<Node> m_EventButtonEffect;
    Ref<Node> m_ClanButtonEffect;
    bool m_bLoadTobbleAnimator = false;
};

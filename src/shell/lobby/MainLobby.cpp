/*
 * Brings the player to the lobby from anywhere and refreshes what it shows. ShowLobby first leaves
 * the previous place behind, then lets Route open either the lobby itself or a further screen, and
 * last updates notices, quest count and event buttons. The session tells where the player came
 * from and whether this is the first visit. The small update methods can also be called on their
 * own when their data changes.
 */
#include "shell/lobby/MainLobby.h"

#include "battle/flow/window/PlayDungeon.h"
#include "data/TimeManager.h"
#include "data/rules/QuestRules.h"
#include "data/rules/ShopRules.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/economy/village/GoldMineWindow.h"
#include "screens/heroes/detail/CharacterInfoWindow.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/badges/LEDBox.h"
#include "shell/lobby/ContentOpeners.h"
#include "shell/lobby/MainContentsList.h"
#include "shell/lobby/NoticeTicker.h"
#include "shell/lobby/SimpleCharacterAnimator.h"
#include "shell/lobby/TopMenu.h"
#include "startup/ads/MobileADManager.h"
#include "startup/story/StoryController.h"

REGISTER_COMPONENT(MainLobby);

namespace {

constexpr int kGoogleLogin = 1;
constexpr int kGameCenterLogin = 2;

void Highlight(Sprite& button, Node& effect, bool on) {
    button.SetSprite(on ? "ItemButton_04" : "ItemButton_01");
    effect.SetActive(on);
}

}  // namespace

void MainLobby::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_PlayerName, m_CharacterList, m_ContentsList, m_QuestLED, m_CarrotLED, m_AttendLED, m_EventLed,
                m_GoldLED, m_Ticker, m_QuestLabel, m_StageLabel, m_PlatformAchieveButton,
                m_PlatformAchieveIcon_Gamecenter, m_PlatformAchieveIcon_Google, m_PlatformAchieveIcon_OneStoreSurvery,
                m_InviteFriendButton, m_hTobbleAnimator, m_EventButton, m_ClanButton, m_EventButtonEffect,
                m_ClanButtonEffect);
    BIND_ACTIONS(layout, OnManageHero, OnShowHeroBook, OnPlayDungeon, ShowTobbleWindow, ShowShopWindow,
                 ShowEventWindow);
    ContentOpeners::Bind(layout);
    MainScene::Instance().m_QuestLED = m_QuestLED;
}

void MainLobby::Return() {
    MainScene::Instance().SCENE_LOBBY->ShowLobby();
}

void MainLobby::ShowLobby(eContentsView view, eGameType type) {
    Util::StartupLog("ShowLobby");
    SessionData& session = SessionData::Instance();
    LoadTobble();
    // A scale of 0 is left alone, so that entering the lobby does not lift a pause; any other
    // speed goes back to normal.
    if (Time::Scale() != 0) Time::SetScale(1);
    UpdatePlatformButtons();

    // Marks the lobby as the current place and learns in the same step where the player was. Music
    // and dungeon are touched only on a real change of place, not when the lobby is shown again
    // from a menu.
    if (std::exchange(session.m_eGamePlace, eGamePlace::Lobby) != eGamePlace::Lobby) {
        if (!MobileADManager::Instance().IsShowPopupAD()) AudioPlayer::Instance().MainBackground();
        if (MainScene::Instance().SCENE_PLAYDUNGEON.IsBuilt()) PlayDungeon::Instance().CloseDungeon();
    }
    // Checking that the window is built avoids using one that has not been opened yet.
    if (auto& detail = MainScene::Instance().m_CharacterInfoWindow; detail.IsBuilt()) detail->ClearOldHeroState();
    TopMenu::Instance().Show(true);
    ClearBlock();
    GoldMineWindow::SetChangeDelegate(*this, [this] { UpdateGoldLED(); });

    Route(view, type);

    // Cleared only after routing, so the screen that Route opens can still find the last dungeon.
    session.m_nLastDungeonID = 0;
    MobileADManager::Instance().HideAdmobBanner();
    if (StoryController::IsTutorial()) MainScene::Instance().m_StoryController->CheckStory();
    // A first visit that leads straight to another screen, or falls into a tutorial step, leaves
    // the flag set, so the popups wait for the next plain visit.
    if (view == eContentsView::None && session.m_bFirstLobby && !MainScene::Instance().IsTutorialStep()) {
        ShowFirstVisitPopups();
        session.m_bFirstLobby = false;
    }
    UpdateNotice();
    UpdateQuestLabel();
    CheckEventButton();
}

void MainLobby::ShowHome() {
    AudioPlayer::Instance().MusicOn();
    ShowWindow();
    m_PlayerName->SetText(SessionData::Instance().PLAYER_INFO->pl_name);
    UpdateStageLabel();
}

void MainLobby::ShowDeck() {
    const auto deck = SessionData::Instance().GetHeroDeckList(eGameType::Dungeon, eHeroSort::POSITION, false, true);
    // Slots beyond the deck are hidden and given id 0. With 3 heroes and 5 slots, indexes 3 and 4
    // are emptied.
    for (int i = 0; i < Count(m_CharacterList); ++i) {
        m_CharacterList[i]->SetActive(HasIndex(deck, i));
        m_CharacterList[i]->SetCharacterSID(HasIndex(deck, i) ? deck[i]->hr_sid_i() : 0);
    }
}

void MainLobby::LoadTobble() {
    // The animation library is loaded once and kept until ResetTobbleAnimator clears the flag.
    if (std::exchange(m_bLoadTobbleAnimator, true)) return;
    const SessionData& session = SessionData::Instance();
    const auto& setting = session.PLAYER_SETTING_INFO;
    // Choosing the skin is not enough, the package must be owned too. While the player's settings
    // are absent, the normal look is used.
    const bool ownsSkin = setting && ShopRules::OwnsPackage(Util::ToInt(setting->ps_shop_package5_recv, -1));
    const bool wearsSkin = ownsSkin && session.PLAYER_INFO->pl_tobble_skin == "1";
    m_hTobbleAnimator->SetLibrary(wearsSkin ? "Character/Tobble2" : "Character/Tobble");
    m_hTobbleAnimator->Play("Idle_Down");
}

void MainLobby::UpdatePlatformButtons() {
    const SessionData& session = SessionData::Instance();
    const int login = Util::ToInt(session.LOCAL_SETTING->LOGIN_INFO->m_LoginType, 0);
    const bool survey = ContentOpeners::OffersSurvey();
    // The survey takes precedence over the login, and the two logins exclude each other, so at
    // most one of the icons below is on. With neither survey nor known login the whole button is
    // hidden.
    m_PlatformAchieveButton->SetActive(survey || login == kGoogleLogin || login == kGameCenterLogin);
    m_PlatformAchieveIcon_OneStoreSurvery->SetActive(survey);
    m_PlatformAchieveIcon_Google->SetActive(!survey && login == kGoogleLogin);
    m_PlatformAchieveIcon_Gamecenter->SetActive(!survey && login == kGameCenterLogin);
    m_InviteFriendButton->SetActive(Util::ToInt(session.CONFIG_DATA->REVIEW_MODE, 0) != 1);
}

void MainLobby::UpdateStageLabel() {
    const SessionData& session = SessionData::Instance();
    const auto stage = session.GetDungeonCode(Util::ToInt(session.PLAYER_INFO->pl_dungeon, 0));
    // Without a known stage the label falls back to area 1. If the area itself is not found, the
    // label keeps its previous text.
    const auto area = session.GetDungeonAreaCode(stage ? Util::ToInt(stage->dn_area, 1) : 1);
    if (area) m_StageLabel->SetText(area->dn_name());
}

void MainLobby::UpdateNotice() {
    // Route may have hidden the lobby in favour of another screen, and then the ticker is not
    // restarted.
    if (IsVisible()) m_Ticker->Restart();
}

void MainLobby::UpdateQuestLabel() {
    int active = 0;
    int done = 0;
    for (const auto& [serial, quest] : SessionData::Instance().QUEST_INFO) {
        // Only daily quests that are not waiting at this moment count, in the total as well as
        // among the finished.
        if (!QuestRules::IsDaily(*quest) || QuestRules::IsWaiting(*quest, TimeManager::GetCurrentTimestamp())) continue;
        ++active;
        if (QuestRules::IsGoalReached(*quest)) ++done;
    }
    const std::string caption = GetString("LABEL_QUEST");
    // Five active quests with two finished give the caption and "2/5" in yellow; with none active
    // the bare caption remains.
    m_QuestLabel->SetText(active == 0 ? caption : fmt::format("[FFFF00]{} {}/{}[-]", caption, done, active));
}

void MainLobby::CheckEventButton() {
    const SessionData& session = SessionData::Instance();
    if (!session.PLAYER_INFO) return;
    // The day is taken in Korean time, whatever the time zone of the device. It is compared as
    // text without padding, so the seventh matches "7" but not "07".
    const int today = TimeManager::KoreanDateTimeFromUnixTimestamp(TimeManager::GetCurrentTimestamp()).Day;
    const bool clanDay = session.CLAN_DAY == ToText(today) && session.PLAYER_INFO->pl_level_i() >= kVeteranLevel;
    // Both highlights are set on and off here, so a button loses its effect again once its reason
    // is gone.
    Highlight(*m_EventButton, *m_EventButtonEffect, LEDBox::CheckEvent() != eLEDStatus::None);
    Highlight(*m_ClanButton, *m_ClanButtonEffect, clanDay);
    m_EventLed->StartCheck();
}

void MainLobby::UpdateGoldLED() {
    for (const Ref<LEDBox>& badge : m_GoldLED) badge->StartCheck();
}

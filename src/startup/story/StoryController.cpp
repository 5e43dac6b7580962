/*
 * Plays the group of script rows that the player's pl_story names. OnAct is the hub: it takes the
 * next row, PlayStory sets up speech and blocker for it, and StartAct begins its act. A tap row
 * then waits for the player, while the other known acts move on through GoOn once they are done.
 * When the rows run out, EndStory advances pl_story, so that the next CheckStory starts the
 * following group.
 */
#include "startup/story/StoryController.h"

#include "data/SessionData.h"
#include "data/tables/rows/StoryCode.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/core/Log.h"
#include "engine/input/TouchArea.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/InternetData.h"
#include "protocol/requests/RewardRequests.h"
#include "screens/items/craft/CraftShopWindow.h"
#include "screens/progress/rewards/RewardResultWindow.h"
#include "shell/AudioPlayer.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "startup/story/TutorialButton.h"

REGISTER_COMPONENT(StoryController);

namespace {

/// A store's reviewer sees only the first groups.
constexpr int kLastReviewedGroup = 2;
constexpr int kPastTutorial = 13;

int PlayersGroup() {
    return Util::ToInt(SessionData::Instance().PLAYER_INFO->pl_story, -1);
}

// Sends nothing itself: it leaves the row's three values in InternetData, over those of an earlier
// row. PlayStory calls it before StartAct, so they are in place when the act begins.
void SaveWithRequest(const StoryCode& row) {
    Log::Info("AddExternal:{}/{}={}", row.so_savepacket_code, row.so_savepacket_field, row.so_savepacket_value);
    InternetData::EXTERNAL_ADD_PACKET_CODE = row.so_savepacket_code;
    InternetData::EXTERNAL_ADD_PACKET_FIELD = row.so_savepacket_field;
    InternetData::EXTERNAL_ADD_PACKET_VALUE = row.so_savepacket_value;
}

}  // namespace

void StoryController::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Blocker, m_StarBack, m_MessageLine, m_TapHint, m_Center_Guide);
    BIND_FIELDS(layout, m_LeftArea, m_CharacterNameLabel_Left, m_MessageLabel_Left, m_CharacterSprite_Left);
    BIND_FIELDS(layout, m_RightArea, m_CharacterNameLabel_Right, m_MessageLabel_Right, m_CharacterSprite_Right);
    BIND_FIELDS(layout, m_SpeechBox, m_HeaderList, m_PortraitList);
    BIND_FIELDS(layout, m_ActionButtonList, m_PointLight, m_LightFrame, m_LightRim, m_ShadeList);
    BIND_FIELDS(layout, m_BlockTop, m_BlockBottom, m_BlockLeft, m_BlockRight);
    BIND_FIELDS(layout, m_ArrowArea, m_ArrowSprite, m_ArrowEffectUp, m_ArrowEffectDown, m_ArrowEffectClick);
    BIND_ACTIONS(layout, OnAct);
}

void StoryController::Update() {
    m_TapHint->SetActive(m_bCompleteAct && !m_bNarration);
}

bool StoryController::IsTutorial() {
    return !SessionData::Instance().GetStorySet(PlayersGroup()).empty();
}

void StoryController::CheckStory() {
    if (m_bStoryIng) return Log::Info("Story Ing!");
    m_nCurrentProgress = PlayersGroup();
    m_hStorySet = SessionData::Instance().GetStorySet(m_nCurrentProgress);
    if (m_hStorySet.empty()) return;

    SetActive(true);
    m_bStoryIng = true;
    // GoOn rather than OnAct, because flags left over from earlier would make OnAct stop the
    // typing or replay the tap effect instead of playing the first row.
    GoOn();
}

void StoryController::OnAct() {
    if (m_bNarration) {
        m_bStopNarration = true;
        return;
    }
    if (!m_bCompleteAct) return ReplayTapEffect();

    m_ArrowEffectClick->SetActive(false);
    if (!HasIndex(m_hStorySet, m_nCurrentStoryIdx)) return EndStory();
    // The index moves on before the row plays, because an act may call GoOn from within PlayStory
    // and must then find the following row.
    const Shared<StoryCode> row = m_hStorySet[m_nCurrentStoryIdx++];
    // Must come before PlayStory: a tap row sets the flag to true in there, and clearing it
    // afterwards would leave that row deaf to taps.
    m_bCompleteAct = false;
    CURRENT_COMMAND = row->so_command.Str();
    PlayStory(row);
}

void StoryController::CompleteAction() {
    m_bCompleteAct = true;
    StopRoutine(&StoryController::ShowDelayedText);
    // The stopped routine can no longer clear this itself, and OnAct would take the next call for
    // a tap that finishes the typing.
    m_bNarration = false;
    m_bStopNarration = true;
}

void StoryController::GoOn() {
    CompleteAction();
    OnAct();
}

// The index already names the row after the one playing, so a routine must call this before
// FinishRoutine, whose GoOn plays that row.
void StoryController::SkipSpotlight() {
    if (!HasIndex(m_hStorySet, m_nCurrentStoryIdx)) return;
    if (Util::ToInt(m_hStorySet[m_nCurrentStoryIdx]->so_act_type, -1) == static_cast<int>(Act::Spotlight)) {
        ++m_nCurrentStoryIdx;
    }
}

void StoryController::EndStory() {
    m_nCurrentStoryIdx = 0;
    m_bStoryIng = false;
    m_PointLight->SetActive(false);
    SetActive(false);

    SessionData& session = SessionData::Instance();
    const int next = m_nCurrentProgress + 1;
    const bool inReview = Util::ToInt(session.CONFIG_DATA->REVIEW_MODE, 0) == 1;
    // In review, ending group 1 gives 2 as usual, but ending group 2 gives 13, since 3 is past the
    // last reviewed group.
    session.PLAYER_INFO->pl_story = ToText(inReview && next > kLastReviewedGroup ? kPastTutorial : next);
    Log::Info("StoryEnd!");
}

void StoryController::PlayStory(const Shared<StoryCode>& hStory) {
    if (hStory->so_sid == "1") AudioPlayer::Instance().IntroMusic();
    m_StarBack->SetActive(Util::ToInt(hStory->so_background, 0) == 1);

    // A code above 0 speaks, 0 hides the message line, and the fallback -1 shows the line without
    // a call to Speak.
    const int actor = Util::ToInt(hStory->so_actor, -1);
    ChooseSide(hStory->so_actor_direction == "0");
    if (actor > 0) Speak(actor, hStory->so_message().Str());
    if (actor != 0) RestartRoutine(&StoryController::KeepSpeakerClear);
    m_MessageLine->SetY(Util::ToFloat(hStory->so_position, -1));

    // The blocker and the message line get their usual state before StartAct, because routine and
    // reward acts change them again.
    m_Blocker->SetActive(true);
    if (!hStory->so_savepacket_code.IsEmpty()) SaveWithRequest(*hStory);
    m_PointLight->SetActive(false);
    ShowMessageLine(actor != 0);
    StartAct(hStory);
}

void StoryController::StartAct(const Shared<StoryCode>& hStory) {
    const int value = Util::ToInt(hStory->so_act_value, -1);
    switch (Act{Util::ToInt(hStory->so_act_type, -1)}) {
        case Act::Spotlight:
            m_hButtonArgs = {hStory, value};
            return RestartRoutine(&StoryController::SetTutorialButtonProcess, m_hButtonArgs);
        case Act::Routine: m_Blocker->SetActive(hStory->so_blcoker == "Y"); return StartTutorialRoutine(value);
        case Act::Lobby: return ReturnToLobby();
        case Act::Reward: return ReceiveTutorialRewardInfo(value, hStory->so_message().Str());
        // A tap also closes a row whose act is unknown.
        case Act::Tap:
        default: m_bCompleteAct = true;
    }
}

// As the last row of a group, this ends the group first, so that the lobby starts the next.
void StoryController::ReturnToLobby() {
    GoOn();
    MainScene::Instance().ResetLayout();
    MainLobby::Return();
}

void StoryController::ReceiveTutorialRewardInfo(int nRewardCode, const std::string& strTitle) {
    m_Blocker->SetActive(false);
    ShowMessageLine(false);

    CReceiveTutorialRewardInfo request;
    request.m_nRewardCode = ToText(nRewardCode);
    // The title is captured by copy, since the reply can arrive after this method has returned and
    // its reference parameter is gone.
    const auto showReward = [=, this](const CReceiveTutorialRewardInfoResultData& reply) {
        RewardResultWindow& rewards = *MainScene::Instance().m_RewardResultWindow;
        rewards.Init();
        SessionData::Instance().UpdateItem(reply.ITEM_RESULT,
                                           [&](const CommonItemInfo& reward) { rewards.AddReward(reward); });
        rewards.ShowRewardResultWindow(strTitle, WhileAlive([this] { OnRewardSeen(); }));
    };
    // Keeps the story from halting on this row when no reward window opened, as after a failed
    // request. With the window up, its own callback goes on, and a second GoOn would pass over a
    // row.
    const auto goOnWithoutReward = [this](const Shared<CReceiveTutorialRewardInfoResult>&) {
        if (!MainScene::Instance().m_RewardResultWindow.IsVisible()) OnRewardSeen();
    };
    Send(&Server::ReceiveTutorialReward, request, showReward).Finally(goOnWithoutReward).While(*this);
}

void StoryController::OnRewardSeen() {
    GoOn();
    ShowMessageLine(true);
    if (auto& workshop = MainScene::Instance().m_CraftShopWindow; workshop.IsVisible()) workshop->Refresh(0);
}

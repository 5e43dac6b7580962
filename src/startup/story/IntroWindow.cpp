#include "startup/story/IntroWindow.h"

#include "data/services/BridgeServices.h"
#include "engine/animation/Timeline.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "shell/lobby/TopMenu.h"
#include "shell/widgets/CameraClipping.h"
#include "startup/story/TypedText.h"

REGISTER_COMPONENT(IntroWindow);

namespace {

constexpr int kLastScene = 5;
constexpr int kCharactersPerStep = 2;
constexpr float kStepSeconds = 0.08f;

// Where the speech box stands on the rail that the timeline scrolls upwards.
constexpr float kOpeningY = -1418;
constexpr float kMiddleY = -1760;
constexpr float kClosingY = -1830;

}  // namespace

void IntroWindow::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Animator, m_MessageLabel, m_Center_Guide, m_TapHint);
    BIND_ACTIONS(layout, OnSpeech1, OnSpeech2, OnSpeech3, OnSpeech4, OnTrigger1, OnTrigger2, OnTrigger3, OnTrigger4,
                 OnTrigger5, OnChangeSound);
}

void IntroWindow::Init(Action hDelegate) {
    TopMenu::Instance().Show(false);
    m_MessageLabel->SetText("");
    m_nCurrentScene = 1;
    m_bAnimationPlaying = true;
    m_hDelegate = std::move(hDelegate);
    AudioPlayer::Instance().StoryMusic();
}

void IntroWindow::Update() {
    const bool isWaiting = !m_bNarrationPlaying && !m_bAnimationPlaying && m_nCurrentScene <= kLastScene;
    m_TapHint->SetActive(isWaiting);
    if (!isWaiting || !Input::WasPointerReleased() || MainScene::Instance().m_MessageBox.IsVisible()) return;

    m_nCurrentScene == 1 ? PlaySpeech("LABEL_INTRO_STORY_2") : NextScene();
    ++m_nCurrentScene;
}

void IntroWindow::OnSpeech1() {
    BridgeServices::Get().Track("tutorial_begin");
    m_Center_Guide->GetNode().SetY(kOpeningY);
    PlaySpeech("LABEL_INTRO_STORY_1");
}

void IntroWindow::OnSpeech2() {
    m_Center_Guide->GetNode().SetY(GetWidePos() + kMiddleY);
    PlaySpeech("LABEL_INTRO_STORY_3");
}

void IntroWindow::OnSpeech3() {
    m_Center_Guide->GetNode().SetY(GetWidePos() + kMiddleY);
    PlaySpeech("LABEL_INTRO_STORY_4");
    StopAnimation();
}

void IntroWindow::OnSpeech4() {
    m_Center_Guide->GetNode().SetY(GetWidePos() + kClosingY);
    PlaySpeech("LABEL_INTRO_STORY_5");
}

void IntroWindow::OnTrigger5() {
    WaitForTap();
    Invoke(m_hDelegate);
    Log::Info("OnTrigger5");
}

void IntroWindow::OnChangeSound() {
    AudioPlayer::Instance().PlayEffect("Sounds/Item/Blizzard");
    AudioPlayer::Instance().ArcaneMusic();
}

void IntroWindow::StartAnimation() {
    m_Animator->SetSpeed(1);
}

void IntroWindow::StopAnimation() {
    m_Animator->SetSpeed(0);
}

void IntroWindow::WaitForTap() {
    m_bAnimationPlaying = false;
    StopAnimation();
}

void IntroWindow::NextScene() {
    m_MessageLabel->SetText("");
    m_bAnimationPlaying = true;
    StartAnimation();
}

void IntroWindow::PlaySpeech(const std::string& id) {
    m_strCurrentString = GetString(id);
    RestartRoutine(&IntroWindow::TypeSpeech);
}

Routine IntroWindow::TypeSpeech() {
    m_bNarrationPlaying = true;
    const TypedText speech(m_strCurrentString);
    m_Center_Guide->SetText(speech.Whole());
    for (int shown = 0; shown < speech.Length(); shown += kCharactersPerStep) {
        shown = speech.PastTags(shown);
        m_MessageLabel->SetText(speech.First(shown));
        co_await Seconds(kStepSeconds);
    }
    m_MessageLabel->SetText(speech.Whole());
    m_bNarrationPlaying = false;
}

float IntroWindow::GetWidePos() {
    return CameraClipping::WIDE_MODE() ? -50 : 0;
}

Routine IntroWindow::DestroyAndShowLoabby() {
    co_await Seconds(0.04f);
    MainScene::Instance().SCENE_LOBBY->ShowLobby();
    co_await Seconds(0.04f);
    GetNode().Destroy();
    SessionData::ClearMemory();
}

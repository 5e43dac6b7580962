/*
 * Plays a picture story in which a timeline and the player take turns. Timeline events place the
 * speech box and type a speech, or hold the timeline for a tap; a tap goes to the subclass's
 * OnTap, which answers with another speech or lets the timeline run on. m_bNarrationPlaying and
 * m_bAnimationPlaying share out the turns: a tap counts only while both are false. Begin must come
 * first, as it sets the number of taps and the callback that OnTrigger5 runs.
 */
#include "startup/story/IntroStory.h"

#include "data/services/BridgeServices.h"
#include "engine/animation/Timeline.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/widgets/CameraClipping.h"
#include "startup/story/TypedText.h"

namespace {

constexpr int kCharactersPerStep = 2;
constexpr float kStepSeconds = 0.08f;

// Where the speech box stands on the rail that the timeline scrolls upwards.
constexpr float kOpeningY = -1418;
constexpr float kMiddleY = -1760;
constexpr float kClosingY = -1830;

}  // namespace

void IntroStory::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Animator, m_MessageLabel, m_Center_Guide, m_TapHint);
    BIND_ACTIONS(layout, OnSpeech1, OnSpeech2, OnSpeech3, OnSpeech4, OnTrigger1, OnTrigger2, OnTrigger3, OnTrigger4,
                 OnTrigger5, OnChangeSound);
}

void IntroStory::Begin(int tapCount, Action onEnd) {
    m_MessageLabel->SetText("");
    m_nCurrentScene = 1;
    m_nLastScene = tapCount;
    m_bAnimationPlaying = true;
    m_hDelegate = std::move(onEnd);
    AudioPlayer::Instance().StoryMusic();
}

void IntroStory::Update() {
    // After the last tap the counter is past m_nLastScene, so taps stay ignored even when
    // OnTrigger5 clears the animation flag: with five taps it ends at 6.
    const bool isWaiting = !m_bNarrationPlaying && !m_bAnimationPlaying && m_nCurrentScene <= m_nLastScene;
    m_TapHint->SetActive(isWaiting);
    if (!isWaiting || !Input::WasPointerReleased() || MainScene::Instance().m_MessageBox.IsVisible()) return;
    OnTap(m_nCurrentScene++);
}

void IntroStory::OnSpeech1() {
    BridgeServices::Get().Track("tutorial_begin");
    SpeakAt(kOpeningY, 1);
}

void IntroStory::OnSpeech2() {
    SpeakAt(GetWidePos() + kMiddleY, 2);
}

void IntroStory::OnSpeech3() {
    SpeakAt(GetWidePos() + kMiddleY, 3);
    StopAnimation();
}

void IntroStory::OnSpeech4() {
    SpeakAt(GetWidePos() + kClosingY, 4);
}

void IntroStory::OnTrigger5() {
    WaitForTap();
    Invoke(m_hDelegate);
    Log::Info("OnTrigger5");
}

void IntroStory::OnChangeSound() {
    AudioPlayer::Instance().PlayEffect("Sounds/Item/Blizzard");
    AudioPlayer::Instance().ArcaneMusic();
}

void IntroStory::StartAnimation() {
    m_Animator->SetSpeed(1);
}

void IntroStory::StopAnimation() {
    m_Animator->SetSpeed(0);
}

void IntroStory::WaitForTap() {
    m_bAnimationPlaying = false;
    StopAnimation();
}

void IntroStory::NextScene() {
    m_MessageLabel->SetText("");
    // Until a trigger clears this, Update ignores taps, so a hasty one cannot pass over a picture.
    m_bAnimationPlaying = true;
    StartAnimation();
}

void IntroStory::SpeakAt(float y, int event) {
    m_Center_Guide->GetNode().SetY(y);
    PlaySpeech(SpeechOfEvent(event));
}

void IntroStory::PlaySpeech(const std::string& id) {
    m_strCurrentString = GetString(id);
    RestartRoutine(&IntroStory::ShowDelayedText);
}

Routine IntroStory::ShowDelayedText() {
    m_bNarrationPlaying = true;
    const TypedText speech(m_strCurrentString);
    m_Center_Guide->SetText(speech.Whole());
    for (int shown = 0; shown < speech.Length(); shown += kCharactersPerStep) {
        shown = speech.PastTags(shown);
        m_MessageLabel->SetText(speech.First(shown));
        co_await Seconds(kStepSeconds);
    }
    // The loop can stop short of the end: five characters without tags are shown as 0, 2 and 4,
    // and this adds the fifth.
    m_MessageLabel->SetText(speech.Whole());
    m_bNarrationPlaying = false;
}

// Wide mode shifts the speeches after the first by -50: the middle ones stand at -1810 instead of
// -1760.
float IntroStory::GetWidePos() {
    return CameraClipping::WIDE_MODE() ? -50 : 0;
}

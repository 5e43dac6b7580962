/*
 * Types a stage's tale into a label and closes on a tap. Update turns the pointer's state into a
 * typing speed, which the typing routine reads at each step, and into presses and releases, which
 * decide on closing. m_bPlaying links the two: the routine holds it while it types, and
 * OnCloseWindow does nothing until it is cleared.
 */
#include "startup/story/ScenarioWindow.h"

#include "data/SessionData.h"
#include "data/tables/rows/ScenarioCode.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/AudioPlayer.h"
#include "startup/story/TypedText.h"

REGISTER_COMPONENT(ScenarioWindow);

namespace {

constexpr int kHurriedSpeed = 3;
constexpr int kLandscapeCount = 8;
constexpr float kStepSeconds = 0.02f;
constexpr float kLineBreakSeconds = 0.7f;
constexpr float kEndMarkSeconds = 0.5f;

}  // namespace

void ScenarioWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_Landscape, m_TitleLabel, m_DescLabel, m_EndLabel);
}

void ScenarioWindow::ShowScenarioWindow(int nStageID, Action hDelegate) {
    m_hDelegate = std::move(hDelegate);
    // Cleared before the tale is looked up, because OnCloseWindow would return early on a leftover
    // m_bPlaying and not run the delegate.
    m_bPlaying = m_bMouseDown = m_bPlayingDown = false;
    ShowWindow();
    const Shared<ScenarioCode> tale = SessionData::Instance().GetScenario(nStageID);
    if (!tale) return OnCloseWindow();

    // The landscapes repeat after the eighth: stage 8 shows 8 and stage 9 shows 1.
    m_Landscape->SetSprite("Texture/Stage/Stage" + ToText((nStageID - 1) % kLandscapeCount + 1));
    m_TitleLabel->SetText(tale->sn_title());
    m_strCurrentString = tale->sn_desc().Str();
    RestartRoutine(&ScenarioWindow::ShowDelayedText);
    AudioPlayer::Instance().StoryMusic();
}

void ScenarioWindow::OnCloseWindow() {
    if (m_bPlaying) return;
    Invoke(m_hDelegate);
    AudioPlayer::Instance().MainBackground();
    CWindow::OnCloseWindow();
}

void ScenarioWindow::Update() {
    UpdateWindow();
    const bool held = Input::IsPointerHeld();
    nSpeedValue = held ? kHurriedSpeed : 1;
    if (held == std::exchange(m_bMouseDown, held)) return;

    if (held) {
        m_bPlayingDown = m_bPlaying;
        if (m_bPlayingDown) Log::Info("PlayingDown");
    } else {
        Log::Info("PlayingUp");
        if (!m_bPlayingDown) OnCloseWindow();
    }
}

Routine ScenarioWindow::ShowDelayedText() {
    m_EndLabel->SetActive(false);
    m_bPlaying = true;
    const TypedText tale(m_strCurrentString);
    for (int shown = 0; shown < tale.Length(); shown += nSpeedValue) {
        shown = tale.PastTags(shown);
        ShowFirst(tale, shown);
        co_await Seconds(kStepSeconds);
        // At(shown) is the character after the newest one, so the pause comes before the line
        // break is shown.
        if (tale.At(shown) == "\n" && !IsHurried()) co_await Seconds(kLineBreakSeconds);
    }
    m_DescLabel->SetText(tale.Whole());
    // Cleared before the last wait, so a tap can close the window before the end mark appears.
    m_bPlaying = false;

    co_await Seconds(kEndMarkSeconds);
    m_EndLabel->SetActive(true);
}

void ScenarioWindow::ShowFirst(const TypedText& tale, int count) {
    const std::string newest = tale.At(count - 1);
    const bool isMarked = IsHurried() && newest != "]";
    // While hurried, the newest character is red: three characters of Hero give He[FF0000]r[-]. A
    // closing bracket may end a tag, which the colour would split.
    m_DescLabel->SetText(isMarked ? fmt::format("{}[FF0000]{}[-]", tale.First(count - 1), newest) : tale.First(count));
}

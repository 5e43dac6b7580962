/*
 * Tells the opening story by choosing the speech for each picture and each tap, while IntroStory
 * runs the sequence.
 */
#include "minigames/idle/AdApp_IntroWindow.h"

#include "engine/layout/Binder.h"
#include "minigames/idle/AdAppMain.h"

REGISTER_COMPONENT(AdApp_IntroWindow);

namespace {

constexpr int kTapCount = 8;

std::string Speech(int number) {
    return fmt::format("LABEL_INTRO_AD_STORY_{}", number);
}

}  // namespace

void AdApp_IntroWindow::Bind(Binder& layout) {
    IntroStory::Bind(layout);
    BIND_FIELDS(layout, m_SkipButton);
    BIND_ACTIONS(layout, OnSkip);
}

void AdApp_IntroWindow::Init(Action onEnd) {
    m_SkipButton->SetActive(AdAppMain::HasSave());
    Begin(kTapCount, std::move(onEnd));
}

// Each picture opens with one of these; taps bring the speeches in between.
std::string AdApp_IntroWindow::SpeechOfEvent(int number) const {
    constexpr std::array kOpenings{1, 4, 5, 7};
    return Speech(kOpenings.at(number - 1));
}

void AdApp_IntroWindow::OnTap(int number) {
    // Taps 1 and 2 bring speeches 2 and 3; tap 3 plays the silence and moves on to picture 2,
    // which opens with speech 4; tap 4 moves on to picture 3 and speech 5.
    switch (number) {
        case 1:
        case 2:
        case 5:
        case 7: PlaySpeech(Speech(number + 1)); break;
        case 3:
            PlaySpeech("LABEL_INTRO_AD_SILENCE");
            NextScene();
            break;
        default: NextScene();
    }
}

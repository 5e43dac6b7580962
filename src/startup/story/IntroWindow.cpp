/*
 * Supplies the new player's intro to IntroStory, with five taps and the ids of its speeches, and
 * can later swap its window for the lobby.
 */
#include "startup/story/IntroWindow.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "shell/lobby/TopMenu.h"

REGISTER_COMPONENT(IntroWindow);

namespace {

constexpr int kTapCount = 5;

}  // namespace

void IntroWindow::Init(Action hDelegate) {
    TopMenu::Instance().Show(false);
    Begin(kTapCount, std::move(hDelegate));
}

// The first picture has two speeches, the second of which the first tap brings.
std::string IntroWindow::SpeechOfEvent(int number) const {
    // Events 2, 3 and 4 give ids ending in 3, 4 and 5, because OnTap plays speech 2 itself.
    return "LABEL_INTRO_STORY_" + ToText(number == 1 ? 1 : number + 1);
}

void IntroWindow::OnTap(int number) {
    number == 1 ? PlaySpeech("LABEL_INTRO_STORY_2") : NextScene();
}

Routine IntroWindow::DestroyAndShowLoabby() {
    co_await Seconds(0.04f);
    MainScene::Instance().SCENE_LOBBY->ShowLobby();
    co_await Seconds(0.04f);
    GetNode().Destroy();
    SessionData::ClearMemory();
}

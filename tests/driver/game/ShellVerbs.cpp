// The verbs that reach the shell's ways on without the screens that lead there.

#include "data/SessionData.h"
#include "engine/platform/Application.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "tests/driver/game/GameStage.h"

namespace {

void Refuse(Journey&, Step& step) {
    // The server words a refusal with the string of its id, where there is one.
    const std::string code = step.Name();
    SessionData& session = SessionData::Instance();
    MainScene::Instance().COMMON_ERROR_PROCESS(code, session.HasString(code) ? session.GetString(code) : code);
}

void Route(Journey&, Step& step) {
    const eContentsView view{ToInt32(step.Number())};
    const eGameType type = step.AtEnd() ? eGameType::None : eGameType{ToInt32(step.Number())};
    MainScene::Instance().ResetLayout();
    MainScene::Instance().SCENE_LOBBY->ShowLobby(view, type);
}

void ExpectClosed(Journey& journey, Step&) {
    journey.WaitUntilClear(Journey::kPatience,
                           [] { return Application::IsQuitting() ? "" : "the game is still open"; });
}

const Verb kRefusal("refusal", Refuse);
const Verb kClosed("closed", ExpectClosed);
const Verb kRoute("route", Route);

}  // namespace

#pragma once

#include "data/SessionData.h"
#include "protocol/InternetData.h"
#include "shell/MainScene.h"

/// Forgets the session and runs the whole start-up anew.
inline void RestartGame() {
    SessionData::Instance().ResetSession();
    MainScene::LoadFirstScene();
}

/// The same, as a device that the server does not take for a store reviewer's.
inline void RestartOutOfReview() {
    InternetData::IOS_OS_CODE = "a";
    RestartGame();
}

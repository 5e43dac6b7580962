#pragma once

#include "data/SessionData.h"
#include "shell/MainScene.h"

/// Forgets the session and runs the whole start-up anew.
inline void RestartGame() {
    SessionData::Instance().ResetSession();
    MainScene::LoadFirstScene();
}

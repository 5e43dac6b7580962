/*
 * Hands the player's choice of mini-game to `MainScene`, closing this window first so that it does
 * not stay open behind the game.
 */
#include "minigames/MiniGameSelectWindow.h"

#include "engine/layout/Binder.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(MiniGameSelectWindow);

void MiniGameSelectWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_ACTIONS(layout, OnZarnivel, OnRobot2048);
}

void MiniGameSelectWindow::OnZarnivel() {
    OnCloseWindow();
    MainScene::Instance().OnZarnivel();
}

void MiniGameSelectWindow::OnRobot2048() {
    OnCloseWindow();
    MainScene::Instance().OnRobot2048();
}

/*
 * Leads from the menu to the mail, the events or the options. Each action closes this window first
 * and then asks the main scene or its lobby to open the target.
 */
#include "shell/lobby/SideMenuWindow.h"

#include "engine/layout/Binder.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"

REGISTER_COMPONENT(SideMenuWindow);

void SideMenuWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_ACTIONS(layout, OnSideMenu_Mail, OnSideMenu_Events, OnSideMenu_Options);
}

void SideMenuWindow::OnSideMenu_Mail() {
    OnCloseWindow();
    MainScene::Instance().OnShowMailWindow();
}

void SideMenuWindow::OnSideMenu_Events() {
    OnCloseWindow();
    MainScene::Instance().SCENE_LOBBY->ShowEventWindow();
}

void SideMenuWindow::OnSideMenu_Options() {
    OnCloseWindow();
    MainScene::Instance().ShowOptionWindow();
}

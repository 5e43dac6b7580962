#include "shell/MainScene.h"

void MainScene::OnShowGoldMine() {
    // TODO(shell): the content openers.
}

void MainScene::OnShowCarrotFarm() {}

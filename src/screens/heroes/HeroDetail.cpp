/*
 * Opens the shared character window on one hero, handing it the neighbours first so that its
 * navigation list is set before it appears.
 */
#include "screens/heroes/HeroDetail.h"

#include "screens/heroes/detail/CharacterInfoWindow.h"
#include "shell/MainScene.h"

void ShowHeroDetail(int64_t heroSid, const std::vector<Shared<CHeroData>>& neighbours, Action onClose) {
    CharacterInfoWindow& window = *MainScene::Instance().m_CharacterInfoWindow;
    window.SetHeroNavigatorList(neighbours);
    window.ShowCharacterInfoWindow(heroSid, std::move(onClose));
}

// Opens the hero windows that other screens borrow, so that a journey can play them on their own.

#include "data/SessionData.h"
#include "screens/heroes/deck/HeroDeckWindow.h"
#include "shell/MainScene.h"
#include "tests/driver/Verb.h"

namespace {

const Verb kClanDeck("open-clan-deck", [](Journey&, Step&) {
    MainScene::Instance().m_hHeroDeckWindow->ShowHeroDeckWindow(eGameType::CLAN_WAR_DEFENSE, nullptr, false,
                                                                "LABEL_HERO_DECK_SETTING");
});

/// Presents the player's first two heroes as if they were a reward.
const Verb kHeroReward("open-hero-reward", [](Journey&, Step&) {
    RecordList<CHeroData> heroes = SessionData::Instance().GetHeroDataList();
    heroes.resize(2);
    SessionData::Instance().ShowHeroRewardList(heroes);
});

}  // namespace

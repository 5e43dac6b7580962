// Opens the hero windows that are otherwise reached only through a shop or a clan.

#include "screens/heroes/acquisition/ItemPopupWindow.h"
#include "screens/heroes/acquisition/SelectPurchaseHeroWindow.h"
#include "screens/heroes/book/HeroBookWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "tests/driver/Journey.h"
#include "tests/driver/Verb.h"

namespace {

void Announce(const std::string& text) {
    MainScene::Instance().ShowSimpleMessage(text);
}

// Shows the first record of the session's map, so the player must own at least one hero or item of
// that kind.
void PresentPrize(bool hero) {
    const SessionData& session = SessionData::Instance();
    ItemPopupWindow& popup = *MainScene::Instance().m_ItemPopupWindow;
    if (hero) {
        popup.SetHero(session.HERO_INFO.begin()->first);
    } else {
        popup.SetItem(session.ITEM_OBEJCT_INFO.begin()->first, true);
    }
    // The popup's outcome becomes a message on the screen, "Detail" or "Again", which a journey
    // can then look for.
    popup.SetEventHandler([](ItemPopupWindow& left) { Announce(left.IsShowDetail() ? "Detail" : "Again"); });
}

// Closing the book without a hero leaves the selection null, and that is announced too, as "Chose
// nobody".
void AnnounceChoice(HeroBookWindow& book) {
    Announce(book.m_hSelectedHero ? "Chose " + book.m_hSelectedHero->hr_code.Str() : "Chose nobody");
}

const Verb kPresent("present", [](Journey&, Step& step) {
    MainScene& scene = MainScene::Instance();
    const std::string what = step.Name();
    if (what == "hero" || what == "item") return PresentPrize(what == "hero");
    if (what == "stone-request") {
        return scene.m_HeroBookWindow->ShowHeroBookWindow(&AnnounceChoice, eHeroBookMode::SelectNormal);
    }
    // By now only the two packs are left. They share one window and differ in its last argument,
    // which is true for `ur-pack` alone.
    if (what != "pack" && what != "ur-pack") throw JourneyFailure("cannot present " + what);
    scene.m_SelectPurchaseHeroWindow->SelectSelectPurchaseHeroWindow(
        [](int code) { Announce("Chose " + ToText(code)); }, what == "ur-pack");
});

}  // namespace

/*
 * Sends heroes to the server to be broken down and brings the local records into line with the
 * reply: the gains are stored, the heroes forgotten, the roster refreshed and the progress window
 * shown. Request and Force share this path and differ in the mode they send. MarkIfSpare comes
 * before any of it; it compares copies and sets marks, but sends nothing.
 */
#include "screens/heroes/roster/Disassembly.h"

#include "data/SessionData.h"
#include "protocol/Send.h"
#include "protocol/requests/HeroRequests.h"
#include "screens/heroes/SerialList.h"
#include "screens/heroes/roster/DiassembleProgressWindow.h"
#include "screens/heroes/roster/HeroList.h"
#include "screens/heroes/roster/ManageHeroWindow.h"
#include "shell/MainScene.h"

namespace Disassembly {
namespace {

/// From this rarity on, a hero whose potential is still hidden may be too good to lose.
constexpr int kPromisingRarity = 5;

int RarityOf(const CHeroData& hero) {
    return Util::ToInt(hero.hr_rare, 0);
}

bool IsPotentialHidden(const CHeroData& hero) {
    return hero.hr_hidden_poten != "0";
}

bool IsUntrained(const CHeroData& hero) {
    // A hero that is already marked fails this test, so later comparisons pass over it.
    return !hero.m_bSelect && hero.hr_level_i() <= 1 && hero.hr_grade_i() <= 1 && !hero.IsUR();
}

void MarkIfFree(CHeroData& hero) {
    // The mark takes the answer of Select, so it can stay off.
    hero.m_bSelect = hero.Select(true);
}

void DiassembleHeroInfo(const RecordList<CHeroData>& heroes, const char* mode, Action onDone) {
    CDiassembleHeroInfo request;
    request.m_strHeroList = SerialList(heroes);
    request.m_strMode = mode;
    Send(&Server::DiassembleHero, request,
         [heroes, onDone = std::move(onDone)](const CDiassembleHeroInfoResultData& reply) {
             SessionData& session = SessionData::Instance();
             session.UpdateItem(reply.ITEM_RESULT);
             for (const auto& hero : heroes) Forget(*hero);
             session.SetQuestInfo(reply.QUEST_INFO);
             session.MakeBestItemList();

             MainScene& scene = MainScene::Instance();
             scene.m_ManageHeroWindow->m_HeroList->OnHeroesGone();
             // Without a result there is nothing to present, so the callback runs at once;
             // otherwise the progress window runs it when closed.
             if (!reply.ITEM_RESULT) return Invoke(onDone);
             scene.m_DiassmbleProgressWindow->ShowDiassmbleProgressWindow(reply.ITEM_RESULT, onDone);
         })
        .While(MainScene::Instance());
}

}  // namespace

void Forget(const CHeroData& gone) {
    SessionData& session = SessionData::Instance();
    const auto release = [&](Text& serial) {
        if (serial == gone.hr_sid) serial = "0";
    };
    // The caller must hold the hero itself, as the list captured with the request does, because
    // the store's hold ends here while the serial is still read below.
    session.HERO_INFO.erase(gone.hr_sid_i());
    session.TATICS_INFO.erase(gone.hr_sid_i());
    for (const auto& [serial, hero] : session.HERO_INFO) release(hero->hr_second);
    for (const auto& [serial, item] : session.ITEM_OBEJCT_INFO) {
        release(item->hr_sid);
        release(item->im_belong);
    }
    for (const auto& deck : session.DECK_INFO) {
        deck->ClearSID(gone.hr_sid_i());
        release(deck->hd_leader);
    }
}

void Request(const RecordList<CHeroData>& heroes, Action onDone) {
    DiassembleHeroInfo(heroes, "", std::move(onDone));
}

void Force(const Shared<CHeroData>& hero) {
    DiassembleHeroInfo({hero}, "FORCED", nullptr);
}

bool MarkIfSpare(CHeroData& hero, const RecordList<CHeroData>& heroes) {
    const bool hidden = IsPotentialHidden(hero);
    if (!IsUntrained(hero) || (hidden && RarityOf(hero) >= kPromisingRarity)) return false;

    // The walk passes the hero itself too, so one of hidden potential is compared only with the copies before it.
    for (const auto& copy : heroes) {
        if (copy->hr_code != hero.hr_code) continue;
        // A hidden hero stays as soon as a copy of equal rarity turns up, whatever their powers.
        if (hidden && RarityOf(hero) == RarityOf(*copy)) return false;
        // A hidden hero of rarity 3 yields to a copy of rarity 4 regardless of power. Otherwise
        // base power decides: 50 against 60 makes the hero spare.
        if ((hidden && RarityOf(hero) < RarityOf(*copy)) || hero.BP() < copy->BP()) {
            MarkIfFree(hero);
            // True means that the hero is the weaker one, even if MarkIfFree left it unmarked.
            return true;
        }
        // In the reverse case the copy is marked, provided it is untrained and its potential is
        // known. Equal powers mark neither.
        if (hero.BP() > copy->BP() && IsUntrained(*copy) && !IsPotentialHidden(*copy)) MarkIfFree(*copy);
    }
    return false;
}

}  // namespace Disassembly

/*
 * Finds, clears and counts the heroes in a deck's six positions, and sets up an empty deck for the
 * current player. Serials are stored as text but compared as numbers.
 */
#include "data/records/hero/CHeroDeckData.h"

#include <algorithm>

#include "data/SessionData.h"
#include "data/TimeManager.h"

namespace {

int64_t HeroIn(const Text* slot) {
    return Util::ToLong(*slot, -1);
}

}  // namespace

bool CHeroDeckData::ContainsSID(int64_t heroSid) const {
    // Asking for serial 0 finds an empty position.
    return std::ranges::count(Slots(), heroSid, HeroIn) > 0;
}

void CHeroDeckData::ClearSID(int64_t heroSid) {
    const auto slots = Slots();
    if (const auto found = std::ranges::find(slots, heroSid, HeroIn); found != slots.end()) **found = "0";
}

void CHeroDeckData::Create(eGameType type, const Text& leader) {
    const auto& player = SessionData::Instance().PLAYER_INFO;
    mb_sid = player->mb_sid;
    sv_sid = player->sv_sid;
    hd_type = ToText(type);
    for (Text* slot : Slots()) *slot = "0";
    hd_cp = "0";
    hd_leader = leader;
    hd_date = ToText(TimeManager::GetCurrentTimestamp());
}

void CHeroDeckData::CalcHeroUseCount() const {
    for (const Text* slot : Slots()) AddHeroUseCount(HeroIn(slot));
}

// The count only ever grows here, so it must be set to zero before a recount. A serial without a
// hero in the store is skipped.
void CHeroDeckData::AddHeroUseCount(int64_t heroSid) {
    if (const Shared<CHeroData> hero = SessionData::Instance().GetHeroData(heroSid, false)) ++hero->nHeroUseCount;
}

/*
 * Decides which heroes each battle mode admits and builds the automatic deck from them.
 * `FilterFor` turns the mode into a roster filter, and `AutoDeck` applies it together with
 * `IsBenched` and `FollowsLeader`, then picks by power. Everything is read from the session on
 * each call; nothing is kept here.
 */
#include "screens/heroes/deck/DeckRules.h"

#include "data/SessionData.h"
#include "data/rules/HeroRules.h"

namespace DeckRules {
namespace {

bool IsClanWar(eGameType type) {
    return type == eGameType::CLAN_WAR_DEFENSE || type == eGameType::CLAN_WAR_ATTACK;
}

bool IsMonstersOnly(eGameType type) {
    return type == eGameType::MinorPVP || type == eGameType::BOSS_DUNGEON_POSEIDON;
}

/// A partner joins the battle with its leader, in the modes that admit leaders freely.
bool FollowsLeader(const CHeroData& hero, eGameType type) {
    if (IsMonstersOnly(type) || SessionData::IsSpecialDungeonMode(type)) return false;
    return hero.hr_code_i() < HeroRules::kFirstLeaderCode && Util::ToLong(hero.hr_second, 0) > 0;
}

}  // namespace

int SlotLimit(eGameType type) {
    return SessionData::IsPVPMode(type) ? HeroRules::kDeckSlots : SessionData::Instance().GetDeckLimit();
}

HeroFilter FilterFor(eGameType type, int leaderCode) {
    const SessionData& session = SessionData::Instance();
    HeroFilter filter{.m_hGameType = type};
    if (SessionData::IsLeaderPVPMode(type)) filter.m_nLeaderGroup = leaderCode;
    if (SessionData::IsSpecialDungeonMode(type)) filter.m_hLimitedHeroCode = session.GetSpecialDungeonList(type);
    // Tested after the special dungeons, so the monster list wins if a mode is both.
    if (IsMonstersOnly(type)) filter.m_hLimitedHeroCode = session.GetMonsterList();
    if (IsClanWar(type) && session.m_nExceptHeroCode > 0) {
        filter.m_hExceptHeroList = session.GetHeroDataList(session.m_nExceptHeroCode);
    }
    return filter;
}

bool IsBenched(const CHeroData& hero, eGameType type) {
    // Only a value below 0, or one that cannot be read, benches the hero; 0 does not.
    if (SessionData::IsBossDungeonType(type)) return Util::ToInt(hero.hr_hp, -1) < 0;
    return IsClanWar(type) && hero.hr_code_i() == SessionData::Instance().m_nExceptHeroCode;
}

RecordList<CHeroData> AutoDeck(eGameType type, int leaderCode) {
    SessionData& session = SessionData::Instance();
    const HeroFilter filter = FilterFor(type, leaderCode);
    RecordList<CHeroData> candidates = session.GetHeroDataList();
    std::erase_if(candidates, [&](const Shared<CHeroData>& hero) {
        const Shared<HeroCode> row = hero->GetHeroCode();
        // The row check comes first because the filter dereferences it.
        return !row || IsBenched(*hero, type) || FollowsLeader(*hero, type) || !filter.Admits(*hero, *row);
    });

    RecordList<CHeroData> picks;
    for (const auto& hero : session.SortHero(candidates, eHeroSort::CP)) {
        // Candidates come by power, so the first of each code is its strongest copy: powers A 900,
        // A 800, B 700 give A 900 and B 700.
        const auto isSameKind = [&](const auto& pick) { return pick->hr_code == hero->hr_code; };
        if (std::ranges::none_of(picks, isSameKind)) picks.push_back(hero);
        if (Count(picks) == SlotLimit(type)) break;
    }
    return picks;
}

// With a strongest hero of 1000, the others need 500 in a leader's arena, 1500 in a special
// dungeon and 2000 elsewhere.
float BalanceRatio(eGameType type) {
    if (SessionData::IsLeaderPVPMode(type)) return 0.5f;
    return SessionData::IsSpecialDungeonMode(type) ? 1.5f : 2;
}

}  // namespace DeckRules

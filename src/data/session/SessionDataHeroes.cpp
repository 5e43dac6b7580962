// The player's heroes, with their stones and tactics.

#include <tuple>

#include "data/SessionData.h"
#include "data/rules/HeroRules.h"
#include "data/services/ShellServices.h"
#include "data/session/RecordLists.h"

namespace {

constexpr float kHeroPopupGap = 0.2f;

/// Larger comes first, so the orders that run upwards negate their value.
double SortValue(CHeroData& hero, eHeroSort order) {
    switch (order) {
        case eHeroSort::CP: return hero.CP();
        case eHeroSort::GR: return hero.hr_grade_i();
        case eHeroSort::LV: return hero.hr_level_i();
        case eHeroSort::TE: return Util::ToInt(hero.hr_rare, -1);
        case eHeroSort::FV: return Util::ToInt(hero.hr_favorite, -1);
        case eHeroSort::POSITION:
        // Negated, so the lowest position value comes first in a descending sort.
        case eHeroSort::POSITION_LEADERS: return -static_cast<int>(hero.POSITION());
        case eHeroSort::TP: return hero.hr_code_i();
        case eHeroSort::TP_REVERSE: return -hero.hr_code_i();
        // The fraction is cut off, so 120.9 and 120.2 are equal here and the next key decides.
        case eHeroSort::DAMAGE: return std::trunc(hero.GAMERESULT_DAMAGE);
        case eHeroSort::US: return hero.nHeroUseCount;
        case eHeroSort::BP: return std::trunc(hero.BP());
        case eHeroSort::PP: return hero.POTEN_SORT();
        case eHeroSort::DP: return hero.DP();
        // DT ends here as well; SortHero compares serials through a separate key.
        default: return 0;
    }
}

}  // namespace

Shared<CHeroData> SessionData::GetHeroData(int64_t heroSid, bool opponent) const {
    return Lookup(opponent ? HERO_INFO_OPPONENT : HERO_INFO, heroSid);
}

RecordList<CHeroData> SessionData::GetHeroDataList(int heroCode) const {
    // Code 0 selects all heroes.
    return SelectRecords(HERO_INFO,
                         [&](const CHeroData& hero) { return heroCode == 0 || hero.hr_code_i() == heroCode; });
}

int SessionData::GetHeroCount(int heroCode, int minRarity) const {
    return Count(SelectRecords(HERO_INFO, [&](const CHeroData& hero) {
        return hero.hr_code_i() == heroCode && Util::ToInt(hero.hr_rare, -1) >= minRarity;
    }));
}

bool SessionData::IsExistHeroDataByCode(int heroCode) const {
    return std::ranges::any_of(HERO_INFO, [&](const auto& entry) { return entry.second->hr_code_i() == heroCode; });
}

// True when no hero of this code has an hr_new of 0, which includes having no hero of this code at
// all.
bool SessionData::IsNewHero(int heroCode) const {
    return std::ranges::none_of(HERO_INFO, [&](const auto& entry) {
        return entry.second->hr_code_i() == heroCode && entry.second->hr_new == 0;
    });
}

bool SessionData::IsFirstHero(int heroCode) const {
    // Having a stone record is enough to make the hero no longer the first, even if its count is
    // 0.
    return !GetHeroStone(heroCode) && IsNewHero(heroCode);
}

void SessionData::ClearHeroNewState() {
    for (const auto& [serial, hero] : HERO_INFO) {
        // A mark above 0 is stepped up and not set to 0: 1 becomes 2, and IsNewHero still takes
        // the hero for new.
        if (hero->hr_new > 0) ++hero->hr_new;
    }
}

void SessionData::ResetHeroHPSP() {
    for (const auto& [serial, hero] : HERO_INFO) hero->hr_hp = hero->hr_sp = hero->hr_tp = "0";
}

RecordList<CHeroData>& SessionData::SortHero(RecordList<CHeroData>& heroes, eHeroSort order, int64_t leaderSid) {
    // The US order reads nHeroUseCount, which may be out of date by now. The counts are renewed
    // for the other orders too.
    CalcHeroUseCount();
    return SortDescending(heroes, [&](CHeroData& hero) {
        // With a leader given, the hero with the largest hr_leader comes first, so the marks must
        // have been written before, as AddDeckData does. Without one the key is 0 for all and
        // decides nothing.
        const int64_t leaderMark = leaderSid > 0 ? Util::ToLong(hero.hr_leader, -1) : 0;
        // Serials have a key of their own, since a real cannot hold all of their digits.
        const int64_t serial = order == eHeroSort::DT ? hero.hr_sid_i() : 0;
        const double tieBreak = order == eHeroSort::POSITION ? double{hero.DP()} : hero.hr_code_i();
        // The keys are compared from left to right, larger first. Sorted by level, two level 30
        // heroes with codes 101 and 105 put 105 first, and two of the same code go by CP.
        return std::tuple(leaderMark, serial, SortValue(hero, order), tieBreak, hero.CP());
    });
}

void SessionData::ShowHeroRewardList(const RecordList<CHeroData>& heroes, bool first) {
    // The index lives in the session, so one list is shown at a time and `first` starts it over.
    // Three heroes are counted 1 / 3 to 3 / 3; the call after that reaches index 3, which ends the
    // chain. An empty list shows nothing.
    nShowHeroRewardListIndex = first ? 0 : nShowHeroRewardListIndex + 1;
    if (!HasIndex(heroes, nShowHeroRewardListIndex)) return;
    // The callback holds its own copy of the list, since the caller's may be gone by the time the
    // popup closes.
    const auto showNext = [this, heroes] { StartRoutine(&SessionData::ShowDelayedShowHeroRewardList, heroes); };
    ShellServices::Get().ShowHeroResult(heroes[nShowHeroRewardListIndex]->hr_sid_i(), nShowHeroRewardListIndex + 1,
                                        Count(heroes), showNext);
}

// The list is taken by value because the coroutine goes on after its caller has returned; a
// reference could dangle during the wait.
Routine SessionData::ShowDelayedShowHeroRewardList(RecordList<CHeroData> heroes) {
    co_await Seconds(kHeroPopupGap);
    ShowHeroRewardList(heroes, false);
}

Shared<CHeroStoneData> SessionData::GetHeroStone(int heroCode) const {
    return Lookup(STONE_INFO, heroCode);
}

int SessionData::GetHeroStoneCount(int heroCode) const {
    const auto stones = GetHeroStone(heroCode);
    // No record counts as 0 stones, but a count that does not parse gives -1, which does not even
    // cover a cost of 0.
    return stones ? Util::ToInt(stones->hs_count, -1) : 0;
}

int SessionData::GetHeroStoneCount_UR(int heroCode) const {
    const auto stones = GetHeroStone(heroCode);
    return stones ? Util::ToInt(stones->hs_urcnt, -1) : 0;
}

Shared<CTaticsData> SessionData::GetTaticsData(int64_t heroSid, bool opponent) const {
    return Lookup(opponent ? TATICS_INFO_OPPONENT : TATICS_INFO, heroSid);
}

void SessionData::SetTaticsData(int64_t heroSid, const Shared<CTaticsData>& tactics) {
    if (!tactics) return;
    // A serial that is already stored keeps its key. Otherwise the record is filed under the
    // serial that it carries itself, which may differ from `heroSid`, or under -1 if that does not
    // parse.
    TATICS_INFO[TATICS_INFO.contains(heroSid) ? heroSid : Util::ToLong(tactics->hr_sid, -1)] = tactics;
}

// The row is dereferenced without a check, so it must not be empty; the same goes for
// GetRequestCount.
int64_t SessionData::GetLevelUpPrice(int level, const Shared<HeroCode>& hero) {
    return HeroRules::LevelUpPrice(level, *hero);
}

int SessionData::GetGradeUpStoneCount(int grade) {
    return HeroRules::GradeUpStoneCount(grade);
}

int SessionData::GetRequestCount(const Shared<HeroCode>& hero) {
    return HeroRules::RequestCount(*hero);
}

RecordList<HeroCode> SessionData::GetMonsterList() const {
    return SelectRecords(GetHeroCodeList(),
                         [](const HeroCode& row) { return row.hr_type_e() == eCharacterType::Monster; });
}

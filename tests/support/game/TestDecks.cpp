/*
 * Builds hero, deck and tactics records as a server would send them, with numbers as text, and
 * puts them into the session store for one side. Enlist replaces the side's heroes and deck and
 * clears its tactics, so TeachRandomTactics has to come after it. RandomHero only describes a hero
 * and stores nothing. Random choices come from the caller's generator, so the same seed and the
 * same order of calls give the same side.
 */
#include "tests/support/game/TestDecks.h"

#include "data/SessionData.h"

namespace {

// The costume that goes with the top rarity. Lower rarities draw from 0 to 7, as Range leaves out
// its upper end.
constexpr int kURCostume = 8;
constexpr int kTacticCount = 49;

Shared<CHeroData> MakeHero(const TestHero& hero, int64_t serial) {
    const auto record = MakeShared<CHeroData>();
    record->hr_sid = ToText(serial);
    record->hr_code = ToText(hero.code);
    record->hr_level = ToText(hero.level);
    record->hr_grade = ToText(hero.grade);
    record->hr_rare = ToText(hero.rarity);
    record->hr_costume = ToText(hero.costume);
    record->hr_soul = ToText(hero.soul);
    record->hr_poten = "50";
    return record;
}

// The partner's code comes from the leader's row in the hero table, so that row must name one. The
// two records then point at each other by serial: leader 101 gets partner 151, and each holds the
// other's serial in hr_second.
Shared<CHeroData> MakePartner(const TestHero& hero, CHeroData& leader) {
    const int code = Util::ToInt(SessionData::Instance().GetHeroCode(hero.code)->hr_second, -1);
    const auto partner = MakeHero({.code = code, .level = hero.level, .grade = hero.partnerGrade, .rarity = 4},
                                  leader.hr_sid_i() + TestDecks::kPartnerOffset);
    partner->hr_second = leader.hr_sid;
    leader.hr_second = partner->hr_sid;
    return partner;
}

}  // namespace

void TestDecks::Enlist(const std::vector<TestHero>& heroes, eGameType gameType, bool opponent) {
    // The third ally gets serial 103 and its partner 153, while opponents start at 201 and their
    // partners at 251. The ranges stay apart as long as a side has no more than 50 heroes.
    const int64_t firstSerial = opponent ? kFirstOpponent : kFirstAlly;
    const auto deck = MakeShared<CHeroDeckData>();
    deck->Create(gameType, ToText(firstSerial));

    RecordList<CHeroData> records;
    for (int i = 0; i < Count(heroes); ++i) {
        const auto record = MakeHero(heroes[i], firstSerial + i);
        *deck->Slots().at(i) = record->hr_sid;
        records.push_back(record);
        // A partner joins the hero records but takes no slot in the deck.
        if (heroes[i].partnerGrade > 0) records.push_back(MakePartner(heroes[i], *record));
    }

    SessionData& session = SessionData::Instance();
    if (opponent) {
        // The opponent is a copy of the signed-in player, so changes made to the player's level or
        // skills before this call hold for both sides.
        session.PLAYER_INFO_OPPONENT = MakeShared<CPlayerInfoResultData_PlayerInfo>(*session.PLAYER_INFO);
        session.DECK_INFO_OPPONENT = {deck};
        session.SetTaticsInfo_Opponent({});
        session.SetHeroInfo_Opponent(records);
        session.CalcTobbleSkillValue(false);
    } else {
        session.DECK_INFO = {deck};
        session.SetTaticsInfo({});
        session.SetHeroInfo(records);
        session.CalcAllCP();
    }
}

TestHero TestDecks::RandomHero(int code, Random& random) {
    // This gives levels 30 to 40 and grades 4 to 10. A hero who is no leader keeps rarity 5 and
    // has no costume, soul or partner.
    TestHero hero{.code = code, .level = random.Range(30, 41), .grade = random.Range(4, 11), .rarity = 5};
    const auto row = SessionData::Instance().GetHeroCode(code);
    if (!row->IsLeader()) return hero;

    hero.rarity = random.Range(5, 7);
    hero.costume = hero.rarity == CHeroData::kTopRarity ? kURCostume : random.Range(0, kURCostume);
    hero.soul = random.Range(0, 11);
    // Grade 0 means no partner, and MakePartner is then not called for this hero. With a partner
    // the grade is 1 to 10.
    hero.partnerGrade = row->HAS_SECOND_HERO() ? random.Range(1, 11) : 0;
    return hero;
}

void TestDecks::TeachRandomTactics(bool opponent, Random& random) {
    SessionData& session = SessionData::Instance();
    RecordList<CTaticsData> all;
    for (const auto& [serial, hero] : opponent ? session.HERO_INFO_OPPONENT : session.HERO_INFO) {
        if (!hero->GetHeroCode()->IsLeader()) continue;
        const auto tactics = all.emplace_back(MakeShared<CTaticsData>());
        tactics->hr_sid = hero->hr_sid;
        for (int number = 1; number <= CTaticsData::kSlotCount; ++number) {
            const auto row = session.GetTaticsCode(random.Range(1, kTacticCount + 1));
            // Writing to the members of `slot` fills the fields of the record itself. Slots are
            // numbered from 1.
            const CTaticsData::SlotFields slot = tactics->Slot(number);
            slot.type = row->tt_type;
            slot.value1 = ToText(random.Range(1, 4));
            slot.value2 = ToText(random.Range(1, 4));
            // The third value takes one end of the row's range or the other, with nothing in
            // between.
            slot.value3 = random.Range(0, 2) == 0 ? row->tt_value3_min : row->tt_value3_max;
        }
    }
    // The side's whole list is replaced at once, and its heroes who are no leaders get no tactics.
    opponent ? session.SetTaticsInfo_Opponent(all) : session.SetTaticsInfo(all);
}

/*
 * Judges one tactic against one hit and stores what it contributes. CheckTatics clears the old
 * results, finds out by hero serial whether the tactic's owner attacks or defends, and passes the
 * hit to CheckAttack or CheckDefence. Their switch on nType picks a condition and a small adder,
 * which writes the strength into a result field if the condition holds. Results stay until the
 * next check, so a caller reads or sums them in between.
 */
#include "battle/units/tactics/TaticsEffect.h"

#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "data/SessionData.h"

namespace {

// Both limits are compared with a strict less-than, so a unit at exactly 0.3 of its health is not
// yet low.
constexpr float kLowHealth = 0.3f;
constexpr float kLastLegs = 0.2f;

using Result = float TaticsEffect::*;

// Clear and operator+ both walk this table. A new result field must be listed here or handled by
// hand in both, or it would carry over from hit to hit and be lost in sums.
constexpr Result kSummedResults[] = {
    &TaticsEffect::fIncreaseDamage1, &TaticsEffect::fDecreaseDamage1, &TaticsEffect::fIncreaseDamage2,
    &TaticsEffect::fDecreaseDamage2, &TaticsEffect::fIncreaseDamage3, &TaticsEffect::fDecreaseDamage3,
    &TaticsEffect::fIncreaseSP,      &TaticsEffect::fDecreaseSP,      &TaticsEffect::fIncreaseHP,
};

bool Covers(int channel, int wanted) {
    // A channel of 100 matches whichever one is wanted; a channel such as -1 matches none, and the
    // tactic then changes no damage.
    return channel == wanted || channel == TaticsEffect::kAllChannels;
}

bool IsHeroType(const CharacterData& unit, int heroClass) {
    // The unit must have its m_HeroCode, which is read without a check.
    return unit.BASE_DATA.m_HeroCode->hr_class_i() == heroClass;
}

bool IsHeroCode(const CharacterData& one, const CharacterData& other) {
    return one.BASE_DATA.Code == other.BASE_DATA.Code;
}

bool IsAllyCountSmaller(const CharacterData& mine, const CharacterData& other) {
    const Ref<CharacterTeamManager>& myTeam = mine.PLAYING_DATA.m_Team;
    const Ref<CharacterTeamManager>& otherTeam = other.PLAYING_DATA.m_Team;
    // Equal numbers do not count, and neither does a unit without a team: 2 against 3 is true, 3
    // against 3 false.
    return myTeam && otherTeam && myTeam->GetLiveCount() < otherTeam->GetLiveCount();
}

bool IsFirstCharacter(const CharacterData& unit) {
    // Compares addresses, so another unit with the same hero code is not mistaken for the first,
    // nor would a copy of the data pass.
    return unit.PLAYING_DATA.m_Team && unit.PLAYING_DATA.m_Team->GetFirstCharacter().Get() == &unit;
}

bool IsPoisoned(const CharacterData& unit) {
    return unit.ANIMATOR() && unit.ANIMATOR()->HasDurability(eSkillType::Poison);
}

}  // namespace

float TaticsEffect::RATIO_DISPLAY() const {
    return Util::RoundOne(RATIO_PERCENT());
}

int TaticsEffect::RATIO_INT() const {
    // Strength in percent, so 250 gives 25.
    return ToInt32(RATIO_PERCENT());
}

float TaticsEffect::GetCPRatio() const {
    // A sum made by operator+ has type 0 and so gets 0 without a look at the table, as does a type
    // that has no row.
    const Shared<TaticsCode> row = nType > 0 ? SessionData::Instance().GetTaticsCode(nType) : nullptr;
    return row ? row->GetCPRatio(nValue3) : 0;
}

void TaticsEffect::Clear() {
    // Only the results are reset; the owner, slot, type and strength stay for the next hit.
    for (const Result result : kSummedResults) this->*result = 0;
    fStunRatio = 0;
    fImmediatlyKillRatio = 0;
}

TaticsEffect TaticsEffect::operator+(const TaticsEffect& other) const {
    // The sum starts from a blank effect, so it has no owner, type or strength, and ratios asked
    // of it are 0.
    TaticsEffect sum;
    for (const Result result : kSummedResults) sum.*result = this->*result + other.*result;
    return sum;
}

void TaticsEffect::CheckTatics(const DamageProcessor& hit, eGameType gameType) {
    // Clearing comes before the early return, so a hit that lacks a side leaves zeros and not the
    // results of the hit before. The return in turn guards IsAttacker and IsDefenser, which
    // dereference both sides.
    Clear();
    if (!hit.m_hAttackerData || !hit.m_hTargetData) return;
    if (IsAttacker(hit)) CheckAttack(hit, gameType);
    // Not an else: if both sides bear the owner's serial, both checks run. No type has a case in
    // both switches, so a tactic still acts in one role at most.
    if (IsDefenser(hit)) CheckDefence(hit, gameType);
}

bool TaticsEffect::IsAttacker(const DamageProcessor& hit) const {
    return hit.m_hAttackerData->BASE_DATA.m_nHeroSID == m_nHeroSID;
}

bool TaticsEffect::IsDefenser(const DamageProcessor& hit) const {
    return hit.m_hTargetData->BASE_DATA.m_nHeroSID == m_nHeroSID;
}

// The cases of these two are the rows of the tactics table.
void TaticsEffect::CheckAttack(const DamageProcessor& hit, eGameType gameType) {
    const CharacterData& self = *hit.m_hAttackerData;
    const CharacterData& foe = *hit.m_hTargetData;
    switch (nType) {
        // Here nValue1 is a class and nValue2 the channel; where there is no class to test,
        // nValue1 is the channel. With values 3 and 2 and a strength of 150, a hit on a foe of
        // class 3 sets fIncreaseDamage2 to 0.15.
        case 1: return IncreaseDamageRatio(IsHeroType(foe, nValue1), nValue2);
        case 4: return IncreaseSP(IsHeroType(foe, nValue1));
        case 6: return IncreaseDamageRatio(foe.PLAYING_DATA.IS_FURY(), nValue1);
        case 7: return DecreaseSP(foe.PLAYING_DATA.IS_FURY());
        // A chance, not a kill: at a strength of 50 and a foe at 0.15 of its health it is 0.05.
        case 9: fImmediatlyKillRatio = foe.GetHPRatio() < kLastLegs ? RATIO_FLOAT() : 0; return;
        case 10: return IncreaseDamageRatio(foe.GetHPRatio() < kLowHealth, nValue1);
        // Acts while m_bFirstHit is still false; the flag is only read here.
        case 11: return IncreaseDamageRatio(!self.PLAYING_DATA.m_bFirstHit, nValue1);
        // This row and 26 raise all three channels and ignore nValue1.
        case 13: return IncreaseDamageRatio(self.GetHPRatio() < kLastLegs, kAllChannels);
        case 17: return IncreaseDamageRatio(gameType == eGameType::ColosseumPVP, nValue1);
        case 18: return IncreaseDamageRatio(gameType == eGameType::CLAN_WAR_ATTACK, nValue1);
        case 19: return IncreaseDamageRatio(SessionData::IsBossDungeonType(gameType), nValue1);
        case 20: return IncreaseDamageRatio(gameType == eGameType::Dungeon, nValue1);
        case 22: return IncreaseDamageRatio(IsAllyCountSmaller(self, foe), nValue1);
        case 23: return IncreaseDamageRatio(IsHeroCode(self, foe), nValue1);
        case 24: return IncreaseSP(IsHeroCode(self, foe));
        case 25: return IncreaseStunRatio(IsHeroCode(self, foe));
        case 26: return IncreaseDamageRatio(IsPoisoned(self), kAllChannels);
        case 35: return IncreaseDamageRatio(SessionData::IsSpecialDungeonMode(gameType), nValue1);
        case 38: return IncreaseDamageRatio(self.PLAYING_DATA.m_bShield, nValue1);
        case 48: return IncreaseDamageRatio(IsFirstCharacter(self), nValue1);
        case 49: return IncreaseSP(IsFirstCharacter(self));
        // Types that only matter in defence, and those of eTaticsType, end here and leave the
        // results at 0.
        default: return;
    }
}

void TaticsEffect::CheckDefence(const DamageProcessor& hit, eGameType gameType) {
    // The sides are swapped against CheckAttack: self is the one being hit, so foe is the
    // attacker.
    const CharacterData& self = *hit.m_hTargetData;
    const CharacterData& foe = *hit.m_hAttackerData;
    switch (nType) {
        case 2: return DecreaseDamageRatio(IsHeroType(foe, nValue1), nValue2);
        case 3: return IncreaseSP(IsHeroType(foe, nValue1));
        // The health tested is the attacker's, not the owner's.
        case 8: return DecreaseDamageRatio(foe.GetHPRatio() < kLowHealth, kAllChannels);
        case 12: return DecreaseDamageRatio(!self.PLAYING_DATA.m_bFirstDefense, nValue1);
        case 21: return DecreaseDamageRatio(IsAllyCountSmaller(self, foe), nValue1);
        case 27: return DecreaseDamageRatio(self.PLAYING_DATA.m_bStun, nValue1);
        case 28: return DecreaseDamageRatio(self.PLAYING_DATA.m_bIce, nValue1);
        case 29: return DecreaseDamageRatio(IsPoisoned(self), nValue1);
        case 30: return DecreaseSP(self.PLAYING_DATA.m_bStun);
        case 31: return DecreaseSP(self.PLAYING_DATA.m_bIce);
        case 32: return DecreaseSP(IsPoisoned(self));
        case 39: return DecreaseDamageRatio(self.PLAYING_DATA.m_bShield, nValue1);
        // Types 43 to 46 test the same game modes as 17 to 20 do for the attacker.
        case 43: return DecreaseDamageRatio(gameType == eGameType::ColosseumPVP, nValue1);
        case 44: return DecreaseDamageRatio(gameType == eGameType::CLAN_WAR_ATTACK, nValue1);
        case 45: return DecreaseDamageRatio(SessionData::IsBossDungeonType(gameType), nValue1);
        case 46: return DecreaseDamageRatio(gameType == eGameType::Dungeon, nValue1);
        case 47: return DecreaseDamageRatio(IsFirstCharacter(self), nValue1);
        default: return;
    }
}

void TaticsEffect::IncreaseDamageRatio(bool condition, int channel) {
    if (!condition) return;
    // Each channel is tested by itself, so one call can raise several: channel 100 with a strength
    // of 150 adds 0.15 to all three.
    if (Covers(channel, 1)) fIncreaseDamage1 += RATIO_FLOAT();
    if (Covers(channel, 2)) fIncreaseDamage2 += RATIO_FLOAT();
    if (Covers(channel, 3)) fIncreaseDamage3 += RATIO_FLOAT();
}

void TaticsEffect::DecreaseDamageRatio(bool condition, int channel) {
    if (!condition) return;
    if (Covers(channel, 1)) fDecreaseDamage1 += RATIO_FLOAT();
    if (Covers(channel, 2)) fDecreaseDamage2 += RATIO_FLOAT();
    if (Covers(channel, 3)) fDecreaseDamage3 += RATIO_FLOAT();
}

void TaticsEffect::IncreaseSP(bool condition) {
    // SP is counted in percent points, not as a fraction: a strength of 200 adds 20 here but 0.2
    // to a damage ratio.
    if (condition) fIncreaseSP += RATIO_INT();
}

void TaticsEffect::DecreaseSP(bool condition) {
    if (condition) fDecreaseSP += RATIO_INT();
}

void TaticsEffect::IncreaseStunRatio(bool condition) {
    if (condition) fStunRatio += RATIO_FLOAT();
}

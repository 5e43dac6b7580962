/*
 * Derives a hero's potential, power and selectability from its record and the session store. Power
 * is delegated to HeroPower, which rewrites this hero's stats as it computes, so the latest
 * computation decides which stats remain.
 */
#include "data/records/hero/CHeroData.h"

#include "data/SessionData.h"
#include "data/power/HeroPower.h"
#include "data/power/SessionPowerSource.h"
#include "engine/core/Log.h"

namespace {

constexpr int kAssumedPotential = 50;
// Keeps the heroes of unknown potential together at one end of a sorted list.
constexpr int kHiddenPotentialSortKey = 999;

constexpr float kBossBonus = 30;
constexpr float kBossSplashResistance = 70;

}  // namespace

// With hr_poten 40, hr_soul 2 and hr_extra_poten 1 the result is 3 + 4 + 40 = 47. A hidden
// potential gives a flat 50, with no bonus added.
int CHeroData::POTEN() const {
    if (hr_hidden_poten != "0") return kAssumedPotential;
    return 3 * Util::ToInt(hr_extra_poten, -1) + 2 * Util::ToInt(hr_soul, -1) + POTEN_BASE();
}

int CHeroData::POTEN_BASE() const {
    return hr_hidden_poten == "0" ? Util::ToInt(hr_poten, 0) : kAssumedPotential;
}

int CHeroData::POTEN_SORT() const {
    return hr_hidden_poten == "0" ? POTEN_BASE() : kHiddenPotentialSortKey;
}

// basePower wins: when it is set, withCostume has no effect.
float CHeroData::CalcCP(bool basePower, bool withCostume, PowerSource& source) {
    using enum HeroPower::Mode;
    if (basePower) return HeroPower(*this, Base, source).Compute();
    return HeroPower(*this, withCostume ? Full : NoCostume, source).Compute();
}

// Adds to the current values, so each further call raises them by the same amounts again.
void CHeroData::AddBossOption() {
    Log::Info("AddBossOption");
    for (float* ratio : {&fDecreaseDamageRatio, &fCriticalOverRatio, &fAddSkillPointRatio, &fCountAttackRatio,
                         &fCountHPRatio, &fMissingAttackRatio, &fIgnoreArmorRatio}) {
        *ratio += kBossBonus;
    }
    fDecreaseSplashDamage += kBossSplashResistance;

    using enum eSpecialOptionCode;
    for (const eSpecialOptionCode option : {Stun, HitToSP, AttackToSP}) AddSpecialOption(option, kBossBonus);
}

float CHeroData::CalcCP(bool basePower, bool withCostume) {
    SessionPowerSource source(m_bOpponent);
    return CalcCP(basePower, withCostume, source);
}

// Looked up once and then kept, so a later change of hr_code does not replace the row. A null
// result is not kept, and the next call tries again.
Shared<HeroCode> CHeroData::GetHeroCode() {
    if (!m_hHeroCode) m_hHeroCode = SessionData::Instance().GetHeroCode(hr_code_i());
    return m_hHeroCode;
}

// Being const, this cannot go through GetHeroCode, which fills the cache. A code without a row
// counts as Back.
eCharacterPositionType CHeroData::POSITION() const {
    const Shared<HeroCode> row = SessionData::Instance().GetHeroCode(hr_code_i());
    return row ? row->hr_position_e() : eCharacterPositionType::Back;
}

void CHeroData::CalcStoneCount() {
    m_nStoneCount = SessionData::Instance().GetHeroStoneCount(hr_code_i());
}

bool CHeroData::IsSelectable() const {
    return nHeroUseCount <= 0 && Util::ToInt(hr_favorite, -1) < 1 && !SessionData::Instance().IsEquipItems(hr_sid_i());
}

// setRed is skipped only when a selectable hero is being selected. Selecting a blocked hero calls
// it with true, and deselecting any hero calls it with false. The selection flag is stored in
// every case, so the caller must heed the result.
bool CHeroData::Select(bool select, const std::function<void(bool)>& setRed) {
    m_bSelect = select;
    const bool selectable = IsSelectable() && Util::ToLong(hr_second, -1) < 1;
    if (setRed && !(selectable && select)) setRed(select);
    return selectable;
}

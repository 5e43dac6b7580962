/*
 * Keeps a hero's tactics as a list of effects and answers questions about them. Init builds the
 * list from the stored slots; CheckTaticsList then shows a hit to each effect, which keeps its own
 * results, and GetTaticsResult adds those up. The sum therefore speaks of the last hit checked,
 * and checking must come first.
 */
#include "battle/units/tactics/TaticsCalculator.h"

#include <algorithm>

#include "data/SessionData.h"

void TaticsCalculator::InitEmpty(int64_t heroSid) {
    m_nHeroSID = heroSid;
    m_TaticsData = nullptr;
    m_TaticsEffectList.clear();
}

void TaticsCalculator::Init(int64_t heroSid, bool opponent) {
    // Clearing first keeps a second Init from doubling the list, and AddTatics copies the serial
    // set here into each effect.
    InitEmpty(heroSid);
    m_TaticsData = SessionData::Instance().GetTaticsData(heroSid, opponent);
    if (!m_TaticsData) return;
    for (int number = 1; number <= CTaticsData::kSlotCount; ++number) {
        const CTaticsData::SlotFields slot = m_TaticsData->Slot(number);
        AddTatics(number, slot.type, slot.value1, slot.value2, slot.value3, slot.date);
    }
}

void TaticsCalculator::AddTatics(int slot, const Text& type, const Text& value1, const Text& value2, const Text& value3,
                                 const Text& date) {
    const int typeNumber = Util::ToInt(type, -1);
    // Skipped slots leave no gap: with slots 1 and 3 filled, the list has indexes 0 and 1, and
    // only nIdx still tells the slot.
    if (typeNumber <= 0) return;
    m_TaticsEffectList.push_back({
        .m_nHeroSID = m_nHeroSID,
        .nIdx = slot,
        .nType = typeNumber,
        .nValue1 = Util::ToInt(value1, -1),
        .nValue2 = Util::ToInt(value2, -1),
        .nValue3 = Util::ToFloat(value3, -1),
        .m_nDate = Util::ToLong(date, -1),
    });
}

void TaticsCalculator::Sort() {
    // Tactics of equal date keep their present order. Sorting also changes which of two tactics of
    // one type GetTaticsEffect finds.
    std::ranges::stable_sort(m_TaticsEffectList, {}, &TaticsEffect::m_nDate);
}

float TaticsCalculator::GetCPRatio() const {
    float sum = 0;
    for (const TaticsEffect& tactic : m_TaticsEffectList) sum += tactic.GetCPRatio();
    return sum;
}

void TaticsCalculator::CheckTaticsList(const DamageProcessor& hit, eGameType gameType) {
    for (TaticsEffect& tactic : m_TaticsEffectList) tactic.CheckTatics(hit, gameType);
}

TaticsEffect TaticsCalculator::GetTaticsResult() const {
    TaticsEffect sum;
    for (const TaticsEffect& tactic : m_TaticsEffectList) sum = sum + tactic;
    // The chances need a pass of their own after the sum, because operator+ returns them as 0 and
    // would wipe them at each step.
    for (const TaticsEffect& tactic : m_TaticsEffectList) {
        sum.fStunRatio += tactic.fStunRatio;
        sum.fImmediatlyKillRatio += tactic.fImmediatlyKillRatio;
    }
    return sum;
}

const TaticsEffect* TaticsCalculator::GetTaticsEffect(eTaticsType type) const {
    const auto found = std::ranges::find(m_TaticsEffectList, static_cast<int>(type), &TaticsEffect::nType);
    // The pointer leads into the vector, so it must not be kept across a call that adds, sorts or
    // removes tactics.
    return found == m_TaticsEffectList.end() ? nullptr : &*found;
}

void TaticsCalculator::RemoveTaticsEffect(eTaticsType type) {
    const auto found = std::ranges::find(m_TaticsEffectList, static_cast<int>(type), &TaticsEffect::nType);
    // Only the first match goes; a second tactic of the type stays and is found from then on.
    if (found != m_TaticsEffectList.end()) m_TaticsEffectList.erase(found);
}

float TaticsCalculator::GetFloatValue(eTaticsType type) const {
    const TaticsEffect* tactic = GetTaticsEffect(type);
    // A fraction, where GetIntValue gives percent: a strength of 250 is 0.25 here and 25 there.
    return tactic ? tactic->RATIO_FLOAT() : 0;
}

int TaticsCalculator::GetIntValue(eTaticsType type) const {
    const TaticsEffect* tactic = GetTaticsEffect(type);
    return tactic ? tactic->RATIO_INT() : 0;
}

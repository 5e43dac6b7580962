#pragma once

#include <vector>

#include "battle/units/tactics/TaticsEffect.h"
#include "battle/units/tactics/eTaticsType.h"
#include "engine/core/Shared.h"
#include "engine/core/Text.h"

struct CTaticsData;

/// The tactics of one hero or battle unit.
class TaticsCalculator {
public:
    void Init(int64_t heroSid, bool opponent);
    void InitEmpty(int64_t heroSid);
    /// An empty slot adds nothing.
    void AddTatics(int slot, const Text& type, const Text& value1, const Text& value2, const Text& value3,
                   const Text& date);
    /// Oldest first.
    void Sort();
    float GetCPRatio() const;

    void CheckTaticsList(const DamageProcessor& hit, eGameType gameType);
    /// The sum of what the tactics made of the last hit.
    TaticsEffect GetTaticsResult() const;

    /// The first of that type, or null.
    const TaticsEffect* GetTaticsEffect(eTaticsType type) const;
    void RemoveTaticsEffect(eTaticsType type);
    /// Both are 0 without such a tactic.
    float GetFloatValue(eTaticsType type) const;
    int GetIntValue(eTaticsType type) const;

    Shared<CTaticsData> m_TaticsData;
    std::vector<TaticsEffect> m_TaticsEffectList;
    int64_t m_nHeroSID = -1;
};

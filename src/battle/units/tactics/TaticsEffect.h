#pragma once

#include <cstdint>

#include "data/enums/eGameType.h"

class DamageProcessor;

/// One tactic of one hero, and what it made of the last hit that it was shown.
struct TaticsEffect {
    /// As a channel: normal, skill and magic at once.
    static constexpr int kAllChannels = 100;

    int64_t m_nHeroSID = 0;
    /// The slot, from 1.
    int nIdx = 0;
    int nType = 0;
    /// A class or a damage channel, as the type has it.
    int nValue1 = 0;
    int nValue2 = 0;
    /// The strength, in thousandths.
    float nValue3 = 0;
    int64_t m_nDate = 0;

    // The results; 1 to 3 are the normal, skill and magic channels.
    float fIncreaseDamage1 = 0;
    float fDecreaseDamage1 = 0;
    float fIncreaseDamage2 = 0;
    float fDecreaseDamage2 = 0;
    float fIncreaseDamage3 = 0;
    float fDecreaseDamage3 = 0;
    float fIncreaseSP = 0;
    float fDecreaseSP = 0;
    float fIncreaseHP = 0;
    float fStunRatio = 0;
    float fImmediatlyKillRatio = 0;

    float RATIO_FLOAT() const { return nValue3 / 1000; }
    float RATIO_PERCENT() const { return nValue3 / 10; }
    float RATIO_DISPLAY() const;
    int RATIO_INT() const;
    /// Where the strength lies in its range, from 0 to 1.
    float GetCPRatio() const;

    void CheckTatics(const DamageProcessor& hit, eGameType gameType);
    void Clear();
    /// Sums the results, but for the chances to stun and to kill.
    TaticsEffect operator+(const TaticsEffect& other) const;

private:
    bool IsAttacker(const DamageProcessor& hit) const;
    bool IsDefenser(const DamageProcessor& hit) const;
    void CheckAttack(const DamageProcessor& hit, eGameType gameType);
    void CheckDefence(const DamageProcessor& hit, eGameType gameType);

    // Each adds this tactic's strength if the condition holds.
    void IncreaseDamageRatio(bool condition, int channel);
    void DecreaseDamageRatio(bool condition, int channel);
    void IncreaseSP(bool condition);
    void DecreaseSP(bool condition);
    void IncreaseStunRatio(bool condition);
};

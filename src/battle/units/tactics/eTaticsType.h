#pragma once

/// The tactics that answer an event of the battle; the others are conditions on a hit (see `TaticsEffect`).
enum class eTaticsType {
    HealClassOnDeath = 5,
    GaugeOnKill = 14,
    HealOnKill = 15,
    GaugeOnFirstSkill = 33,
    PerfectDefense = 34,
    HealOnDodge = 36,
    GaugeOnDodge = 37,
    GaugeOnSoul = 40,
    HealOnSoul = 41,
    DrainOnDodge = 42,
};

/// The words that rise over a unit when a tactic acts.
namespace TaticsLabel {

inline constexpr const char* kDamageUp = "#LABEL_TATICS_DAMAGE_I";
inline constexpr const char* kDamageDown = "#LABEL_TATICS_DAMAGE_D";
inline constexpr const char* kGaugeUp = "#LABEL_TATICS_DAMAGE_S";
inline constexpr const char* kGaugeDown = "#LABEL_TATICS_DAMAGE_P";
inline constexpr const char* kHeal = "#LABEL_TATICS_DAMAGE_H";

}  // namespace TaticsLabel

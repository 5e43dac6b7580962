#pragma once

/// The nine stats as the tables and the enchant slots number them.
enum class eStatType {
    None = 0,
    AttackNormal = 1,
    AttackSkill = 2,
    DefenceNormal = 3,
    DefenceSkill = 4,
    DefenceMagic = 5,
    Speed = 6,
    Energy = 7,
    Critical = 8,
    AttackMagic = 9,
};

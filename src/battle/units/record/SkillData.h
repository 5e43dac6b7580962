#pragma once

#include "data/enums/eSkillType.h"

/// One skill of a battle unit.
struct SkillData {
    /// 1 to 3. Only a skill of the first slot also strikes the target.
    int m_nSkillSlot = 0;
    eSkillType SKILL_TYPE = eSkillType::None;
    float m_fSkillValue = 0;
};

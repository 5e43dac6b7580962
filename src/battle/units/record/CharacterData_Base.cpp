/*
 * Scales a unit's stored maximum hit points by its ratio.
 */
#include "battle/units/record/CharacterData_Base.h"

int64_t CharacterData_Base::MaxHP() const {
    return ToInt64(static_cast<float>(m_nMaxHP) * m_MaxHPRatio);
}

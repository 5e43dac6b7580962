/*
 * Multiplies the research steps by a fixed value per step.
 */
#include "data/records/player/CVillageInfo.h"

#include "data/Util.h"
#include "data/rules/VillageRules.h"

int CVillageInfo::EXTRA_VALUE() const {
    return Util::ToInt(vl_extra, -1) * VillageRules::kResearchValue;
}

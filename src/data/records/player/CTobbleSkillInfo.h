#pragma once

#include "engine/json/JsonMembers.h"

/// All skill levels of the creature, under the keys that they have in the profile.
struct CTobbleSkillInfo {
    JSON_TEXTS("", pl_tobble_mainskill, pl_tobble_skill1, pl_tobble_skill2, pl_tobble_skill3, pl_tobble_skill4,
               pl_tobble_skill5, pl_tobble_skill6, pl_tobble_skill7, pl_tobble_skill8, pl_tobble_skill9,
               pl_tobble_skill10, pl_tobble_skill11, pl_tobble_skill12, pl_tobble_skill13, pl_tobble_skill14);
};

#pragma once

#include <cstdint>

#include "shell/badges/eLED_Code.h"

/// The conditions of the badges. They read the session store and send nothing.
namespace LEDChecks {

/// `value` is what `LEDBox::m_nValue` holds. The search for spare heroes takes frames, so `LEDBox` does that itself.
bool IsLit(eLED_Code code, int64_t value = 0);

// LEDChecksHeroes.cpp
bool CheckFreeSummon();
bool CheckSummonBox();
bool CheckHeroBook_Reward();
bool CheckTobble_Upgrade();
bool CheckHero_LevelUp(int64_t heroSid);
bool CheckHero_Equip(int64_t heroSid);
bool CheckHero_GradeUp(int64_t heroSid);

// LEDChecksVillage.cpp
bool CheckCraft_Enable();
bool CheckCraft_Order();
bool CheckVillage_Reward();
bool CheckVillage_Build();
bool CheckCarrot_Free();
bool CheckGoldMine_Free();
bool CheckCircus();
bool CheckDungeon_Shop();

}  // namespace LEDChecks

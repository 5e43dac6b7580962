#pragma once

#include <functional>
#include <vector>

#include "data/Util.h"
#include "data/power/BattleRatios.h"
#include "data/power/CombatStats.h"
#include "data/power/InsigniaBonuses.h"
#include "data/power/PowerCaches.h"
#include "data/power/SpecialOptions.h"
#include "data/records/item/CItemData.h"
#include "data/tables/rows/HeroCode.h"
#include "engine/json/JsonMembers.h"

class PowerSource;

/// An owned hero as the server sends it, with the stats and the power that the client works out from it.
struct CHeroData : CombatStats, SpecialOptions, InsigniaBonuses, BattleRatios, PowerCaches {
    static constexpr int kTopRarity = 6;

    JSON_TEXTS("0", hr_sid, mb_sid, pl_sid, sv_sid, hr_state_code, hr_code, hr_level, hr_grade, hr_rare);
    JSON_TEXTS("0", hr_poten, hr_extra_poten, hr_hidden_poten, hr_leader, hr_soul, hr_nature, hr_costume);
    JSON_TEXTS("0", hr_exp, hr_slot, hr_create, hr_delete);
    /// The options of the costume; their values are in tenths.
    JSON_TEXTS("0", hr_option_type1, hr_option_type2, hr_option_type3);
    JSON_TEXTS("0", hr_option_value1, hr_option_value2, hr_option_value3);
    /// Hit, skill and barrier points carried from one boss-war battle to the next.
    JSON_TEXTS("0", hr_hp, hr_sp, hr_tp);
    /// The lock mark, and the serial of the attached partner.
    JSON_TEXTS("0", hr_favorite, hr_second);

    bool m_bOpponent = false;
    int hr_new = 0;
    bool m_bSelect = false;
    int nHeroUseCount = 0;  // deck slots that hold the hero
    int m_nStoneCount = 0;
    float GAMERESULT_DAMAGE = 0;
    int GAMERESULT_LAST_LEVEL = 0;
    int GAMERESULT_ADD_EXP = 0;
    /// What the hero wears; a full power computation appends the creature's gear.
    std::vector<Shared<CItemData>> ITEM_LIST;
    Shared<HeroCode> m_hHeroCode;
    std::vector<int> m_hItemCodeList;

    int64_t hr_sid_i() const { return Util::ToLong(hr_sid, -1); }
    int64_t hr_exp_i() const { return Util::ToLong(hr_exp, -1); }
    int hr_level_i() const { return Util::ToInt(hr_level, -1); }
    int hr_grade_i() const { return Util::ToInt(hr_grade, -1); }
    int hr_code_i() const { return Util::ToInt(hr_code, -1); }
    int hr_costume_i() const { return Util::ToInt(hr_costume, -1); }
    eSpecialOptionCode hr_option_type1_e() const { return eSpecialOptionCode{Util::ToInt(hr_option_type1, -1)}; }
    eSpecialOptionCode hr_option_type2_e() const { return eSpecialOptionCode{Util::ToInt(hr_option_type2, -1)}; }
    eSpecialOptionCode hr_option_type3_e() const { return eSpecialOptionCode{Util::ToInt(hr_option_type3, -1)}; }

    /// Potential with its bonuses, without them, and as a sort key. While it is hidden they are 50, 50 and 999.
    int POTEN() const;
    int POTEN_BASE() const;
    int POTEN_SORT() const;
    bool IsUR() const { return Util::ToInt(hr_rare, -1) >= kTopRarity; }

    /// Works out the stats and returns the base power, or else the combat power. Either mode overwrites the stats, so
    /// whoever needs both runs the base mode first.
    float CalcCP(bool basePower, bool withCostume, PowerSource& source);
    void CalcItemPower(PowerSource& source);
    void AddBossOption();

    /// The rest works on the session store.
    float CalcCP(bool basePower, bool withCostume);
    Shared<HeroCode> GetHeroCode();
    eCharacterPositionType POSITION() const;
    void CalcStoneCount();

    /// True when the hero is neither equipped, nor in a deck, nor locked.
    bool IsSelectable() const;
    /// Sets the mark, and tells whether the hero may be broken down. `setRed` switches the warning on its list cell.
    bool Select(bool select, const std::function<void(bool)>& setRed = {});

    void MakeItemCodeList();
    /// For each slot, the free item that would be better than the one worn. The best-item list must be current.
    std::vector<Shared<CItemData>> CheckAutoEquipable(bool ignoreBelongItem);
};

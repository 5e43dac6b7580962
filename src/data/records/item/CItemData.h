#pragma once

#include "data/Util.h"
#include "data/enums/eEquipItemType.h"
#include "data/power/CombatStats.h"
#include "data/power/PowerCaches.h"
#include "data/records/item/CStatInfo.h"
#include "data/tables/rows/ItemCode.h"
#include "engine/json/JsonMembers.h"

class PowerSource;

/// An owned piece of equipment as the server sends it, with the stats and the power worked out from it.
struct CItemData : CombatStats, PowerCaches {
    static constexpr int kMaxEvolution = 15;
    /// From this costume on, an item is a named special one, and its costume is the code of the hero it was made for.
    static constexpr int kFirstSpecialCostume = 1000;

    JSON_TEXTS("0", im_sid, im_code, mb_sid, sv_sid);
    /// The wearer: "0" for nobody, "1" for the commander creature, or a hero's serial.
    JSON_TEXTS("0", hr_sid);
    JSON_TEXTS("0", im_rare);
    /// Three special options; their values are in tenths.
    JSON_TEXTS("0", im_option_code, im_option_value, im_option_code_extra, im_option_value_extra);
    JSON_TEXTS("0", im_option_code3, im_option_value3);
    JSON_TEXTS("0", im_costume, im_evolution, im_level, im_poten, im_hidden_poten, im_enchant);
    /// How often the level limit was raised.
    JSON_TEXTS("0", im_limit);
    JSON_TEXTS("0", im_favorite, im_create, im_delete);
    /// The serial of the hero to whom the item is bound, and the code of its insignia.
    JSON_TEXTS("0", im_belong, im_insignia);

    bool m_bOpponent = false;
    int hr_new = 0;
    bool m_bSelect = false;

    /// Left by the last power computation.
    float V1_Cache = 0;
    float V2_Cache = 0;
    int nBaseOptionCode1 = 0;
    int nBaseOptionCode2 = 0;
    int nOptionCode = 0;
    float fOptionValue = 0;
    int nOptionCode_extra = 0;
    float fOptionValue_extra = 0;
    int nOptionCode_3 = 0;
    float fOptionValue_3 = 0;
    float fEvolutionValue1 = 0;  // percent
    float fEvolutionValue2 = 0;
    Text strHeroSprite = "";  // of the wearer, or else of the hero it is bound to
    Shared<ItemCode> m_hItemCode;

    int64_t im_sid_i() const { return Util::ToLong(im_sid, -1); }
    int64_t hr_sid_i() const { return Util::ToLong(hr_sid, -1); }
    int im_rare_i() const { return Util::ToInt(im_rare, -1); }
    int im_code_i() const { return Util::ToInt(im_code, -1); }
    int im_enchant_i() const { return Util::ToInt(im_enchant, -1); }
    /// At most kMaxEvolution; the steps that a shield takes beyond it are its shield extra.
    int im_evolution_i() const;
    int im_shield_extra_i() const;

    void set_im_sid_i(int64_t value) { im_sid = std::to_string(value); }
    void set_hr_sid_i(int64_t value) { hr_sid = std::to_string(value); }
    void set_im_rare_i(int value) { im_rare = std::to_string(value); }
    void set_im_code_i(int value) { im_code = std::to_string(value); }
    void set_im_enchant_i(int value) { im_enchant = std::to_string(value); }
    void set_im_evolution_i(int value) { im_evolution = std::to_string(value); }

    eEquipItemType ITEM_TYPE() const { return eEquipItemType{im_code_i()}; }
    /// 50 while the potential is hidden.
    int POTEN() const;
    static bool IsWeaponType(eEquipItemType type);
    bool IsWeapon() const { return IsWeaponType(ITEM_TYPE()); }
    bool IsPellowItem() const { return ITEM_TYPE() == eEquipItemType::PellowItem1; }
    bool IsSpecial() const { return Util::ToInt(im_costume, -1) >= kFirstSpecialCostume; }
    bool IsBound() const { return Util::ToLong(im_belong, -1) > 0; }
    /// Empty before the first power computation.
    Shared<ItemCode> GetItemCode() const { return m_hItemCode; }

    /// Works out the stats and returns the base power, or else the combat power. Either mode overwrites the stats, so
    /// whoever needs both runs the base mode first.
    float CalcCP(bool basePower, bool checkCache, PowerSource& source);

    /// These work on the session store.
    float CalcCP(bool basePower, bool checkCache);
    /// Base stat 1, or for any other number base stat 2.
    static CStatInfo GetBaseStatName(const CItemData& item, int number);
};

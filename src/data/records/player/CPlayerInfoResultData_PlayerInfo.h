#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/JsonMembers.h"

struct CTobbleSkillInfo;

/// A player's profile: serials, name, level, currencies, stamina, the creature's skills and the daily counters.
struct CPlayerInfoResultData_PlayerInfo {
    /// The creature's main skill; the others are numbered 1 to 14.
    static constexpr int kMainSkillCode = 100;

    JSON_FIELDS(Text, pl_sid, mb_sid, sv_sid, pl_dungeon, pl_name, pl_name_ex);
    JSON_TEXTS("1000", pl_coin);
    JSON_TEXTS("100", pl_cash);
    JSON_FIELDS(Text, pl_dust, pl_stone, pl_levelup_stone, pl_language, pl_ticket, pl_bosspoint, pl_level, pl_exp,
                pl_membership, pl_strength, pl_strengthdate, pl_updatedate, pl_update_token, pl_update_order,
                pl_logindate, pl_face_icon, pl_summon_level, pl_summon_cnt, pl_arena_point);
    JSON_FIELDS(Text, pl_tobble_mainskill, pl_tobble_skill1, pl_tobble_skill2, pl_tobble_skill3, pl_tobble_skill4,
                pl_tobble_skill5, pl_tobble_skill6, pl_tobble_skill7, pl_tobble_skill8, pl_tobble_skill9,
                pl_tobble_skill10, pl_tobble_skill11, pl_tobble_skill12, pl_tobble_skill13, pl_tobble_skill14);
    JSON_FIELDS(Text, pl_carrotstorage, pl_tobble_skin, pl_quest_scroll, pl_quest_cube, pl_summon_free_cnt,
                pl_summon_free_date, pl_shop_free_cnt, pl_shop_free_date, pl_story, pl_clan, pl_clandate, REGIST);

    int pl_level_i() const;
    int64_t COIN() const;
    int CASH() const;
    int STONE() const;
    int LEVELUP_STONE() const;
    int DUNGEON() const;
    int STRENGTH() const;

    void set_pl_level_i(int level);
    void SetCOIN(int64_t coin);
    void SetCASH(int cash);
    void SetSTONE(int stone);
    void SetLEVELUP_STONE(int stone);
    void SetDUNGEON(int stage);
    void SetSTRENGTH(int strength);

    bool HasCarrotStorage() const;

    /// 0 for a code that names no skill.
    int GetTobbleSkillLevel(int skillCode) const;
    void SetTobbleSkillLevel(const CTobbleSkillInfo& skills);
};

/// The server fills every key of a profile, and the game reads most of them as numbers, so a reply whose profile
/// lacks one is broken. Gives the path of what is missing below `key`, the profile's own key, or "" when it is whole.
std::string MissingProfileKey(const Shared<CPlayerInfoResultData_PlayerInfo>& profile, std::string_view key);

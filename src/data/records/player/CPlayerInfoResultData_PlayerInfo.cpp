/*
 * Gives numeric access to a profile whose only state is its JSON texts. Getters parse the text on
 * each call and setters write the number back as text, so the two views cannot drift apart. Skill
 * levels and the completeness check find members by their JSON names instead, so renaming a member
 * changes what they find.
 */
#include "data/records/player/CPlayerInfoResultData_PlayerInfo.h"

#include "data/Util.h"
#include "data/records/player/CTobbleSkillInfo.h"
#include "engine/json/Json.h"

int CPlayerInfoResultData_PlayerInfo::pl_level_i() const {
    return Util::ToInt(pl_level, -1);
}

int64_t CPlayerInfoResultData_PlayerInfo::COIN() const {
    // Coins are parsed as 64 bits, unlike the other amounts; text that is not a number reads as
    // -1.
    return Util::ToLong(pl_coin, -1);
}

int CPlayerInfoResultData_PlayerInfo::CASH() const {
    return Util::ToInt(pl_cash, -1);
}

int CPlayerInfoResultData_PlayerInfo::STONE() const {
    return Util::ToInt(pl_stone, -1);
}

int CPlayerInfoResultData_PlayerInfo::LEVELUP_STONE() const {
    return Util::ToInt(pl_levelup_stone, -1);
}

int CPlayerInfoResultData_PlayerInfo::DUNGEON() const {
    return Util::ToInt(pl_dungeon, -1);
}

int CPlayerInfoResultData_PlayerInfo::STRENGTH() const {
    return Util::ToInt(pl_strength, -1);
}

void CPlayerInfoResultData_PlayerInfo::set_pl_level_i(int level) {
    pl_level = ToText(level);
}

void CPlayerInfoResultData_PlayerInfo::SetCOIN(int64_t coin) {
    pl_coin = ToText(coin);
}

void CPlayerInfoResultData_PlayerInfo::SetCASH(int cash) {
    pl_cash = ToText(cash);
}

void CPlayerInfoResultData_PlayerInfo::SetSTONE(int stone) {
    pl_stone = ToText(stone);
}

void CPlayerInfoResultData_PlayerInfo::SetLEVELUP_STONE(int stone) {
    pl_levelup_stone = ToText(stone);
}

void CPlayerInfoResultData_PlayerInfo::SetDUNGEON(int stage) {
    pl_dungeon = ToText(stage);
}

void CPlayerInfoResultData_PlayerInfo::SetSTRENGTH(int strength) {
    pl_strength = ToText(strength);
}

bool CPlayerInfoResultData_PlayerInfo::HasCarrotStorage() const {
    return Util::ToInt(pl_carrotstorage, 0) >= 1;
}

int CPlayerInfoResultData_PlayerInfo::GetTobbleSkillLevel(int skillCode) const {
    if (skillCode == kMainSkillCode) return Util::ToInt(pl_tobble_mainskill, -1);
    // The code becomes part of a member name: 3 looks up "pl_tobble_skill3", while 15 finds no
    // member and gives 0.
    const Text* level = Json::FindText(*this, "pl_tobble_skill" + std::to_string(skillCode));
    return level ? Util::ToInt(*level, -1) : 0;
}

void CPlayerInfoResultData_PlayerInfo::SetTobbleSkillLevel(const CTobbleSkillInfo& skills) {
    for (const auto& [name, level] : Json::TextMembers(*this)) {
        // Members are matched by name, so the rest of the profile stays as it is. Empty levels are
        // copied too, so `skills` has to be a full set.
        if (const Text* newLevel = Json::FindText(skills, name)) *level = *newLevel;
    }
}

std::string MissingProfileKey(const Shared<CPlayerInfoResultData_PlayerInfo>& profile, std::string_view key) {
    if (!profile) return std::string(key);
    for (const auto& [name, member] : Json::TextMembers(*profile)) {
        // Only a null member counts as missing, and the first one found ends the search, giving
        // for example "PLAYER_INFO/pl_name".
        if (member->IsNull()) return fmt::format("{}/{}", key, name);
    }
    return {};
}

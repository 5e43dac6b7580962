/*
 * Sets up the session store for tests and signs a player in from a JSON payload. The constructor
 * fixes the settings, language and time before it loads the tables, then supplies the limits that
 * a server would send. SignIn fills the gaps in the payload and then hands the state to the store.
 */
#include "tests/support/data/StoreTest.h"

#include "data/Settings.h"
#include "data/TimeManager.h"
#include "data/records/player/CPlayerInfoInfoResultData.h"
#include "engine/system/Device.h"

namespace {

/// The server fills every key of a profile.
void FillProfile(CPlayerInfoResultData_PlayerInfo& player, int64_t now) {
    const std::pair<Text&, std::string> defaults[] = {
        {player.pl_sid, "7"},       {player.mb_sid, "5"},
        {player.sv_sid, "1"},       {player.pl_level, "10"},
        {player.pl_strength, "20"}, {player.pl_strengthdate, ToText(now)},
        {player.pl_name, "Tester"}, {player.pl_logindate, ToText(now)},
    };
    // Only null members are filled, so what the payload says wins. This must come before the zeros
    // below, or pl_level would become "0" instead of "10".
    for (const auto& [member, value] : defaults) {
        if (member.IsNull()) member = value;
    }
    for (const auto& [name, member] : Json::TextMembers(player)) {
        if (member->IsNull()) *member = "0";
    }
}

}  // namespace

StoreTest::StoreTest() {
    Settings::Instance() = Settings::Load();
    Device::OverrideLanguage("en_US");
    TimeManager::SetCurrentTimestamp(kNow);
    Session().LoadAllTextAssets();
    Session().CONFIG_DATA = Read<CConfigInfoResult_Data>(
        R"({"MAX_STRENGTH": "20", "STRENGTH_INTERVAL": "600", "MAX_HERO_BAG": "80", "MAX_ITEM_BAG": "45"})");
}

void StoreTest::SignIn(std::string_view stateJson) {
    const auto state = Read<CPlayerInfoInfoResultData>(stateJson);
    if (!state->PLAYER_INFO) state->PLAYER_INFO = MakeShared<CPlayerInfoResultData_PlayerInfo>();
    FillProfile(*state->PLAYER_INFO, kNow);
    // Taken after the fill, so it is "5" when the payload names no member.
    Session().MEMBER_DATA->mb_sid = state->PLAYER_INFO->mb_sid;
    Session().SetPlayerInfo(*state);
}

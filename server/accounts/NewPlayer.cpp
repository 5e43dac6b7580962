/*
 * Makes a new player ready to play and later gives them a name. CreatePlayer fills the profile and
 * the settings, puts two starter heroes into the dungeon deck and runs the OnNewAccount hooks
 * last, so the hooks find all of that in place. REGIST stays "Y" from creation until NamePlayer
 * has claimed a name and turns it to "N".
 */
#include "server/accounts/NewPlayer.h"

#include "data/rules/AccountRules.h"
#include "engine/core/Unicode.h"
#include "server/frame/Hooks.h"
#include "server/frame/Refusal.h"
#include "server/player/Loot.h"

namespace server {
namespace {

constexpr int kRowan = 1004;
constexpr int kFenna = 2000;
constexpr int kStarterRarity = 2;

// The loop sets the text members to "0", so it has to run before the assignments below it or it
// would wipe them.
void StartProfile(Player& player) {
    Profile& profile = player.Info();
    // The client reads a member that is absent as -1.
    for (const auto& [name, member] : Json::TextMembers(profile)) *member = "0";
    profile.mb_sid = profile.pl_sid = ToText(player.Serial());
    profile.sv_sid = Player::kServerSerial;
    // An empty pl_name, unlike "0", tells SendPlayerInfo that the player is still unnamed, and it
    // then fills pl_name_ex from the account's name.
    profile.pl_name = profile.pl_name_ex = "";
    profile.REGIST = "Y";
    profile.pl_language = NameOf(player.GetWorld().Language());
    profile.pl_level = profile.pl_dungeon = profile.pl_update_token = profile.pl_quest_cube = "1";
    profile.pl_logindate = profile.pl_strengthdate = ToText(player.Now());
    profile.pl_story = "1";

    profile.pl_coin = "5000";
    profile.pl_cash = "300";
    profile.pl_stone = "10";
    profile.pl_strength = "30";
}

void StartSetting(Player& player) {
    CPlayerSetting& setting = player.Setting();
    setting.ps_sid = ToText(player.Serial());
    setting.ps_shop_rand_date = setting.ps_shop_dust_date = ToText(player.Now());
    // "0" would mean bought, with nothing collected yet.
    setting.ps_shop_package1_recv = setting.ps_shop_package2_recv = setting.ps_shop_package3_recv = "-1";
    setting.ps_shop_package4_recv = setting.ps_shop_package5_recv = setting.ps_shop_package6_recv = "-1";
}

// Returns the serial id of the hero just made, because the deck's slots hold those and not hero
// codes.
Text GiveStarter(Player& player, int code) {
    // Its stone record is what puts a hero into the hero book.
    player.StonesOf(code);
    return player.Goods().GiveHero(MakeHero(player.GetWorld(), {.m_nCode = code, .m_nRarity = kStarterRarity}))->hr_sid;
}

}  // namespace

Player& CreatePlayer(World& world, const std::string& memberName) {
    Player& player = world.PlayerOf(world.Accounts().Add(memberName));
    StartProfile(player);
    StartSetting(player);
    const auto deck = player.Deck(eGameType::Dungeon);
    deck->hr_sid1 = GiveStarter(player, kRowan);
    deck->hr_sid2 = GiveStarter(player, kFenna);
    OnNewAccount::Run(player);
    return player;
}

void NamePlayer(Player& player, const std::string& name) {
    using namespace AccountRules;
    const int length = Unicode::CountLetters(name);
    // Both limits are themselves allowed. A name with special characters is refused, not quietly
    // shortened.
    if (length < kMinNameLength || length > kMaxNameLength || Util::RemoveSpecialCharacter(name) != name) {
        throw Refusal("IDS_ERROR_NAME_UNFIT", {kMinNameLength, kMaxNameLength});
    }
    // Claimed before the profile is touched, so a taken name leaves pl_name and REGIST as they
    // were.
    Require(player.GetWorld().Accounts().ClaimPlayerName(player.Serial(), name), "IDS_ERROR_NAME_TAKEN");
    player.Info().pl_name = name;
    player.Info().REGIST = "N";
}

}  // namespace server

/*
 * Derives two accounts: one cuts a veteran down to a single deck hero with chosen upgrade material
 * beside him, and the other takes that result and empties its purse.
 */
#include "data/rules/UpgradeRules.h"
#include "server/frame/Fields.h"
#include "server/player/Loot.h"
#include "tests/support/server/PreparedAccounts.h"

using namespace server;

namespace {

constexpr int kRowan = 1004;
constexpr int kWren = 76;
constexpr int kBerrybop = 1;

// Rowan alone in the deck, with his potential hidden; two copies to absorb, his partner, and one of his team.
void PrepareTrainer(Player& player) {
    // The veteran's deck leaders include this code, so the lookup has a record to find. The loop
    // compares records and not codes, so a second copy would be removed too.
    const auto rowan = FindBy(player.Heroes(), &CHeroData::hr_code, kRowan);
    for (const auto& hero : Records<CHeroData>(player.Heroes())) {
        if (hero != rowan) player.RemoveHero(hero->hr_sid_i());
    }
    rowan->hr_hidden_poten = "1";
    rowan->hr_second = ToText(player.GetWorld().NextSerial());  // a partner who is gone

    Ledger& goods = player.Goods();
    const auto give = [&](const HeroDesign& design) { goods.GiveHero(MakeHero(player.GetWorld(), design)); };
    give({.m_nCode = kRowan, .m_nRarity = 6, .m_nLevel = 2, .m_nPotential = 80});
    give({.m_nCode = kRowan, .m_nRarity = 3, .m_nLevel = 3});
    give({.m_nCode = kWren, .m_nRarity = 5});
    give({.m_nCode = kBerrybop, .m_nLevel = 20, .m_nGrade = 10});
    goods.GiveOrbs(kRowan, 4);
    // Leaves one ticket of however many there are: from a balance of 200 it charges 199.
    goods.Charge(UpgradeRules::kCostumeTicket, goods.Balance(UpgradeRules::kCostumeTicket) - 1);
}

void SpendAll(Player& player) {
    Profile& profile = player.Info();
    profile.pl_coin = profile.pl_cash = profile.pl_stone = "0";
    // The stone records stay in place; only their counts drop to zero.
    for (const auto& stones : player.HeroStones()) stones->hs_count = stones->hs_urcnt = "0";
}

const PreparedAccount kTrainer("trainer", "veteran", &PrepareTrainer);
const PreparedAccount kPoorTrainer("poortrainer", "trainer", &SpendAll);

}  // namespace

/*
 * Ties a player's hero to its table row for the length of a request, so that the training handlers
 * can check its grade and charge its costs in one place.
 */
#include "server/heroes/Trainee.h"

#include "server/frame/Fields.h"
#include "server/frame/Refusal.h"

namespace server {

// The row is looked up by the hero's code, so m_hHero must stay declared before m_hRow: members
// are initialised in the order of their declaration.
Trainee::Trainee(Player& player, std::string_view serial)
    : m_Player(player),
      m_hHero(player.Hero(RequireLong(serial))),
      m_hRow(player.Tables().GetHeroCode(m_hHero->hr_code_i())) {
    Require(m_hRow != nullptr);
}

void Trainee::RequireGrade(int grade) const {
    if (m_hHero->hr_grade_i() < grade) throw Refusal("IDS_ERROR_HERO_GRADE_LOW", {grade});
}

void Trainee::Pay(const UpgradeRules::Cost& cost) const {
    Ledger& goods = m_Player.Goods();
    // Parts of the cost that are 0 are not charged at all.
    if (cost.m_nCoins > 0) goods.Charge(eItemType::Coin, cost.m_nCoins);
    if (cost.m_nHeroStones > 0) goods.ChargeHeroStones(m_hHero->hr_code_i(), cost.m_nHeroStones);
    if (cost.m_nTobbleStones > 0) goods.Charge(eItemType::Stone, cost.m_nTobbleStones);
}

}  // namespace server

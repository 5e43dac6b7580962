// What joins two heroes: absorbing a copy, and taking a partner.

#include <algorithm>

#include "protocol/requests/HeroRequests.h"
#include "server/frame/Handler.h"
#include "server/heroes/HeroBook.h"
#include "server/heroes/Trainee.h"

namespace server {
namespace {

bool WearsEquipment(Player& player, const CHeroData& hero) {
    return std::ranges::any_of(player.Items(),
                               [&](const auto& item) { return item->hr_sid == hero.hr_sid && !item->IsPellowItem(); });
}

bool IsPaired(Player& player, const CHeroData& hero) {
    return FindBy(player.Heroes(), &CHeroData::hr_sid, AsLong(hero.hr_second)) != nullptr;
}

CAbsorbHeroInfoResultData AbsorbHero(Player& player, const CAbsorbHeroInfo& request) {
    const Trainee hero(player, request.m_nHeroSID);
    const Trainee copy(player, request.m_nTargetSID);
    Require(hero->hr_sid != copy->hr_sid && hero->hr_code == copy->hr_code);
    Require(AsInt(copy->hr_rare) >= AsInt(hero->hr_rare), "MSG_ABSORB_RARE_ERR");
    Require(!WearsEquipment(player, *copy), "MSG_ABSORB_ITEM_ERR");
    Require(AsInt(copy->hr_favorite) == 0, "IDS_ERROR_ABSORB_LOCKED");

    NoteInBook(player, *hero);
    NoteInBook(player, *copy);
    UpgradeRules::Absorb(*hero, *copy);
    player.RemoveHero(copy->hr_sid_i());

    const CAbsorbHeroInfoResultData_HeroUpdate update{hero->hr_sid, hero->hr_rare, hero->hr_costume, hero->hr_poten,
                                                      hero->hr_hidden_poten};
    const CAbsorbHeroInfoResultData_HeroRemove removal{copy->hr_sid, copy->hr_state_code};
    return {.ITEM_RESULT = player.Goods().Result(),
            .HERO_UPDATE = MakeShared<CAbsorbHeroInfoResultData_HeroUpdate>(update),
            .HERO_REMOVE = MakeShared<CAbsorbHeroInfoResultData_HeroRemove>(removal)};
}

CSecondHeroInfoResultData PairHeroes(Player& player, const CSecondHeroInfo& request) {
    const Trainee leader(player, request.m_nHeroSID);
    const Trainee partner(player, request.m_nSecondHeroSID);
    Require(leader.Row().HAS_SECOND_HERO() && leader.Row().hr_second == partner->hr_code);

    if (request.m_strMode == "CLEAR") {
        Require(leader->hr_second == partner->hr_sid);
        leader->hr_second = partner->hr_second = "0";
    } else {
        Require(request.m_strMode == "SET" && !IsPaired(player, *leader));
        Require(AsInt(partner->hr_rare) >= UpgradeRules::kPartnerRarity, "MSG_SECOND_RARE_ERR");
        Require(!IsPaired(player, *partner), "IDS_ERROR_PARTNER_TAKEN");
        leader->hr_second = partner->hr_sid;
        partner->hr_second = leader->hr_sid;
    }
    return {.RESULT = "SUCCESS"};
}

const Handler kAbsorbHero(&AbsorbHero);
const Handler kPairHeroes(&PairHeroes);

}  // namespace
}  // namespace server

// Learning and forgetting a leader's tactics.

#include "data/rules/EventRules.h"
#include "data/tables/rows/TaticsCode.h"
#include "protocol/requests/HeroRequests.h"
#include "server/frame/Handler.h"
#include "server/heroes/Trainee.h"

namespace server {
namespace {

/// There are as many classes as damage channels, and both count from 1.
constexpr int kSubjects = 3;

// Finds the hero's record or starts one with a fresh serial. The new record joins the player's
// list and the same shared record is returned, so what Learn writes to it is kept.
Shared<CTaticsData> TacticsOf(Player& player, const CHeroData& hero) {
    if (auto tactics = FindBy(player.Tactics(), &CTaticsData::hr_sid, hero.hr_sid_i())) return tactics;
    const auto tactics = MakeShared<CTaticsData>();
    tactics->tt_sid = ToText(player.GetWorld().NextSerial());
    tactics->hr_sid = hero.hr_sid;
    tactics->mb_sid = ToText(player.Serial());
    return player.Tactics().emplace_back(tactics);
}

/// The first slot that holds this type, or 0. Type 0 finds a free slot.
int SlotOf(CTaticsData& tactics, int type) {
    // Slots count from 1, which leaves 0 free to mean that none was found.
    for (int slot = 1; slot <= CTaticsData::kSlotCount; ++slot) {
        if (AsInt(tactics.Slot(slot).type) == type) return slot;
    }
    return 0;
}

// Needs a free slot, which PayForTactic has made sure of, since SlotOf would otherwise answer 0,
// which is no slot. The table must also hold a type that the hero does not know yet.
void Learn(const World& world, CTaticsData& tactics) {
    Records<TaticsCode> unknown;
    // Types already in a slot are left out, so a leader never holds the same tactic twice.
    for (const auto& [type, row] : world.Tables().m_hTaticsTable) {
        if (SlotOf(tactics, type) == 0) unknown.push_back(row);
    }
    const Shared<TaticsCode> row = world.PickFrom(unknown);
    // A positive kind draws a subject from 1 to 3; any other kind stores 0, for a tactic that has
    // no subject there.
    const auto subject = [&](const Text& kind) { return AsInt(kind) > 0 ? world.Dice().Range(1, kSubjects + 1) : 0; };

    // The fields refer to the record's own texts, so writing through this const object changes the
    // record.
    const CTaticsData::SlotFields slot = tactics.Slot(SlotOf(tactics, 0));
    slot.type = row->tt_type;
    slot.value1 = ToText(subject(row->tt_value1_type));
    slot.value2 = ToText(subject(row->tt_value2_type));
    slot.value3 = ToText(world.Dice().Range(AsInt(row->tt_value3_min), AsInt(row->tt_value3_max) + 1));
    slot.date = ToText(world.Now());
}

// An empty slot is refused. Setting the type to 0 is what frees the slot, as Learn looks for type
// 0.
void Forget(const CTaticsData::SlotFields& slot) {
    Require(AsInt(slot.type) > 0);
    slot.type = slot.value1 = slot.value2 = slot.value3 = slot.date = "0";
}

// The price depends on how many tactics are known before the new one. A full record is refused
// first, whatever the mode. ORB_ADD takes stones of the hero's own code, CASH_ADD takes cash at
// the event's discount, and any other mode is refused.
void PayForTactic(Player& player, const CHeroData& hero, int known, const Text& mode) {
    Require(known < CTaticsData::kSlotCount, "LABEL_TATICS_FULL");
    const UpgradeRules::EitherCost cost = UpgradeRules::TacticCost(known);
    if (mode == "ORB_ADD") return player.Goods().ChargeHeroStones(hero.hr_code_i(), cost.m_nHeroStones);
    Require(mode == "CASH_ADD");
    player.Goods().Charge(eItemType::Cash,
                          EventRules::Discounted(cost.m_nCash, player.GetWorld().EventRatio("TATICS")));
}

CTaticsInfoResultData ChangeTactics(Player& player, const CTaticsInfo& request) {
    const Trainee hero(player, request.m_nHeroSID);
    Require(hero.Row().IsLeader());
    hero.RequireGrade(UpgradeRules::kTacticsGrade);

    const Shared<CTaticsData> tactics = TacticsOf(player, *hero);
    if (request.m_strMode == "DELETE") {
        // Forgetting costs nothing and touches only the slot named.
        Forget(tactics->Slot(RequireInt(request.m_nSlotNumber, 1, CTaticsData::kSlotCount)));
    } else {
        // Payment comes before learning, because Learn fills a slot and would raise the number
        // from which the price is reckoned.
        PayForTactic(player, *hero, UpgradeRules::TacticsKnown(*tactics), request.m_strMode);
        Learn(player.GetWorld(), *tactics);
    }
    return {.ITEM_RESULT = player.Goods().Result(), .TATICS_DATA = tactics};
}

const Handler kChangeTactics(&ChangeTactics);

}  // namespace
}  // namespace server

// Putting equipment on heroes and on the creature, and taking it off.

#include <algorithm>
#include <ranges>

#include "data/SessionData.h"
#include "data/enums/eItemPreviewCardMode.h"
#include "data/rules/EquipRules.h"
#include "protocol/requests/ItemRequests.h"
#include "server/frame/Handler.h"
#include "server/heroes/Trainee.h"

namespace server {
namespace {

using SlotChange = CEquipItemListInfoResultData_EquipInfo;

// Stands in an item's hr_sid where a hero's serial would, so that the creature's items are found
// the same way as a hero's.
constexpr int64_t kCreature = SessionData::PELLOW_HERO_SID;
constexpr int kLongestList = 100;

// The creature also goes by 0, as it has no hero record.
bool NamesCreature(std::string_view wearer) {
    // Everything up to kCreature means the creature, so heroes' serials have to lie above it.
    return RequireLong(wearer) <= kCreature;
}

// Brings the creature's names down to one text. PutOn and TakeOffAll compare hr_sid as text, and
// an item stored under 0 would look as if nobody wore it.
Text WearerOf(Player& player, std::string_view wearer) {
    return NamesCreature(wearer) ? Text(ToText(kCreature)) : Trainee(player, wearer)->hr_sid;
}

bool Fits(Player& player, const CItemData& item, std::string_view wearer) {
    if (NamesCreature(wearer)) return item.IsPellowItem();
    const Trainee hero(player, wearer);
    // A hero needs both a slot for the item's type and the item's own consent to that hero, while
    // the creature is asked only whether the item is made for it.
    return std::ranges::count(EquipRules::SlotsOf(hero.Row()), item.ITEM_TYPE()) > 0 &&
           EquipRules::IsOpenTo(item, *hero);
}

/// Whatever was in that slot comes off.
SlotChange PutOn(Player& player, int64_t itemSerial, std::string_view wearer) {
    SlotChange change{.EQUIP = player.Item(itemSerial)};
    // Checked before anything is changed, so an unfit item leaves the wearer's equipment as it
    // was.
    Require(Fits(player, *change.EQUIP, wearer), "IDS_ERROR_ITEM_UNFIT");
    const Text serial = WearerOf(player, wearer);
    for (const auto& item : player.Items()) {
        // Two items compete when they share wearer and im_code. The item being put on is passed
        // over, so putting it on again where it already is takes nothing off. If it comes from
        // another hero, overwriting its hr_sid below is enough to take it from there.
        if (item == change.EQUIP || item->hr_sid != serial || item->im_code != change.EQUIP->im_code) continue;
        item->hr_sid = "0";
        change.UNEQUIP = item;
    }
    change.EQUIP->hr_sid = serial;
    return change;
}

void TakeOffAll(Player& player, const Text& wearer) {
    for (const auto& item : player.Items()) {
        if (item->hr_sid == wearer) item->hr_sid = "0";
    }
}

// Equip and Change take the same path, since PutOn clears the place either way. UnEqup goes by the
// item alone and does not look at the hero in the request, and Clear goes by the wearer alone and
// reports no items.
CEquipItemInfoResultData EquipItem(Player& player, const CEquipItemInfo& request) {
    CEquipItemInfoResultData reply{.RESULT = "SUCCESS"};
    switch (eItemPreviewCardMode{RequireInt(request.m_nType)}) {
        case eItemPreviewCardMode::Equip:
        case eItemPreviewCardMode::Change: {
            const SlotChange change = PutOn(player, RequireLong(request.m_nItemSID), request.m_nHeroSID);
            reply.EQUIP_ITEM = change.EQUIP;
            reply.UNEQUIP_ITEM = change.UNEQUIP;
            break;
        }
        case eItemPreviewCardMode::UnEqup:
            reply.UNEQUIP_ITEM = player.Item(RequireLong(request.m_nItemSID));
            reply.UNEQUIP_ITEM->hr_sid = "0";
            break;
        case eItemPreviewCardMode::Clear: TakeOffAll(player, WearerOf(player, request.m_nHeroSID)); break;
        default: throw Refusal(Errors::kInvalidData);
    }
    return reply;
}

CEquipItemListInfoResultData EquipItemList(Player& player, const CEquipItemListInfo& request) {
    const std::vector<int64_t> items = RequireSerials(request.m_strItemList, kLongestList);
    // The views point into the request's own string, which outlives them. Items and wearers are
    // matched by position, hence the check that both lists are equally long.
    std::vector<std::string_view> wearers;
    for (const auto part : std::views::split(request.m_strHeroList.Str(), ',')) {
        wearers.emplace_back(part.begin(), part.end());
    }
    Require(wearers.size() == items.size());

    CEquipItemListInfoResultData reply;
    // The entries are carried out in order, each on the result of those before. If two different
    // items with one im_code go to the same wearer, the later one takes the earlier one off again.
    for (size_t index = 0; index < items.size(); ++index) {
        reply.EQUIP_INFO.push_back(MakeShared<SlotChange>(PutOn(player, items[index], wearers[index])));
    }
    return reply;
}

const Handler kEquipItem(&EquipItem);
const Handler kEquipItemList(&EquipItemList);

}  // namespace
}  // namespace server

/*
 * Turns the reply of a speed clear into one text block for each list in ADD_ITEM_LIST_SET, with
 * colour codes in square brackets that [-] ends. WEAPON entries take their details from the items
 * in ITEM_RESULT, matched by order.
 */
#include "screens/progress/stage/SpeedClearReport.h"

#include <fmt/format.h>

#include "protocol/requests/StoryRequests.h"
#include "shell/GetString.h"

namespace {

constexpr int kTopTier = 6;

std::string EquipmentLine(const Shared<CItemData>& item) {
    // The IsPellowItem test comes first, so such an item keeps its own colour even at kTopTier.
    const char* color = item->IsPellowItem() ? "[DD00FF]" : item->im_rare_i() >= kTopTier ? "[FF0000]" : "[66FF66]";
    const std::string tier = SessionData::GetTierName(item->im_rare_i(), Util::ToInt(item->im_hidden_poten, 0), true);
    return fmt::format("{}{} ({})[-]\n", color, SessionData::Instance().GetItemName(item, true), tier);
}

std::string GoodsLine(const CAddItem& entry) {
    return fmt::format("{} X{}\n", SessionData::Instance().GetItemName(Util::ToInt(entry.value, 0)), entry.count);
}

std::string Heading(int run, const CGameResultInfoResultData& result) {
    return fmt::format("[FFFF00][{}][-] {} {} / {} {}\n", GetString("LABEL_SPEED_CLEAR_CNT", run), result.dn_exp,
                       GetString("ITEM_MONEY_TYPE5"), result.dn_gold, GetString("ITEM_MONEY_TYPE2"));
}

}  // namespace

std::vector<std::string> SpeedClearReport(const CGameResultInfoResultData& result) {
    RecordList<CItemData> equipment;
    if (result.ITEM_RESULT)
        equipment.assign(result.ITEM_RESULT->WeaponRet.begin(), result.ITEM_RESULT->WeaponRet.end());
    // Runs on across the lists: if the first list has two WEAPON entries, the first one in the
    // second list takes the third item. Once the items are used up, or without ITEM_RESULT, such
    // entries add no line.
    auto nextItem = equipment.begin();

    std::vector<std::string> runs;
    for (const auto& entries : result.ADD_ITEM_LIST_SET) {
        std::string text = Heading(Count(runs) + 1, result);
        for (const auto& entry : entries) {
            const eItemCategory category{Util::ToInt(entry->type, 0)};
            if (category == eItemCategory::WEAPON && nextItem != equipment.end()) text += EquipmentLine(*nextItem++);
            if (category == eItemCategory::CONSUMABLE || category == eItemCategory::MONEY) text += GoodsLine(*entry);
        }
        runs.push_back(text + "\n");
    }
    return runs;
}

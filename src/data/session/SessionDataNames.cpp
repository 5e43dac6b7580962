// The names and texts of items, stats and options.

#include <array>
#include <cmath>

#include "data/SessionData.h"
#include "data/enums/eStatType.h"
#include "engine/core/Log.h"

namespace {

// Indexed by tier - 1: tier 1 is C and tier 6 is UR.
constexpr std::array kTierNames = {"C", "B", "A", "R", "SR", "UR"};

const char* StatNameId(eStatType type) {
    switch (type) {
        case eStatType::AttackNormal: return "ABILITY_ATTACK";
        case eStatType::AttackSkill: return "ABILITY_ATTACK_SKILL";
        case eStatType::AttackMagic: return "ABILITY_ATTACK_MAGIC";
        case eStatType::DefenceNormal: return "ABILITY_DEFENCE";
        case eStatType::DefenceSkill: return "ABILITY_DEFENCE_SKILL";
        case eStatType::DefenceMagic: return "ABILITY_DEFENCE_MAGIC";
        case eStatType::Speed: return "ABILITY_SPEED";
        case eStatType::Energy: return "ABILITY_ENERGY";
        case eStatType::Critical: return "ABILITY_CRITICAL";
        default: Log::Error("Uknown ItemType: {}", static_cast<int>(type)); return "";
    }
}

/// White for one stat, yellow for all abilities and for battle effects, green for the rest.
const char* OptionColor(int optionCode) {
    // Codes up to 1100 are white, 1101 to 1200 green, 1201 to 3999 yellow, and from 4000 on green
    // again. The tag stays open until GetItemOptionName closes it with [-].
    if (optionCode < 1101) return "[ffffff]";
    if (optionCode >= 1201 && optionCode < 4000) return "[ffff00]";
    return "[00ee00]";
}

template <class Row>
std::string NameOrEmpty(const Shared<Row>& row) {
    return row ? row->im_name().Str() : "";
}

// The order of the cases matters: a special item is named by its grade alone, even if its type is
// ring or pendant. For rings and pendants im_costume is the code of their table row, for the
// others it completes the grade's text id.
std::string NameWithoutLevel(SessionData& session, const CItemData& item) {
    const int costume = Util::ToInt(item.im_costume, -1);
    const std::string gradeId = "ITEM_GRADE_" + ToText(costume);
    // With im_costume 5 the id is ITEM_GRADE_5, or ITEM_GRADE_5_1 from the top rarity upwards.
    if (item.IsSpecial())
        return session.GetString(item.im_rare_i() >= CHeroData::kTopRarity ? gradeId + "_1" : gradeId);
    if (item.ITEM_TYPE() == eEquipItemType::Ring) return NameOrEmpty(session.GetRingCode(costume));
    if (item.ITEM_TYPE() == eEquipItemType::Pendant) return NameOrEmpty(session.GetPendantCode(costume));
    // Each language orders and joins the grade and the kind in its own way.
    return session.GetString("LABEL_ITEM_GRADE_NAME", session.GetString(gradeId),
                             session.GetItemName(item.im_code_i()));
}

}  // namespace

std::string SessionData::GetItemName(int itemCode) {
    const eItemType currency{itemCode};
    // Currencies are told by the code itself, before the category lookup. The comparison relies on
    // the enum's order from Cash to Exp; Dust has a test of its own.
    if (currency >= eItemType::Cash && currency <= eItemType::Exp)
        return GetString("ITEM_MONEY_TYPE" + ToText(itemCode));
    if (currency == eItemType::Dust) return GetString("LABEL_SHOP_DUST");

    const eItemCategory category = GetItemCategory(itemCode);
    if (category == eItemCategory::WEAPON) {
        if (const auto row = GetItemCode(itemCode)) return row->im_name();
    } else if (category == eItemCategory::CONSUMABLE) {
        if (const auto row = GetConsumableItemCode(itemCode)) return row->im_name();
    }
    // Reached by the other categories and also by a weapon or consumable code without a table row.
    return fmt::format("Unknown({})", itemCode);
}

// The item must not be null. Level and name go in as arguments of one text, so each language can
// place them as it needs.
std::string SessionData::GetItemName(const Shared<CItemData>& item, bool includeLevel) {
    const std::string name = NameWithoutLevel(*this, *item);
    return includeLevel ? GetString("LABEL_ITEM_NAME_LV", item->im_level, name) : name;
}

std::string SessionData::GetMoneyDesc(int itemCode) {
    const eItemType currency{itemCode};
    // The range ends at Stone, not at Exp as in GetItemName; codes outside it get an empty
    // description.
    if (currency < eItemType::Cash || currency > eItemType::Stone) return "";
    return GetString("LABEL_MONEY_DESC" + ToText(itemCode));
}

// A tier outside the table gives an empty name, to which the mark is still added. Tier 4 with
// hidden 1 gives "R?", or "R[00ff00]?[-]" when coloured.
std::string SessionData::GetTierName(int tier, int hidden, bool colored) {
    std::string name = HasIndex(kTierNames, tier - 1) ? kTierNames[tier - 1] : "";
    if (hidden != 1) return name;
    return name + (colored ? "[00ff00]?[-]" : "?");
}

std::string SessionData::GetStatName(int statType) {
    const eStatType type{statType};
    // None is answered here, because StatNameId would log it as unknown.
    return type == eStatType::None ? "" : GetString(StatNameId(type));
}

std::string SessionData::GetItemOptionName(int optionCode, float value) {
    const auto row = GetItemOptionCode(optionCode);
    if (!row) return GetString("LABEL_EMPTY_OPTION");
    // The default rounding mode takes halves to the even neighbour.
    const FormatArg shown = std::nearbyint(value) / Util::ToFloat(row->im_option_divid, 1);
    return fmt::format("{}{} +{}{}[-]", OptionColor(optionCode), row->im_option_name(), shown.ToDisplay(),
                       row->im_option_unit);
}

// An extra of 1 picks the extra option, 2 the third one, and other values the main one. A code
// without a table row yields the label for an empty option.
std::string SessionData::GetItemSpecialOptionName(const Shared<CItemData>& item, int extra) {
    const auto name = [&](const Text& code, const Text& value) {
        return GetItemOptionName(Util::ToInt(code, -1), Util::ToFloat(value, -1));
    };
    if (extra == 1) return name(item->im_option_code_extra, item->im_option_value_extra);
    if (extra == 2) return name(item->im_option_code3, item->im_option_value3);
    return name(item->im_option_code, item->im_option_value);
}

std::string SessionData::GetIngameItemDesc(eTobbleItemType type) {
    switch (type) {
        case eTobbleItemType::Potion: return GetString("TOOLTIP_INGAME_ITEM_POTION");
        case eTobbleItemType::Fury: return GetString("TOOLTIP_INGAME_ITEM_FURY");
        case eTobbleItemType::Ice: return GetString("TOOLTIP_INGAME_ITEM_ICE");
        case eTobbleItemType::Lightning: return GetString("TOOLTIP_INGAME_ITEM_LIGHTNING");
        case eTobbleItemType::Shield: return GetString("TOOLTIP_INGAME_ITEM_SHIELD");
        default: return "";
    }
}

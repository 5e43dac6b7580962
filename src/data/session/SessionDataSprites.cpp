// The names of the sprites and templates of items, stats, clans and characters.

#include "data/SessionData.h"
#include "data/rules/ClanRules.h"
#include "data/rules/ItemCodeRules.h"
#include "engine/core/Log.h"

namespace {

// Stands in for a gift whose consumable row is not in the tables, so GetItemIcon still returns a
// full name, "Items_10999".
constexpr int kFallbackGiftIcon = 10999;
// Costumes above this number share the last picture: a Ring with costume 15, if that is below the
// special range, becomes "Ring_G12".
constexpr int kTopArmorPicture = 12;
constexpr int kTopWeaponPicture = 7;
// Both limits are inclusive: 2000 points still give the first badge, 2001 the second, 10000 still
// the second and 10001 the third.
constexpr int kFirstBadgeLimit = 2000;
constexpr int kSecondBadgeLimit = 10000;

struct StatIcon {
    const char* sprite;
    /// Stat types, then the special options that raise such a stat.
    std::vector<int> codes;
};

// GetStatIcon scans these rows from the top and stops at the first that holds the code, so a code
// belongs in one row only. Code 0 has a row with an empty name so that it gives no sprite without
// being logged as unknown.
const StatIcon kStatIcons[] = {
    {"", {0}},
    {"Icon_Attack_White", {1, 1004, 1102}},
    {"Icon_Extra1_White", {2, 1005}},
    {"Icon_Defence_White", {3, 4, 5, 1001, 1002, 1003, 1101}},
    {"Icon_Speed_White", {6, 1008}},
    {"Icon_HP_White", {7, 1007}},
    {"Icon_Critical_White", {8, 1009}},
    {"Icon_Extra2_White", {9, 1006}},
    {"Icon_Option_White", {1201}},
};

/// The name of a series of pictures, and the highest grade that has one.
std::pair<const char*, int> PictureSeries(eEquipItemType type) {
    // A type without a case of its own falls to the Armor series, so a new kind of item shows
    // armor pictures until it gets a case here.
    switch (type) {
        case eEquipItemType::Glove: return {"Glove", kTopArmorPicture};
        case eEquipItemType::Helmet: return {"Helmet", kTopArmorPicture};
        case eEquipItemType::Shield: return {"Shield", kTopArmorPicture};
        case eEquipItemType::Shoes: return {"Shoes", kTopArmorPicture};
        case eEquipItemType::Ring: return {"Ring", kTopArmorPicture};
        case eEquipItemType::Pendant: return {"Pendant", kTopArmorPicture};
        case eEquipItemType::PellowItem1: return {"PellowItem1", kTopArmorPicture};
        case eEquipItemType::Sword: return {"Sword", kTopWeaponPicture};
        case eEquipItemType::Bow: return {"Bow", kTopWeaponPicture};
        case eEquipItemType::Wand: return {"Wand", kTopWeaponPicture};
        default: return {"Armor", kTopArmorPicture};
    }
}

std::string CurrencyIcon(int itemCode) {
    // A code without a case yields a visible text, such as "Unknown(42)" for 42, rather than an
    // empty name.
    switch (eItemType{itemCode}) {
        case eItemType::Cash: return "Icon_MoonStone";
        case eItemType::Coin: return "Icon_Gold";
        case eItemType::Strength: return "Icon_Carrot";
        case eItemType::Stone: return "Icon_TobbleStone";
        case eItemType::Exp: return "Icon_Exp";
        case eItemType::Dust: return "Icon_MoonStoneDust";
        default: return fmt::format("Unknown({})", itemCode);
    }
}

/// A gift may borrow the icon of the consumable that its description kind names.
int GiftIcon(int itemCode, const Shared<ConsumableItemCode>& row) {
    if (!row) return kFallbackGiftIcon;
    // Only a number from the consumable range counts as a borrowed code. Anything lower, or a
    // column without a number (read as 0), leaves the gift with its own icon.
    const int borrowed = Util::ToInt(row->im_desc_type, 0);
    return borrowed >= ItemCodeRules::kFirstConsumable ? borrowed : itemCode;
}

}  // namespace

// The category decides the route: weapons go by costume and grade, which the other routes ignore,
// consumables by their code, and the rest by the currency names.
std::string SessionData::GetItemIcon(int itemCode, int costume, int grade) const {
    const eItemCategory category = GetItemCategory(itemCode);
    if (category == eItemCategory::WEAPON) return GetItemObjectIcon(itemCode, costume, grade);
    if (category != eItemCategory::CONSUMABLE) return CurrencyIcon(itemCode);
    return "Items_" +
           ToText(IsGiftConsumable(itemCode) ? GiftIcon(itemCode, GetConsumableItemCode(itemCode)) : itemCode);
}

// A special costume names its own picture, and the item code plays no part; the grade only adds
// "_1" from kTopRarity up. An ordinary costume picks a picture within the series of the item type,
// and there the grade is ignored.
std::string SessionData::GetItemObjectIcon(int itemCode, int costume, int grade) {
    if (costume >= CItemData::kFirstSpecialCostume)
        return fmt::format("Weapon_{}{}", costume, grade >= CHeroData::kTopRarity ? "_1" : "");
    const auto [series, topPicture] = PictureSeries(eEquipItemType{itemCode});
    // The cap differs by series: an ordinary costume 9 gives "Sword_G7" for a Sword but
    // "Helmet_G9" for a Helmet.
    return fmt::format("{}_G{}", series, std::min(costume, topPicture));
}

std::string SessionData::GetItemObjectIcon(const Shared<CItemData>& item) {
    return GetItemObjectIcon(item->im_code_i(), Util::ToInt(item->im_costume, -1), item->im_rare_i());
}

// Gives an empty name both for code 0 and for an unlisted code, but logs only the latter. For
// example, 1102 is found in the second row and gives "Icon_Attack_White".
std::string SessionData::GetStatIcon(int code) {
    for (const auto& [sprite, codes] : kStatIcons) {
        if (std::ranges::count(codes, code) > 0) return sprite;
    }
    Log::Error("Uknown ItemType: {}", code);
    return "";
}

std::string SessionData::GetEnchantJewel(int jewelCode) {
    // The suffix is the distance from kJewelBase, so the code kJewelBase + 3 gives "EnchantMark3".
    // Codes below 1 mean no jewel and give the bare mark.
    return jewelCode < 1 ? "EnchantMark" : "EnchantMark" + ToText(jewelCode - ItemCodeRules::kJewelBase);
}

std::string SessionData::GetHeroClassIcon(const Shared<HeroCode>& hero) {
    // Tested before the leader type, so a second hero gets this icon whatever its type and
    // position.
    if (hero->IS_SECOND_HERO()) return "Icon_Range4";
    const bool isLeader = hero->hr_type_e() == eCharacterType::Leader;
    return (isLeader ? "Icon_LeaderRange" : "Icon_Range") + ToText(hero->hr_position_e());
}

// Any grade other than staff and master, unknown ones included, gets the plain member sprite.
std::string SessionData::GetClanMemberGradeSprite(int grade) {
    if (grade == ClanRules::kStaffGrade) return "Icon_Guild_Class02";
    if (grade == ClanRules::kMasterGrade) return "Icon_Guild_Class03";
    return "Icon_Guild_Class01";
}

std::string SessionData::GetClanGradeSprite(int points) {
    if (points <= kFirstBadgeLimit) return "Icon_Guild_Badge01";
    if (points <= kSecondBadgeLimit) return "Icon_Guild_Badge02";
    return "Icon_Guild_Badge03";
}

// A costume below 1 is left out of the name: code 101 gives "Mon101_ID01" with costume 0 and
// "Mon101_2_ID01" with costume 2.
std::string SessionData::GetCharacterSpriteName(int code, int costume) {
    return costume < 1 ? fmt::format("Mon{}_ID01", code) : fmt::format("Mon{}_{}_ID01", code, costume);
}

// The costume matters for leaders only; the other types have one template per code. Monster and
// Death share the same template.
std::string SessionData::GetCharacterPrefabPath(eCharacterType type, int code, int costume) {
    switch (type) {
        case eCharacterType::Leader: return fmt::format("Character/Legend/Cha{}_{}", code, costume);
        case eCharacterType::Monster:
        case eCharacterType::Death: return fmt::format("Character/Monster/Monster{}", code);
        case eCharacterType::Tower: return fmt::format("Character/Monster/Tower{}", code);
        case eCharacterType::Boss: return fmt::format("Character/Monster/Boss{}", code);
        default: return fmt::format("Unknown_Character_{}", code);
    }
}

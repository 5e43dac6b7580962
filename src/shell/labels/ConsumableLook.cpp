/*
 * Chooses the icon and the description of a consumable, with a general one to fall back on.
 */
#include "shell/labels/ConsumableLook.h"

#include "engine/widgets/Sprite.h"
#include "shell/GetString.h"

namespace {

constexpr const char* kParcelDescription = "LABEL_ITEM_DESC_10701";

bool IsDescribedAsParcel(int kind) {
    // These kinds show the parcel text even if a string of their own exists.
    return kind == 10956 || kind == 10957;
}

}  // namespace

std::string ConsumableIcon(int itemCode) {
    const std::string icon = SessionData::Instance().GetItemIcon(itemCode, 0, 1);
    return Sprite::HasSprite(icon) ? icon : "Items_10999";
}

std::string ConsumableDescription(const ConsumableItemCode& row) {
    const int kind = Util::ToInt(row.im_desc_type, 0);
    // Kind 0 has no text of its own; its description is built from the name of the dungeon grade.
    if (kind == 0) return GetString("LABEL_CONSUMABLE_DUNGEON", GetString("LABEL_DUNGEON_GRADE" + row.im_grade.Str()));
    const std::string id = "LABEL_ITEM_DESC_" + ToText(kind);
    return GetString(SessionData::Instance().HasString(id) && !IsDescribedAsParcel(kind) ? id : kParcelDescription);
}

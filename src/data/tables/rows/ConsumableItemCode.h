#pragma once

#include "data/Util.h"
#include "data/tables/LocalizedText.h"

/// A material, stone, ticket or gift.
struct ConsumableItemCode {
    JSON_FIELDS(Text, im_code, im_type, im_grade, im_dungeon, im_price);
    LOCALIZED_COLUMNS(im_name);
    LOCALIZED_COLUMNS(im_desc);
    /// The moonstone price of one missing piece.
    JSON_FIELDS(Text, im_cash);
    /// Other than 0, it picks a description from the string table.
    JSON_FIELDS(Text, im_desc_type);
    /// How many of these make one of the next grade.
    JSON_FIELDS(Text, im_compose);

    int im_code_i() const { return Util::ToInt(im_code, -1); }
};

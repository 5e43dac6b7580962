#pragma once

#include <cstdint>

#include "data/enums/eSpecialShopType.h"

/// Presents what a point shop has sold: the acquisition popup, then its details, then the shop's own battle mode again.
namespace PointShopPrize {

void ShowHero(eSpecialShopType shop, int64_t heroSid);
void ShowItem(eSpecialShopType shop, int64_t itemSid);

}  // namespace PointShopPrize

#pragma once

#include <string>

#include "data/enums/eItemCategory.h"

class Label;
class Sprite;
struct CPlayerSetting_TodayItem;

/// What the cell and the popup of a today offer have in common.
namespace TodayOffer {

/// `None` for an offer that the tables do not know.
eItemCategory CategoryOf(const CPlayerSetting_TodayItem& offer);
/// Currencies come in amounts worth shortening; any other offer shows its count as the server wrote it.
std::string CountText(const CPlayerSetting_TodayItem& offer);
void ShowPrice(const CPlayerSetting_TodayItem& offer, Sprite& icon, Label& amount);

}  // namespace TodayOffer

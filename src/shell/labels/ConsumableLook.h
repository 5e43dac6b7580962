#pragma once

#include <string>

struct ConsumableItemCode;

/// A consumable without a picture of its own shows a wrapped gift.
std::string ConsumableIcon(int itemCode);
std::string ConsumableDescription(const ConsumableItemCode& row);

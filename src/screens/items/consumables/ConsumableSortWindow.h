/*
 * Binds the shared sort templates to the consumable sort keys, with TP given to the window.
 */
#pragma once

#include "data/enums/eConsumableSort.h"
#include "screens/items/widgets/SortWindow.h"

class ConsumableSortItem : public SortItem<eConsumableSort> {};

/// The consumable inventory's sort menu.
class ConsumableSortWindow : public SortWindow<eConsumableSort, eConsumableSort::TP> {};

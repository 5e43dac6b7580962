/*
 * Registers the sort menu and its entries as components.
 */
#include "screens/items/consumables/ConsumableSortWindow.h"

REGISTER_COMPONENT(ConsumableSortItem);
REGISTER_COMPONENT(ConsumableSortWindow);

#pragma once

#include "data/rules/ItemCodeRules.h"
#include "screens/items/enchant/StonePicker.h"

/// Picks the jewel that the stone window sets into a slot.
class SelectJewelStoneWindow : public StonePicker {
public:
    SelectJewelStoneWindow() : StonePicker(ItemCodeRules::kJewelBase) {}

    void ShowSelectJewelStoneWindow(int current, OnPicked onPicked) { ShowPicker(current, std::move(onPicked)); }
};

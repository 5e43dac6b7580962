#pragma once

#include "data/rules/ItemRules.h"
#include "screens/items/enchant/StonePicker.h"

/// Picks the stone with which the item detail window enchants.
class SelectEnchantStoneWindow : public StonePicker {
public:
    SelectEnchantStoneWindow() : StonePicker(ItemRules::kEnchantStoneBase) {}

    void ShowSelectEnchantStoneWindow(int current, OnPicked onPicked) { ShowPicker(current, std::move(onPicked)); }
};

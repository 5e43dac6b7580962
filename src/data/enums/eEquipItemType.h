#pragma once

/// The kinds of equipment; an item's code is its kind.
enum class eEquipItemType {
    None = 0,
    Armor = 30001,
    Glove = 30002,
    Helmet = 30003,
    Shield = 30004,
    Shoes = 30005,
    Sword = 30100,
    Bow = 30101,
    Wand = 30102,
    Ring = 30200,
    Pendant = 30300,
    PellowItem1 = 40000,
};

#pragma once

/// Whether the equipment inventory is being browsed, or an item is being picked for a slot.
enum class eItemObjectListMode { None = 0, Manage = 1, Select = 2 };

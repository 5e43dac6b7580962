#pragma once

/// Only Manage allows multi-select.
enum class eConsumableListMode { None = 0, Manage = 1, Select = 2 };

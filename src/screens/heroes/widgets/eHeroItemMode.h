#pragma once

/// What the roster is open for: looking after heroes, or picking one.
enum class eHeroItemMode { None = 0, Manage = 1, Select = 2 };

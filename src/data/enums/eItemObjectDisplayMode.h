#pragma once

/// What is written beside a piece of equipment: its name and stars, or its options.
enum class eItemObjectDisplayMode { Normal = 0, StatList = 1 };

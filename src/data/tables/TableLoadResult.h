#pragma once

/// How a load of the tables ended.
enum class TableLoadResult {
    Success = 0,
    Failed = -1,  // the network, or a bundle or table that cannot be read
    EmptyBundle = -2,
    EmptyAsset = -3,
};

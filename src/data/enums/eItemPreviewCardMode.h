#pragma once

/// What happens to a piece of equipment; the number is the type of the equip request.
enum class eItemPreviewCardMode {
    None = 0,
    Equip = 1,
    UnEqup = 2,
    Change = 3,
    Clear = 4,  // everything comes off
};

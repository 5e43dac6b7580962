#pragma once

/// Who vouches for an account; stored and sent as its number.
enum class eLoginType {
    None = 0,
    Google = 1,
    GameCenter = 2,
    Facebook = 3,
    Guest = 4,
    Direct = 5,
    Apple = 6,
};

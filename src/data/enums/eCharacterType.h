#pragma once

/// The kind of character that a row of the hero table describes.
enum class eCharacterType {
    None = 0,
    Leader = 1,
    Monster = 2,
    Tower = 3,
    Death = 5,
    Boss = 6,
};

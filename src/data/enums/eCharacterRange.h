#pragma once

/// Whether a character walks up to its target or shoots from its place.
enum class eCharacterRange {
    None = 0,
    Close = 1,
    Long = 2,
};

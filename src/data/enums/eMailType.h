#pragma once

/// The values of `mi_type`.
enum class eMailType {
    None = 0,
    /// Hero stones from a member of the clan.
    GiftOrb = 100,
    ClanWarWin = 200,
    ClanWarDefeat = 201,
    ClanFullParty = 202,
};

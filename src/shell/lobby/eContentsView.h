#pragma once

/// Where `MainLobby::ShowLobby` leads: the lobby itself, or straight on to a screen.
enum class eContentsView {
    None = 0,
    SelectDungeon = 1,
    SelectDungeonAndNextDungeon = 2,
    RetryDungeon = 3,
    StartArena = 4,
    StartArenaAndPlay = 5,
    DiassembleHero = 6,
    ManageItem = 7,
    SpecialDungeon = 8,
    SpecialDungeonAndNextDungeon = 9,
    SpecialDungeonHome = 10,
    BossDungeon = 11,
    BossDungeonAndNextDungeon = 12,
    ClanWarView = 13,
};

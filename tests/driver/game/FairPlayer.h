#pragma once

#include <cstdint>
#include <set>
#include <string>

class Journey;

/// Plays the story by taps alone and buys nothing in the store. It upgrades only when beaten or short of bag room.
class FairPlayer {
public:
    explicit FairPlayer(Journey& journey) : m_hJourney(journey) {}

    /// From the lobby and back to it, until the game has been open for nearly that long today or the carrots are
    /// gone. Prints how far it came.
    void PlayFor(float minutes);

    /// The last stage that it has cleared.
    static int Cleared();
    static int Level();
    /// The first stage that beat it four times running, or 0.
    int FirstWall() const { return m_nFirstWall; }
    /// The last stage that it cleared with only the heroes it began with, before it upgraded anything.
    int ClearedByStarters() const { return m_nClearedByStarters; }
    /// How many upgrades reached the server between the first wall's last defeat and its fall; -1 while it stands.
    int UpgradesForWall() const { return m_nUpgradesForWall; }

private:
    void Begin();
    void Advance();
    void NoteVictory(int stage);
    bool Fight(int stage);
    void OpenArea(int area);
    void OpenStage(int stage);
    void OpenStarBoxes(int area);
    void GoHome();

    void Strengthen();
    void Summon();
    void Train(int slot);
    void ClearBag();

    /// Plays one line of a journey.
    void Do(const std::string& line);
    /// The requests that made its team stronger, as the server counted them.
    int Upgrades() const;
    bool PlaysStarters() const;

    Journey& m_hJourney;
    bool m_bBegun = false;
    std::set<int64_t> m_hStarters;
    int m_nUpgradesAtStart = 0;
    int m_nClearedByStarters = 0;
    int m_nFirstWall = 0;
    int m_nUpgradesAtWall = 0;
    int m_nUpgradesForWall = -1;
    int m_nLossesRunning = 0;
    /// Easier battles to win before it tries the furthest stage again.
    int m_nPracticeLeft = 0;
    int m_nPracticeStage = 0;
    int m_nWins = 0;
    int m_nLosses = 0;
};

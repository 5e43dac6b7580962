#pragma once

#include <string>

class Journey;

/// Plays the story by taps alone and buys nothing in the store. It upgrades only when beaten or short of bag room.
class FairPlayer {
public:
    explicit FairPlayer(Journey& journey) : m_hJourney(journey) {}

    /// From the lobby and back to it, until the time is nearly up or the carrots are gone. Prints how far it came.
    void PlayFor(float minutes);

    /// The last stage that it has cleared.
    static int Cleared();
    static int Level();
    /// The first stage that beat it four times running, or 0.
    int FirstWall() const { return m_nFirstWall; }

private:
    void Advance();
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

    Journey& m_hJourney;
    int m_nFirstWall = 0;
    int m_nLossesRunning = 0;
    /// Easier battles to win before it tries the furthest stage again.
    int m_nPracticeLeft = 0;
    int m_nPracticeStage = 0;
    int m_nWins = 0;
    int m_nLosses = 0;
};

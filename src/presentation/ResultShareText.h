#pragma once
// The short text the result dialog copies for the player to send to friends: the board's code, the score
// against the best possible, the words against the solutions, and the day when it was the grid of the day.
// In the interface language; nothing personal.

#include <string>

struct ResultShare {
    std::string m_BoardCode;
    int m_Score = 0;
    int m_ScoreMax = 0;
    int m_NbWordsFound = 0;
    int m_NbSolutions = 0;
    // The grid of the day's date as the device writes it; empty for any other game.
    std::string m_Day;
};

// "Vorkal FR-3-117-3: 57 / 312 points, 20 / 150 words".
std::string ResultShareText(const ResultShare& Result);

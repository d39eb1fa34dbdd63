#pragma once
// When to ask for the platform's in-app review prompt: after the 5th counted game, then after every 30th.
// Nothing calls it yet; a caller would do so at time over, after the totals have grown.

class CMyRating {
public:
    static constexpr int m_NbGamesBeforeRequestingRating = 5;

    // Reads "TotalGamesPlayed"; asks for the review after game 5, 30, 60, 90...
    static void RequestRating();

    // The game is not looked at; the form the game controller would call.
    template <class TGame>
    static void RequestRating(const TGame&) {
        RequestRating();
    }

    // Whether a count of games calls for the prompt.
    static bool ShouldRequest(int NbGamesPlayed);
};

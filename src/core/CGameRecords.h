#pragma once
// What the end of a game writes to the settings store: the three running totals and, when the game ranks,
// one slot of the top-ten table ("TopGame_0" to "TopGame_9"). Also reads the table back for the
// previous-games list.
//
// Game calls this at time over, before the analytics event and the result dialog:
//
//   CGameRecords::UpdateAtTimeOver({m_Score, m_NbWordsFound, m_Grid->m_GridFile, m_Grid->m_GridNumInFile,
//                                   static_cast<int>(m_Grid->m_Language), m_Grid->GetLettersAsString(),
//                                   m_CountDown->m_SettingGameLength});

#include <array>
#include <string>

#include "core/CHighScore.h"
#include "core/SettingsKeys.h"

class CGameRecords {
public:
    // The figures of a game whose countdown just ran out, and the grid it was played on.
    struct FinishedGame {
        int m_Score = 0;
        int m_NbWordsFound = 0;
        int m_GridFile = 0;
        int m_GridNumInFile = 0;
        // An EDictionary value of CGlobalVar.
        int m_Language = 0;
        // The grid's 16 letters as displayed.
        std::string m_Letters;
        // The game length the countdown was made with, in seconds.
        int m_GameLength = 180;
    };

    using TopTen = std::array<CHighScore, settings::kTopGameSlots>;

    // A game that scored is added to the totals and, if it ranks, written to its slot with the current
    // orientation, minimum length and conjugated-forms settings and the date and time of now, all in one
    // transaction: a kill or a full disk leaves either the whole result or nothing of it. A game with a
    // score of 0 or less changes nothing. Returns the slot written, or -1 (also when nothing was kept).
    static int UpdateAtTimeOver(const FinishedGame& game);

    // Adds one game, its words and its score to the three totals (only for a score above 0).
    static void AddToTotals(int Score, int NbWordsFound);

    // The ten slots as records; a free or unreadable slot reads with score 0.
    static TopTen ReadTopTen();

    // The slot that receives a new game of `NewScore`: the first free slot (score 0); else the first slot
    // holding the lowest score, if that score is strictly below `NewScore`; else -1.
    static int ChooseSlot(const TopTen& slots, int NewScore);
};

#pragma once
// App-wide state that outlives scene loads: the dictionary in force, a shared colour, the grid forced on
// the next play scene by a replay, and the slot of the game just played. One instance for the whole
// process:
//
//   CGlobalVar::m_Dictionary = CGlobalVar::EDictionary::EnglishTWL;
//   CGlobalVar::Instance()->SetForcedGridFile(4);

#include "core/Singleton.h"
#include "engine/Math.h"

class CGlobalVar : public Singleton<CGlobalVar> {
public:
    // A word list and the language of its grids. Stored settings and game records hold these as integers.
    enum class EDictionary : int { French = 0, EnglishTWL = 1, EnglishSOWPODS = 2 };

    // The dictionary of new grids, of the dictionary page and of the settings page.
    static inline EDictionary m_Dictionary = EDictionary::French;
    // The outline of a word that the dictionary page finds in the word list.
    static constexpr engine::Color m_ColorGreen = engine::Color::FromRGBA8(95, 218, 147, 255);

    // The grid the next grid load uses; -1 leaves that choice to chance (or, for the dictionary, to the one
    // in force). A grid load reads the three together and clears them, so a forced grid serves once.
    void SetForcedGridFile(int GridFile);
    int GetForcedGridFile();
    void SetForcedGridNumInFile(int GridNum);
    int GetForcedGridNumInFile();
    void SetForcedLanguageDictionary(int LanguageDict);
    int GetForcedLanguageDictionary();
    // Clears all three, the dictionary included.
    void ResetForcedGridFileAndNum();

    // The top-ten slot that the last finished game was written to, so that the statistics page opened
    // straight after it can mark its card; -1 when that game did not rank. A new game forgets it.
    void SetJustPlayedSlot(int Slot) { m_JustPlayedSlot = Slot; }
    // The slot, forgotten at once: only the first page opened after the game marks it.
    int TakeJustPlayedSlot();

    bool m_IsInitialized = false;
    int m_JustPlayedSlot = -1;
    int m_ForceGridFile = -1;
    int m_ForceGridNumInFile = -1;
    int m_ForceLanguageDictionary = -1;

private:
    // Sets the forced values to -1 the first time any operation runs.
    void Init();
};

#pragma once
// App-wide state that outlives scene loads: the dictionary in force, a shared colour, and the grid forced
// on the next play scene by a replay. One instance for the whole process:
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

    bool m_IsInitialized = false;
    int m_ForceGridFile = -1;
    int m_ForceGridNumInFile = -1;
    int m_ForceLanguageDictionary = -1;

private:
    // Sets the forced values to -1 the first time any operation runs.
    void Init();
};

/*
 * Carries values from one scene to the next: a setter leaves a forced grid or a slot, and a later
 * getter picks it up. The methods for the forced values run Init first; it acts once, so it cannot
 * wipe a value set afterwards.
 */
#include "core/CGlobalVar.h"

void CGlobalVar::Init() {
    if (m_IsInitialized)
        return;
    m_IsInitialized = true;
    m_ForceGridFile = -1;
    m_ForceGridNumInFile = -1;
    m_ForceLanguageDictionary = -1;
}

void CGlobalVar::SetForcedGridFile(int GridFile) {
    Init();
    m_ForceGridFile = GridFile;
}

int CGlobalVar::GetForcedGridFile() {
    Init();
    return m_ForceGridFile;
}

void CGlobalVar::SetForcedGridNumInFile(int GridNum) {
    Init();
    m_ForceGridNumInFile = GridNum;
}

int CGlobalVar::GetForcedGridNumInFile() {
    Init();
    return m_ForceGridNumInFile;
}

void CGlobalVar::SetForcedLanguageDictionary(int LanguageDict) {
    Init();
    m_ForceLanguageDictionary = LanguageDict;
}

int CGlobalVar::GetForcedLanguageDictionary() {
    Init();
    return m_ForceLanguageDictionary;
}

void CGlobalVar::ResetForcedGridFileAndNum() {
    Init();
    m_ForceGridFile = -1;
    m_ForceGridNumInFile = -1;
    m_ForceLanguageDictionary = -1;
}

// Copied out before the field is cleared; a second call gives -1 until SetJustPlayedSlot runs
// again.
int CGlobalVar::TakeJustPlayedSlot() {
    const int slot = m_JustPlayedSlot;
    m_JustPlayedSlot = -1;
    return slot;
}

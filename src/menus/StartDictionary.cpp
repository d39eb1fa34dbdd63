#include "menus/StartDictionary.h"

#include "core/CGlobalVar.h"
#include "core/CStringManager.h"
#include "core/SettingsKeys.h"

void ChooseDictionaryAtStart() {
    CGlobalVar::m_Dictionary = CStringManager::GetSystemLanguage() == CStringManager::Lng::French
                                   ? CGlobalVar::EDictionary::French
                                   : CGlobalVar::EDictionary::EnglishTWL;
    const int stored = settings::ReadDictionary(static_cast<int>(CGlobalVar::m_Dictionary));
    // A damaged value keeps the device's choice rather than naming a dictionary that does not exist.
    if (stored >= 0 && stored <= static_cast<int>(CGlobalVar::EDictionary::EnglishSOWPODS))
        CGlobalVar::m_Dictionary = static_cast<CGlobalVar::EDictionary>(stored);
    settings::WriteDictionary(static_cast<int>(CGlobalVar::m_Dictionary));
}

/*
 * Settles CGlobalVar::m_Dictionary from the device's language and the stored setting, then stores
 * the result.
 */
#include "menus/StartDictionary.h"

#include "core/CStringManager.h"
#include "core/SettingsKeys.h"

CGlobalVar::EDictionary DeviceDictionary() {
    return CStringManager::GetSystemLanguage() == CStringManager::Lng::French
               ? CGlobalVar::EDictionary::French
               : CGlobalVar::EDictionary::EnglishTWL;
}

CGlobalVar::EDictionary StoredDictionaryOr(int stored, CGlobalVar::EDictionary fallback) {
    // Relies on French being the lowest enumerator and EnglishSOWPODS the highest; a dictionary
    // added outside these bounds would be refused until the test is widened.
    if (stored >= static_cast<int>(CGlobalVar::EDictionary::French) &&
        stored <= static_cast<int>(CGlobalVar::EDictionary::EnglishSOWPODS))
        return static_cast<CGlobalVar::EDictionary>(stored);
    return fallback;
}

void ChooseDictionaryAtStart() {
    // Assigned first because the next statement passes it both to the read and as the fallback.
    CGlobalVar::m_Dictionary = DeviceDictionary();
    // A damaged value keeps the device's choice rather than naming a dictionary that does not exist.
    CGlobalVar::m_Dictionary = StoredDictionaryOr(
        settings::ReadDictionary(static_cast<int>(CGlobalVar::m_Dictionary)), CGlobalVar::m_Dictionary);
    settings::WriteDictionary(static_cast<int>(CGlobalVar::m_Dictionary));
}

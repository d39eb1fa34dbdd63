/*
 * Turns the option index of a settings dropdown into the value the game stores and back, and
 * builds the localized texts of the options. The order of each text list is the index order, so a
 * list and its two mappings have to change together. Index-to-value functions mostly do plain
 * arithmetic, while value-to-index functions bring a stored number into the range of the list. The
 * dictionaries go through one table instead, which the texts and both lookups read.
 */
#include "menus/SettingsChoices.h"

#include <algorithm>
#include <array>

#include "core/LocalizedLabel.h"

namespace settings_choices {

namespace {

using EDictionary = CGlobalVar::EDictionary;

std::vector<std::string> Texts(std::initializer_list<std::string_view> ids) {
    std::vector<std::string> texts;
    for (std::string_view id : ids)
        texts.push_back(LocalizedText(id));
    return texts;
}

// The dictionaries in the order of the dropdown.
constexpr std::array kDictionaryByIndex{EDictionary::EnglishTWL, EDictionary::EnglishSOWPODS,
                                        EDictionary::French};

}  // namespace

std::vector<std::string> GameLengthOptions() {
    std::vector<std::string> texts{"1 " + LocalizedText("STR_PAGE_SETTINGS_DROPDOWN_MINUTE")};
    const std::string minutes = LocalizedText("STR_PAGE_SETTINGS_DROPDOWN_MINUTES");
    // The singular text is already in the list, so the loop starts at 2 and the text for n minutes
    // lands at index n - 1, as GameLengthSeconds expects.
    for (int n = 2; n <= kNbGameLengthOptions; ++n)
        texts.push_back(std::to_string(n) + " " + minutes);
    return texts;
}

int GameLengthSeconds(int index) {
    // In 64 bits: an index near the top of int must not wrap into a valid length.
    const long long seconds = (static_cast<long long>(index) + 1) * 60;
    // Index 9 gives 600 and still passes; 10 gives 660 and -1 gives 0, so both end up as 180.
    if (seconds < 60 || seconds > 600 || seconds % 60 != 0)
        return 180;
    return static_cast<int>(seconds);
}

int GameLengthIndex(int storedSeconds) {
    // The division drops odd seconds before the clamp: 150 gives index 1 ("2 minutes"), 30 gives
    // -1, raised to 0, and 600 gives 9, lowered to 7.
    return std::clamp(storedSeconds / 60 - 1, 0, kNbGameLengthOptions - 1);
}

std::vector<std::string> LettersOrientationOptions() {
    return Texts({"STR_PAGE_SETTINGS_ORIENTATION_VERTICAL", "STR_PAGE_SETTINGS_ORIENTATION_RANDOM"});
}

int LettersOrientationValue(int index) {
    return index;
}

int LettersOrientationIndex(int stored) {
    return stored > 0 ? 1 : 0;
}

std::vector<std::string> WordLengthMinOptions() {
    return Texts({"STR_PAGE_SETTINGS_MIN_3LETTERS", "STR_PAGE_SETTINGS_MIN_4LETTERS",
                  "STR_PAGE_SETTINGS_MIN_5LETTERS"});
}

int WordLengthMinValue(int index) {
    return index + 3;
}

int WordLengthMinIndex(int stored) {
    // Clamping before subtracting keeps the result within the three options: 0 gives 0, 4 gives 1
    // and 9 gives 2.
    return std::clamp(stored, 3, 5) - 3;
}

std::vector<std::string> SortingMethodOptions() {
    return Texts(
        {"STR_PAGE_SETTINGS_SORT_INPUT", "STR_PAGE_SETTINGS_SORT_ALPHA", "STR_PAGE_SETTINGS_SORT_LENGTH"});
}

int SortingMethodValue(int index) {
    return index;
}

int SortingMethodIndex(int stored) {
    return stored == 1 || stored == 2 ? stored : 0;
}

std::vector<std::string> DictionaryOptions() {
    std::vector<std::string> texts;
    for (EDictionary dictionary : kDictionaryByIndex)
        texts.push_back(LocalizedText(DictionaryTextId(dictionary)));
    return texts;
}

bool DictionaryOfIndex(int index, EDictionary& dictionary) {
    // The range is tested before the cast, which would turn a negative index into a huge one and
    // read outside the table.
    if (index < 0 || index >= static_cast<int>(kDictionaryByIndex.size()))
        return false;
    dictionary = kDictionaryByIndex[static_cast<std::size_t>(index)];
    return true;
}

int DictionaryIndex(EDictionary dictionary) {
    const auto found = std::find(kDictionaryByIndex.begin(), kDictionaryByIndex.end(), dictionary);
    // A dictionary that is not in the table shows the first option.
    return found == kDictionaryByIndex.end() ? 0 : static_cast<int>(found - kDictionaryByIndex.begin());
}

std::string_view DictionaryTextId(EDictionary dictionary) {
    switch (dictionary) {
        case EDictionary::EnglishTWL:
            return "STR_PAGE_SETTINGS_DIC_TWL";
        case EDictionary::EnglishSOWPODS:
            return "STR_PAGE_SETTINGS_DIC_SOWPOD";
        case EDictionary::French:
            // French shares the final return, which also gives a value outside the enumeration a
            // usable id.
            break;
    }
    return "STR_PAGE_SETTINGS_DIC_FR";
}

}  // namespace settings_choices

#pragma once
// The settings page's five dropdowns: their option texts, and how an option's index and the stored value
// map onto each other. A stored value outside the options (a damaged store, an older build) shows the
// option the game plays with, or the nearest one when no option names it (a 30-second game shows
// "1 minute"), so the page never shows one thing while the game does another.

#include <string>
#include <string_view>
#include <vector>

#include "core/CGlobalVar.h"

namespace settings_choices {

inline constexpr int kNbGameLengthOptions = 8;

// "1 minute", "2 minutes" ... "8 minutes", in the interface language.
std::vector<std::string> GameLengthOptions();
// Seconds for the option: (index + 1) x 60; 180 for anything that is not a whole number of minutes from 1
// to 10.
int GameLengthSeconds(int index);
int GameLengthIndex(int storedSeconds);

// Vertical letters, random rotation.
std::vector<std::string> LettersOrientationOptions();
int LettersOrientationValue(int index);
// Any value above 0 rotates the letters.
int LettersOrientationIndex(int stored);

// 3, 4 and 5 letters.
std::vector<std::string> WordLengthMinOptions();
int WordLengthMinValue(int index);
int WordLengthMinIndex(int stored);

// Input order, alphabetical order, number of letters.
std::vector<std::string> SortingMethodOptions();
int SortingMethodValue(int index);
// The game reads anything but 1 and 2 as the input order.
int SortingMethodIndex(int stored);

// American English (TWL), European English (SOWPODS), French: the English ones first, so the mapping is
// not the identity of EDictionary.
std::vector<std::string> DictionaryOptions();
// The dictionary of the option; false (and `dictionary` unchanged) for an index that names none.
bool DictionaryOfIndex(int index, CGlobalVar::EDictionary& dictionary);
int DictionaryIndex(CGlobalVar::EDictionary dictionary);
// The string id of the dictionary's option text ("STR_PAGE_SETTINGS_DIC_TWL"), which also names it on the
// main menu.
std::string_view DictionaryTextId(CGlobalVar::EDictionary dictionary);

}  // namespace settings_choices

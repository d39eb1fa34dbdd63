#pragma once
// Every key of the settings store with its default at each read. Callers read and write through these
// helpers, so no key or default is spelt twice.

#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace settings {

// An integer setting whose default is the same at every read.
struct IntKey {
    std::string_view name;
    int defaultValue;
    // The values the game ever stores. Anything else comes from a damaged store and reads as the default,
    // with a warning.
    int minValue = std::numeric_limits<int>::min();
    int maxValue = std::numeric_limits<int>::max();
};

// A text setting whose default is the same at every read.
struct TextKey {
    std::string_view name;
    std::string_view defaultValue;
};

// Length of a game in seconds: the settings page offers 1 to 8 minutes.
inline constexpr IntKey kGameLength{"SettingGameLength", 180, 60, 480};
// 0 = letters upright; above 0 = each letter at a random quarter turn.
inline constexpr IntKey kLettersOrientation{"SettingLettersOrientation", 0};
// Minimum length of a word that counts: 3, 4 or 5.
inline constexpr IntKey kWordLengthMin{"SettingWordLengthMin", 3, 3, 5};
// Order of the found-words list: 0 input, 1 alphabetical, 2 length; anything else reads as input.
inline constexpr IntKey kSortingMethod{"SettingSortingMethod", 0};
// 1 = sound effects on; any other value off.
inline constexpr IntKey kSound{"SettingSound", 1};
// Copied into every game record; nothing writes it.
inline constexpr IntKey kConjugatedForms{"SettingConjugatedForms", 0};
// Totals over the games that ended with a score above 0.
inline constexpr IntKey kTotalGamesPlayed{"TotalGamesPlayed", 0};
inline constexpr IntKey kTotalWordsFound{"TotalWordsFound", 0};
inline constexpr IntKey kTotalPointsScored{"TotalPointsScored", 0};
// Interface language: "fr", "en"; anything else follows the device.
inline constexpr TextKey kLanguage{"Language", "system"};

// The dictionary (an EDictionary value). Its default is the dictionary in force at the moment of the read,
// so the caller passes it.
inline constexpr std::string_view kDictionaryKey = "SettingDictionary";

// Slots of the top-ten table, "TopGame_0" to "TopGame_9"; an empty text is a free slot.
inline constexpr int kTopGameSlots = 10;
inline constexpr std::string_view kTopGameDefault = "";
std::string TopGameKey(int slot);

int Read(const IntKey& key);
void Write(const IntKey& key, int value);
std::string Read(const TextKey& key);
void Write(const TextKey& key, std::string_view value);
int ReadDictionary(int dictionaryInForce);
void WriteDictionary(int dictionary);
std::string ReadTopGame(int slot);
void WriteTopGame(int slot, std::string_view record);
// Erases every key; each then reads its default again.
void EraseAll();
// Runs `writes` as one transaction of the store: all of them are kept or none (logged once, naming `what`).
bool WriteTogether(std::string_view what, const std::function<void()>& writes);

}  // namespace settings

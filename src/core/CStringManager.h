#pragma once
// The table of every text the game shows (apart from words, numbers and definitions) in English and
// French, and the interface language. One instance for the whole process:
//
//   CStringManager::Instance()->GetText("STR_MENU_PLAY")  // "PLAY!" or "JOUER !"
//
// The table is built, and the language chosen, on the first GetText, GetLanguage or SetLanguage.

#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"

class CLocalizedString;

class CStringManager : public Singleton<CStringManager> {
public:
    enum class Lng { English = 0, French = 1 };

    // Every id has one English and one French row.
    static constexpr int kNbStringIds = 71;
    // Where STR_PAGE_ABOUT_DEFINITIONS takes the data's sources paragraph (the about page fills it in).
    static const std::string_view kSourcesPlace;

    CStringManager();
    ~CStringManager() override;

    // The text of the id in the interface language, else its English text; an unknown id is logged as
    // "MISSING TEXT: " + id and returned as it is, so the screen shows the id.
    std::string GetText(std::string_view StringID);
    Lng GetLanguage();
    // Changes the interface language and stores the choice ("fr" or "en"); anything but French is English.
    // Labels already written keep their text.
    void SetLanguage(Lng NewLanguage);
    // French on a French device, English on any other.
    static Lng GetSystemLanguage();
    // "English" or "French", as the log names them.
    static const char* LanguageName(Lng Language);

    // The rows: the English row of every id, then the French row of every id, both in the same order.
    const std::vector<CLocalizedString>& Strings();

    bool m_IsInitialized = false;
    std::vector<CLocalizedString> m_Strings;
    Lng m_CurrentLanguage = Lng::English;

private:
    void Init();
};

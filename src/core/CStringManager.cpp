#include "core/CStringManager.h"

#include <array>

#include "core/CLocalizedString.h"
#include "core/SettingsKeys.h"
#include "engine/platform/Services.h"

#if !defined(VORKAL_MAKER_HOST) || !defined(VORKAL_WIKTIONARY_DOMAIN)
#error "VORKAL_MAKER_HOST and VORKAL_WIKTIONARY_DOMAIN come from the build settings"
#endif

namespace {

struct StringRow {
    const char* id;
    const char* english;
    const char* french;
};

// One row per id, in the order in which the rows are kept. The host name and the Wiktionary domain in the
// about texts are build settings.
constexpr std::array<StringRow, CStringManager::kNbStringIds> kRows{{
    {"STR_MENU_PLAY", "PLAY!", "JOUER !"},
    {"STR_MENU_BESTSCORES", "BEST SCORES", "MEILLEURS SCORES"},
    {"STR_MENU_HOWTOPLAY", "HOW TO PLAY", "COMMENT JOUER"},
    {"STR_MENU_DICTIONARY", "DICTIONARY", "DICTIONNAIRE"},
    {"STR_MENU_WORDSFOUND", "Words Found", "Mots Trouvés"},
    {"STR_PAGE_ABOUT_TITLE", "ABOUT", "À PROPOS"},
    {"STR_PAGE_ABOUT_VORKAL",
     "<size=34><color=black>About Vorkal...</color></size>\n\nVorkal is a Quorrin production.\nCheck out our "
     "other games on " VORKAL_MAKER_HOST ".",
     "<size=34><color=black>À propos de Vorkal...</color></size>\n\nVorkal est une réalisation "
     "Quorrin.\nRetrouvez "
     "nos autres jeux sur le site " VORKAL_MAKER_HOST "."},
    // Each source of the definitions is named with its licence as its package states it; the data build
    // writes the full list (about/sources_LANG.txt) and the licence texts (licences/).
    {"STR_PAGE_ABOUT_DEFINITIONS",
     "<size=34><color=black>About the definitions...</color></size>\n\n"
     "The definitions come from Wiktionary (" VORKAL_WIKTIONARY_DOMAIN
     "), a project of the Wikimedia Foundation, taken through WikDict; from WordNet; from the GNU "
     "Collaborative International Dictionary of English; from the LibreOffice thesauri; and, for the French "
     "forms, from the Grammalecte lexicon. They are not exhaustive and are automatically shortened.\n\n"
     "The Wiktionary definitions are available under the Creative Commons Attribution-ShareAlike License\n"
     "(CC BY-SA 3.0)\n"
     "WordNet is used under the WordNet License: Copyright Princeton University. All rights reserved.\n"
     "GCIDE is available under the GNU General Public License (GPL 2 or later), the French thesaurus under "
     "the GNU LGPL (2.1 or later), the Grammalecte lexicon under the GNU General Public License\n"
     "(GPL 3)\n\n"
     "The correctness of the definitions is not guaranteed.",
     "<size=34><color=black>À propos des définitions...</color></size>\n\n"
     "Les définitions viennent du site Wiktionary (" VORKAL_WIKTIONARY_DOMAIN
     "), un projet de la Wikimedia Foundation, repris via WikDict ; de WordNet ; du GNU Collaborative "
     "International Dictionary of English ; des thésaurus de LibreOffice ; et, pour les formes françaises, "
     "du "
     "lexique Grammalecte. Elles ne sont pas exhaustives, et sont raccourcies de manière automatique.\n\n"
     "Les définitions du Wiktionary sont attribuées sous licence libre\n"
     "(CC BY-SA 3.0)\n"
     "WordNet est utilisé selon la licence WordNet : Copyright Princeton University. All rights reserved.\n"
     "GCIDE est attribué sous licence GNU GPL (2 ou ultérieure), le thésaurus français sous licence GNU LGPL "
     "(2.1 ou ultérieure), le lexique Grammalecte sous licence GNU General Public License\n"
     "(GPL 3)\n\n"
     "La justesse des définitions n'est pas garantie."},
    {"STR_PAGE_ABOUT_QUESTION", "QUESTION OR SUGGESTION?", "QUESTION OU SUGGESTION ?"},
    {"STR_PAGE_ABOUT_MAINMENU", "MAIN MENU", "MENU PRINCIPAL"},
    {"STR_EMAIL_SUBJECT", "Question or suggestion about Vorkal", "Question ou suggestion à propos de Vorkal"},
    {"STR_PAGE_STATS_TITLE", "STATISTICS", "STATISTIQUES"},
    {"STR_PAGE_STATS_GAMESPLAYED", "Games Played", "Parties Jouées"},
    {"STR_PAGE_STATS_WORDSFOUND", "Words Found", "Mots Trouvés"},
    {"STR_PAGE_STATS_POINTSSCORED", "Points Scored", "Points Marqués"},
    {"STR_PAGE_STATS_NOGAMEYET", "NO GAME YET", "PAS ENCORE DE PARTIE"},
    {"STR_PAGE_STATS_SCORE", "Score", "Score"},
    {"STR_PAGE_STATS_MINUTE", "minute", "minute"},
    {"STR_PAGE_STATS_MINUTES", "minutes", "minutes"},
    {"STR_PAGE_STATS_LETTERS", "letters and more", "lettres et plus"},
    {"STR_PAGE_DICTIONARY_TITLE", "DICTIONARY", "DICTIONNAIRE"},
    {"STR_PAGE_DICTIONARY_ENGLISH", "English", "Anglais"},
    {"STR_PAGE_DICTIONARY_FRENCH", "French", "Français"},
    {"STR_PAGE_DICTIONARY_WIKTIONARY", "See on Wiktionary", "Voir sur Wiktionary"},
    {"STR_PAGE_DICTIONARY_RESULTS", "Results", "Résultats"},
    {"STR_PAGE_DICTIONARY_ANAGRAMS", "Anagrams and Shorter Words", "Anagrammes et Mots Plus Courts"},
    {"STR_PAGE_DICTIONARY_PLACEHOLDER", "Enter a word...", "Saisissez un mot..."},
    {"STR_PAGE_DICTIONARY_MISSING", "(This word is missing from the dictionary.)",
     "(Ce mot est absent du dictionnaire.)"},
    {"STR_PAGE_DICTIONARY_NODEF", "(This word is present in the dictionary, but its definition is missing.)",
     "(Ce mot est présent dans le dictionnaire, mais sa définition est manquante.)"},
    {"STR_PAGE_SETTINGS_TITLE", "SETTINGS", "PARAMÈTRES"},
    {"STR_PAGE_SETTINGS_DURATION", "Game Length", "Durée de la Partie"},
    {"STR_PAGE_SETTINGS_ORIENTATION", "Letter Orientation", "Orientation des Lettres"},
    {"STR_PAGE_SETTINGS_MINLENGTH", "Minimum Word Length", "Longueur Minimale des Mots"},
    {"STR_PAGE_SETTINGS_SORTINGORDER", "Order of Found Words", "Ordre des Mots Trouvés"},
    {"STR_PAGE_SETTINGS_DICTIONARY", "Dictionary", "Dictionnaire"},
    {"STR_PAGE_SETTINGS_SOUNDS", "Sound Effects", "Effets Sonores"},
    {"STR_PAGE_SETTINGS_DEFAULT", "DEFAULT SETTINGS", "PARAMÈTRES PAR DÉFAUT"},
    {"STR_PAGE_SETTINGS_DROPDOWN_MINUTE", "minute", "minute"},
    {"STR_PAGE_SETTINGS_DROPDOWN_MINUTES", "minutes", "minutes"},
    {"STR_PAGE_SETTINGS_ORIENTATION_VERTICAL", "Vertical letters", "Lettres verticales"},
    {"STR_PAGE_SETTINGS_ORIENTATION_RANDOM", "Random rotation", "Orientation aléatoire"},
    {"STR_PAGE_SETTINGS_MIN_3LETTERS", "3 letters", "3 lettres"},
    {"STR_PAGE_SETTINGS_MIN_4LETTERS", "4 letters", "4 lettres"},
    {"STR_PAGE_SETTINGS_MIN_5LETTERS", "5 letters", "5 lettres"},
    {"STR_PAGE_SETTINGS_SORT_INPUT", "Input order", "Ordre de saisie"},
    {"STR_PAGE_SETTINGS_SORT_ALPHA", "Alphabetical order", "Ordre alphabétique"},
    {"STR_PAGE_SETTINGS_SORT_LENGTH", "Number of letters", "Nombre de lettres"},
    {"STR_PAGE_SETTINGS_DIC_TWL", "American English", "Anglais Américain"},
    {"STR_PAGE_SETTINGS_DIC_SOWPOD", "European English", "Anglais Européen"},
    {"STR_PAGE_SETTINGS_DIC_FR", "French", "Français"},
    {"STR_GAME_TOUCH_TO_START", "Touch the screen to start", "Touchez l'écran pour commencer"},
    // The two messages begin with a space: the play scene writes them straight after the word.
    {"STR_GAME_MSG_INVALIDWORD", " is not in the dictionary.", " n'est pas présent dans le dictionnaire."},
    {"STR_GAME_MSG_ALREADYFOUND", " has already been found.", " a déjà été trouvé."},
    {"STR_GAME_PAUSE_TITLE", "PAUSE", "PAUSE"},
    {"STR_GAME_PAUSE_CONTINUE", "CONTINUE", "CONTINUER"},
    {"STR_GAME_PAUSE_STOP", "STOP", "ARRÊTER"},
    {"STR_GAME_PAUSE_REMAININGTIME", "Time Left", "Temps Restant"},
    {"STR_GAME_PAUSE_SORTINGTEXT", "Sort Words By", "Trier les Mots"},
    {"STR_GAME_PAUSE_SORTINGMETHOD_INPUT", "Input order", "Par ordre de saisie"},
    {"STR_GAME_PAUSE_SORTINGMETHOD_ALPHA", "Alphabetical order", "Par ordre alphabétique"},
    {"STR_GAME_PAUSE_SORTINGMETHOD_NBLETTERS", "Number of letters", "Par nombre de lettres"},
    {"STR_GAME_SOLUTIONS_SCORE", "Score", "Score"},
    {"STR_GAME_SOLUTIONS_WORDSFOUND", "Words Found", "Mots Trouvés"},
    {"STR_GAME_SOLUTIONS_CONTINUE", "KEEP PLAYING", "CONTINUER"},
    {"STR_GAME_SOLUTIONS_REPLAY", "REPLAY", "REJOUER"},
    {"STR_GAME_SOLUTIONS_SOLUTIONS", "SOLUTIONS", "SOLUTIONS"},
    {"STR_GAME_SORT_LETTERS", "Letters", "Lettres"},
    {"STR_GAME_BTN_NEWGAME", "NEW GAME", "NOUVELLE PARTIE"},
    {"STR_GAME_DEFINITION_MISSING", "(Definition not found for this word)",
     "(Définition absente pour ce mot)"},
    {"STR_GAME_BTN_MOREONWIKTIONARY", "More on Wiktionary", "Plus sur Wiktionary"},
    {"STR_GAME_BTN_BACK", "BACK", "RETOUR"},
}};

}  // namespace

CStringManager::CStringManager() = default;
CStringManager::~CStringManager() = default;

CStringManager::Lng CStringManager::GetSystemLanguage() {
    engine::Device* device = engine::GetServices().device;
    return device && device->Language() == "fr" ? Lng::French : Lng::English;
}

const char* CStringManager::LanguageName(Lng Language) {
    return Language == Lng::French ? "French" : "English";
}

void CStringManager::Init() {
    if (m_IsInitialized)
        return;
    const std::string stored = settings::Read(settings::kLanguage);
    if (stored == "fr")
        m_CurrentLanguage = Lng::French;
    else if (stored == "en")
        m_CurrentLanguage = Lng::English;
    else
        m_CurrentLanguage = GetSystemLanguage();
    engine::LogInfo(std::string("Language: ") + LanguageName(m_CurrentLanguage));

    m_Strings.clear();
    m_Strings.reserve(2 * kRows.size());
    for (const StringRow& row : kRows)
        m_Strings.emplace_back(Lng::English, row.id, row.english);
    for (const StringRow& row : kRows)
        m_Strings.emplace_back(Lng::French, row.id, row.french);
    m_IsInitialized = true;
}

std::string CStringManager::GetText(std::string_view StringID) {
    Init();
    // A straight scan: texts are fetched when a page opens, never per frame.
    for (const CLocalizedString& row : m_Strings) {
        if (row.m_Language == m_CurrentLanguage && row.m_TextIDstr == StringID)
            return row.m_String;
    }
    for (const CLocalizedString& row : m_Strings) {
        if (row.m_Language == Lng::English && row.m_TextIDstr == StringID)
            return row.m_String;
    }
    engine::LogWarning("MISSING TEXT: " + std::string(StringID));
    return std::string(StringID);
}

CStringManager::Lng CStringManager::GetLanguage() {
    Init();
    return m_CurrentLanguage;
}

void CStringManager::SetLanguage(Lng NewLanguage) {
    Init();
    if (NewLanguage == Lng::French) {
        m_CurrentLanguage = Lng::French;
        settings::Write(settings::kLanguage, "fr");
    } else {
        m_CurrentLanguage = Lng::English;
        settings::Write(settings::kLanguage, "en");
    }
}

const std::vector<CLocalizedString>& CStringManager::Strings() {
    Init();
    return m_Strings;
}

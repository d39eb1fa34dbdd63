/*
 * Builds the table of interface texts in memory and answers lookups by id. The first call that
 * needs the table runs Init, which picks the language and copies kRows into m_Strings once per
 * language, adding the maker's sentences to one about text on the way. GetText then scans those
 * rows, and changing the language moves only m_CurrentLanguage and the stored setting, because
 * both languages are already loaded.
 */
#include "core/CStringManager.h"

#include <array>

#include "core/CLocalizedString.h"
#include "core/SettingsKeys.h"
#include "engine/platform/Services.h"

#include "core/BuildSettings.h"

// Spelt once, for the table below and for the page that fills it.
#define CSTRINGMANAGER_SOURCES_PLACE "{SOURCES}"

namespace {

// One id with its two texts, held as pointers to string literals so that the whole table can be
// constexpr. Init turns each row into two CLocalizedString objects.
struct StringRow {
    const char* id;
    const char* english;
    const char* french;
};

// One row per id, in the order in which the rows are kept.
constexpr std::array<StringRow, CStringManager::kNbStringIds> kRows{{
    {"STR_MENU_PLAY", "PLAY!", "JOUER !"},
    {"STR_MENU_BESTSCORES", "BEST SCORES", "MEILLEURS SCORES"},
    {"STR_MENU_HOWTOPLAY", "HOW TO PLAY", "COMMENT JOUER"},
    {"STR_MENU_DICTIONARY", "DICTIONARY", "DICTIONNAIRE"},
    {"STR_MENU_WORDSFOUND", "Words Found", "Mots Trouvés"},
    {"STR_PAGE_ABOUT_TITLE", "ABOUT", "À PROPOS"},
    // Without a maker's name or site in the build settings these say what the game is; AboutVorkal below
    // adds the maker's sentences when the settings have them.
    {"STR_PAGE_ABOUT_VORKAL",
     "<size=34><color=black>About Vorkal...</color></size>\n\nVorkal is a word game: trace words through "
     "neighbouring letter dice before the countdown ends.",
     "<size=34><color=black>À propos de Vorkal...</color></size>\n\nVorkal est un jeu de lettres : tracez "
     "des "
     "mots à travers les dés voisins avant la fin du compte à rebours."},
    // The sources are not written here: the about page puts the data builder's own record of them in
    // place of kSourcesPlace, so the page cannot name a source the data does not come from.
    {"STR_PAGE_ABOUT_DEFINITIONS",
     "<size=34><color=black>About the definitions...</color></size>\n\n" CSTRINGMANAGER_SOURCES_PLACE
     "\n\nThe correctness of the definitions is not guaranteed.",
     "<size=34><color=black>À propos des définitions...</color></size>\n\n" CSTRINGMANAGER_SOURCES_PLACE
     "\n\nLa justesse des définitions n'est pas garantie."},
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

// The about text with the maker's sentences, when the build names a maker or a site.
std::string AboutVorkal(CStringManager::Lng language, std::string text) {
    // The two settings are tested apart, so either sentence can appear without the other; with
    // both empty the text comes back unchanged. Each sentence brings its own leading line break.
    const std::string_view maker = build_settings::MakerName();
    const std::string_view host = build_settings::MakerHost();
    const bool french = language == CStringManager::Lng::French;
    // The maker is wrapped in a std::string because the conditional gives a const char*, and +
    // does not join that to a string_view.
    if (!maker.empty())
        text += (french ? "\nVorkal est une réalisation " : "\nVorkal is a ") + std::string(maker) +
                (french ? "." : " production.");
    if (!host.empty())
        text += (french ? "\nRetrouvez nos autres jeux sur le site " : "\nCheck out our other games on ") +
                std::string(host) + ".";
    return text;
}

}  // namespace

// The marker is a macro because the compiler can join adjacent literals inside kRows but not a
// string_view. Taking this constant from the same macro keeps the two spellings identical.
const std::string_view CStringManager::kSourcesPlace = CSTRINGMANAGER_SOURCES_PLACE;

// The constructor and destructor are defined here because the header only declares
// CLocalizedString, and a vector needs the full type to destroy its elements.
CStringManager::CStringManager() = default;
CStringManager::~CStringManager() = default;

// The pointer is tested first, so a missing device service gives English instead of a call through
// null.
CStringManager::Lng CStringManager::GetSystemLanguage() {
    engine::Device* device = engine::GetServices().device;
    return device && device->Language() == "fr" ? Lng::French : Lng::English;
}

// These names are for reading only; the stored setting uses the codes "fr" and "en". The literals
// live as long as the program, so the pointer can be kept.
const char* CStringManager::LanguageName(Lng Language) {
    return Language == Lng::French ? "French" : "English";
}

void CStringManager::Init() {
    if (m_IsInitialized)
        return;
    // A stored value other than "fr" or "en" falls through to the device's language. That choice
    // is not written back, so it is made afresh at each start until SetLanguage stores one.
    const std::string stored = settings::Read(settings::kLanguage);
    if (stored == "fr")
        m_CurrentLanguage = Lng::French;
    else if (stored == "en")
        m_CurrentLanguage = Lng::English;
    else
        m_CurrentLanguage = GetSystemLanguage();
    engine::LogInfo(std::string("Language: ") + LanguageName(m_CurrentLanguage));

    // If an exception cuts this short, m_IsInitialized stays false and Init runs again; clearing
    // first keeps that second run from doubling rows.
    m_Strings.clear();
    // Room for both languages at once: 71 ids make 142 rows, so the loop never has to move the
    // rows already added.
    m_Strings.reserve(2 * kRows.size());
    // The outer loop runs over languages, which puts English at 0 to 70 and French at 71 to 141:
    // rows i and i + 71 share an id.
    for (const Lng language : {Lng::English, Lng::French}) {
        for (const StringRow& row : kRows) {
            std::string text = language == Lng::French ? row.french : row.english;
            // Compared through a string_view because == between two char pointers would compare
            // addresses, not letters.
            if (std::string_view(row.id) == "STR_PAGE_ABOUT_VORKAL")
                text = AboutVorkal(language, std::move(text));
            m_Strings.emplace_back(language, row.id, std::move(text));
        }
    }
    // Set last, so nothing called above may call Init itself: the flag would still be false and
    // the calls would recurse. GetSystemLanguage and LanguageName are static and do not.
    m_IsInitialized = true;
}

std::string CStringManager::GetText(std::string_view StringID) {
    Init();
    // A straight scan: texts are fetched when a page opens, never per frame.
    for (const CLocalizedString& row : m_Strings) {
        // The id must match exactly, case included. The text is returned as a copy, so the caller
        // can change it without touching the table.
        if (row.m_Language == m_CurrentLanguage && row.m_TextIDstr == StringID)
            return row.m_String;
    }
    // English stands in for an absent row, not for an empty one: an empty text in the current
    // language already matched above.
    for (const CLocalizedString& row : m_Strings) {
        if (row.m_Language == Lng::English && row.m_TextIDstr == StringID)
            return row.m_String;
    }
    engine::LogWarning("MISSING TEXT: " + std::string(StringID));
    return std::string(StringID);
}

CStringManager::Lng CStringManager::GetLanguage() {
    // Without this, a first call would return the field's default, English, whatever the store or
    // the device says.
    Init();
    return m_CurrentLanguage;
}

void CStringManager::SetLanguage(Lng NewLanguage) {
    // Init has to come before the change. If it ran at a later GetText instead, it would choose
    // the language again and could replace the one set here.
    Init();
    if (NewLanguage == Lng::French) {
        m_CurrentLanguage = Lng::French;
        settings::Write(settings::kLanguage, "fr");
    } else {
        m_CurrentLanguage = Lng::English;
        settings::Write(settings::kLanguage, "en");
    }
}

// Gives the live vector, not a copy. No method here changes it after Init, so the reference and
// the row order hold while the instance lives.
const std::vector<CLocalizedString>& CStringManager::Strings() {
    Init();
    return m_Strings;
}

// The short definition of the built data is the meaning a player expects: the exact spelling before an
// accented homograph, the main sense first, a form with its base word's meaning, and for a word of grammar
// what it is. Read through the game's own lookup; skipped when the data was not built.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/headless/HeadlessApp.h"
#include "words/CWikiDictionary.h"

namespace {

namespace fs = std::filesystem;

const fs::path kResources = VORKAL_RESOURCES_DIR;

struct Expected {
    const char* word;
    const char* start;  // the short definition begins so
};

// French: forms of être, the determiners and pronouns, forms of lemmas that only synonyms define, the main
// sense of nouns whose senses the sources list in no order.
constexpr Expected kFrench[] = {
    {"FUT", "Troisième personne du singulier du passé simple du verbe être : "},
    {"SONT", "Troisième personne du pluriel du présent du verbe être : "},
    {"ETAIT", "Troisième personne du singulier de l'imparfait du verbe être : "},
    {"LE", "Déterminant, masculin singulier."},
    {"LA", "Déterminant, féminin singulier."},
    {"LES", "Déterminant, pluriel."},
    {"DES", "Déterminant, pluriel."},
    {"SES", "Déterminant possessif, pluriel."},
    {"ET", "Conjonction de coordination."},
    {"OU", "Conjonction de coordination."},
    {"DE", "Préposition."},
    {"IL", "Pronom personnel sujet, 3ᵉ personne, masculin singulier."},
    {"TOI", "Pronom personnel objet, 2ᵉ personne"},
    {"YEUX", "Pluriel de œil : organe permettant de voir."},
    {"EAUX", "Pluriel de eau : liquide transparent."},
    {"SIMULAIT", "Troisième personne du singulier de l'imparfait du verbe simuler. Synonymes : "},
    {"CONVERGEONS", "Première personne du pluriel du présent du verbe converger. Synonymes : "},
    {"FINISSONS", "Première personne du pluriel du présent du verbe finir : "},
    {"CHEVAL", "Grand mammifère."},
    {"CHEVAUX", "Pluriel de cheval : grand mammifère."},
    {"HIBOU", "Rapace nocturne."},
    {"MANGER", "Mâcher et avaler un aliment"},
    {"ETE", "Saison chaude de l’année."},
    {"MAISON", "Bâtiment servant de logis"},
    {"MER", "Vaste étendue d’eau salée."},
    {"TABLE", "Meuble, surface plane sur pieds."},
    {"OCCURRENCE", "Synonymes : "},
    {"SIMULER", "Synonymes : contrefaire, "},
    {"SEC", "Synonymes : aride, "},
    {"OEUF", "Synonymes : "},
};

// English: forms with their base's meaning (also of bases only a Wiktionary gloss defines), irregular forms,
// words of grammar under what they are, WordNet's most frequent sense first, GCIDE for the rest.
constexpr Expected kEnglish[] = {
    {"HEMS", "Plural of hem: the edge of a piece of cloth"},
    {"SUNBEDS", "Plural of sunbed: reclining beach chair."},
    {"MUPPETS", "Plural of muppet: "},
    {"TES", "Plural of te: the syllable naming the seventh"},
    {"MICE", "Plural of mouse: any of numerous small rodents"},
    {"GEESE", "Plural of goose: "},
    {"CHILDREN", "Plural of child: a young person of either sex."},
    {"DOGS", "Plural of dog: a member of the genus Canis"},
    {"WENT", "Past tense of go: change location"},
    {"RAN", "Past tense of run: move fast by using one's feet"},
    {"WAS", "First- and third-person singular past tense of be: "},
    {"IS", "Third-person singular present of be: "},
    {"ARE", "Second-person singular and plural present of be: "},
    {"HAS", "Third-person singular present of have: have or possess"},
    {"IN", "Contained by."},
    {"HE", "Personal pronoun \"he\"."},
    {"THEY", "Third-person plural pronoun."},
    {"AND", "Used to connect two similar words"},
    {"NOR", "A negative connective or particle"},
    {"CAT", "Feline mammal"},
    {"BANK", "Sloping land"},
    {"RUN", "Move fast by using one's feet"},
    {"SUNBED", "Reclining beach chair."},
    {"BETTER", "Surpass in excellence."},
    {"LIGHT", "(physics) electromagnetic radiation"},
    {"TABLE", "A set of data arranged in rows and columns."},
    {"HOUSE", "A dwelling that serves as living quarters"},
    {"WATER", "Binary compound that occurs at room temperature"},
    {"GO", "Change location"},
    {"EAT", "Take in solid food"},
    {"RED", "Red color or pigment"},
};

class ExpectedShortDefinition : public ::testing::Test {
protected:
    ExpectedShortDefinition() { CWikiDictionary::ResetKeyTables(); }
    ~ExpectedShortDefinition() override { CWikiDictionary::ResetKeyTables(); }

    static bool Built() { return fs::exists(kResources / "MANIFEST.txt"); }

    static void Check(const Expected* table, std::size_t size, CGlobalVar::EDictionary dictionary) {
        for (std::size_t i = 0; i < size; ++i) {
            const std::string shown = CWikiDictionary::GetDefinition(table[i].word, dictionary);
            EXPECT_EQ(shown.rfind(table[i].start, 0), 0u) << table[i].word << ": " << shown;
        }
    }

    engine::HeadlessServices services{kResources};
    engine::HeadlessApp app{services};
};

}  // namespace

TEST_F(ExpectedShortDefinition, French) {
    if (!Built()) {
        GTEST_SKIP() << "no resources built in " << kResources;
    }
    Check(kFrench, std::size(kFrench), CGlobalVar::EDictionary::French);
}

TEST_F(ExpectedShortDefinition, EnglishBothLists) {
    if (!Built()) {
        GTEST_SKIP() << "no resources built in " << kResources;
    }
    Check(kEnglish, std::size(kEnglish), CGlobalVar::EDictionary::EnglishSOWPODS);
    Check(kEnglish, std::size(kEnglish), CGlobalVar::EDictionary::EnglishTWL);
}

// The dictionary page on the headless backend over tests/fixtures/dictionary: small French and English
// lists made to show each case (a word with nine anagrams, one with two and more shorter words, three-
// letter words, words at both ends of the list, words without definitions), and the folding of typed text.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/CGlobalVar.h"
#include "core/LocalizedLabel.h"
#include "engine/Utf8.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/headless/HeadlessServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "presentation/CanvasWordsFoundContainer.h"
#include "scenes/SceneRegistry.h"
#include "words/CPageDictionary.h"
#include "words/CWikiDictionary.h"
#include "words/TestPeers.h"
#include "words/WiktionaryUrl.h"

namespace {

using EDictionary = CGlobalVar::EDictionary;

TEST(PageFolding, FoldsByTheSharedTableAndDropsTheRest) {
    struct Case {
        const char* typed;
        const char* folded;
        bool allFolded;
    };
    const Case cases[] = {
        {"chat", "CHAT", true},
        {"été", "ETE", true},
        {"cœur", "COEUR", true},  // the lists spell the ligatures out
        {"ÆON", "AEON", true},
        {"ÅÄÃÕÖØŸŌ", "AAAOOOYO", true},  // upper-case forms fold like lower-case ones
        {"", "", true},
        {"123", "", false},
        {"!!!!", "", false},
        {"a-t-il", "ATIL", false},
        {"deux mots", "DEUXMOTS", false},
        {"straße", "STRAE", false},
        {"caf\xC3", "CAF", false},             // cut in the middle of a character
        {"e\xCC\x81t\xC3\xA9", "ETE", false},  // a combining accent is dropped, its letter kept
    };
    for (const Case& c : cases) {
        std::string out = "stale";
        EXPECT_EQ(CPageDictionaryTestPeer::MyStrUpr(c.typed, out), c.allFolded) << c.typed;
        EXPECT_EQ(out, c.folded) << c.typed;
    }
}

TEST(PageFolding, AgreesWithTheGoldenCasesOfTheSharedTable) {
    std::ifstream golden(std::string(VORKAL_TEST_FIXTURES) + "/letter-folding.tsv");
    ASSERT_TRUE(golden);
    int cases = 0;
    for (std::string line; std::getline(golden, line);) {
        const std::size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        std::string out;
        EXPECT_TRUE(CPageDictionaryTestPeer::MyStrUpr(line.substr(0, tab), out)) << line;
        EXPECT_EQ(out, line.substr(tab + 1)) << line;
        ++cases;
    }
    EXPECT_GT(cases, 20);
}

class DictionaryPageTest : public testing::Test {
protected:
    DictionaryPageTest() : services(std::string(VORKAL_TEST_FIXTURES) + "/dictionary"), app(services) {
        CWikiDictionary::ResetKeyTables();
        scenes::RegisterAll(app.engine());
    }
    ~DictionaryPageTest() override { CGlobalVar::m_Dictionary = EDictionary::French; }

    CPageDictionary& Open(EDictionary inForce = EDictionary::French) {
        CGlobalVar::m_Dictionary = inForce;
        EXPECT_TRUE(app.engine().LoadSceneNow("Dictionary"));
        app.RunFrames(2);
        const auto pages = engine::FindObjectsOfType<CPageDictionary>();
        EXPECT_EQ(pages.size(), 1u);
        page = pages.front();
        return *page;
    }

    engine::InputField& field() { return *page->m_InputField; }

    // Types the text a character at a time, a frame each, as the player does.
    void TypeLetterByLetter(std::string_view text) {
        while (!text.empty()) {
            const std::size_t length = engine::utf8::Decode(text).length;
            app.Type(text.substr(0, length));
            app.Frame();
            text.remove_prefix(length);
        }
    }
    // Pastes the whole text in one frame.
    void Paste(std::string_view text) {
        app.Type(text);
        app.Frame();
    }

    // A list's words in order, highlighted ones in brackets.
    static std::string Words(const CanvasWordsFoundContainer& list) {
        std::string out;
        for (int i = 0; i < list.m_NbWordsFound; ++i) {
            const CWordFound& entry = list.m_WordsFound[static_cast<std::size_t>(i)];
            if (!out.empty())
                out += ' ';
            out += entry.m_Highlight ? "[" + entry.m_Word + "]" : entry.m_Word;
        }
        return out;
    }
    std::string Results() const { return Words(*page->m_WordsFoundContainer); }
    std::string Anagrams() const { return Words(*page->m_AnagramsContainer); }
    const std::string& Definition() const { return page->m_UITextDefinition->text(); }
    bool LooksFound() const {
        return page->m_InputFieldBorder->color == CGlobalVar::m_ColorGreen &&
               page->m_InputFieldBackground->color == CPageDictionary::kColorBackgroundFound;
    }
    bool LooksDefault() const {
        return page->m_InputFieldBorder->color == page->m_InputFieldBorderDefaultColor &&
               page->m_InputFieldBackground->color == page->m_InputFieldBackgroundDefaultColor;
    }

    engine::HeadlessServices services;
    engine::HeadlessApp app;
    CPageDictionary* page = nullptr;
};

TEST_F(DictionaryPageTest, StartsEmptyFocusedOnTheDictionaryInForce) {
    Open();
    EXPECT_TRUE(field().isFocused());
    EXPECT_EQ(field().placeholder->text(), "Enter a word...");
    EXPECT_EQ(page->m_TextButtonLanguage->text(), "French");
    EXPECT_FALSE(page->m_UIButtonWiktionary->activeSelf());
    EXPECT_TRUE(LooksDefault());
    EXPECT_FALSE(LooksFound());
    EXPECT_EQ(page->m_WordsFoundContainer->m_HighlightColor, CPageDictionary::kColorResultHighlight);
    EXPECT_EQ(page->m_AnagramsContainer->m_HighlightColor, CanvasWordsFoundContainer{}.m_HighlightColor);
    EXPECT_EQ(services.log.Count(engine::LogLevel::Error), 0u);
}

// What each typed text shows: the field, whether it is a word (green), the results list, the anagrams
// list (anagrams highlighted, then the longest shorter words) and the start of the definition area.
TEST_F(DictionaryPageTest, EachTextShowsItsStates) {
    const std::string missing = LocalizedText("STR_PAGE_DICTIONARY_MISSING");
    const std::string noDefinition = LocalizedText("STR_PAGE_DICTIONARY_NODEF");
    struct Case {
        const char* typed;
        bool pasted;
        const char* field;
        bool found;
        const char* results;
        const char* anagrams;
        std::string definitionStart;
    };
    const std::vector<Case> cases = {
        // Folded as typed; a three-letter word gets its anagram only, not ET or TE.
        {"été", false, "ETE", true, "EH ET [ETE] HIC ICE NE NICE NICHE", "[TEE]",
         "<color=black>été (nom commun)</color>\n\n• Saison"},
        {"cœur", false, "COEUR", true, "CHINE CINE [COEUR] EH ET ETE HIC ICE", "",
         "<color=black>cœur (nom commun)</color>"},
        // Nine anagrams: the first eight, no shorter words.
        {"rates", false, "RATES", true, "NICHE NIE [RATES] RESTA SERAT STERA TARES TASER",
         "[ARETS] [ASTER] [RESTA] [SERAT] [STERA] [TARES] [TASER] [TERSA]",
         "<color=black>rates (nom commun)</color>\n\n• Pluriel de rate"},
        // Two anagrams, then six shorter words, longest first (NIE and the two-letter words left out).
        {"niche", false, "NICHE", true, "NE NICE [NICHE] NIE RATES RESTA SERAT STERA",
         "[CHIEN] [CHINE] CHIE CINE NICE CHI HIC ICE", "<color=black>niche (nom commun)</color>"},
        // In the list without a definition.
        {"taser", false, "TASER", true, "STERA TARES [TASER] TE TEE TERSA TRESA ZEBRE",
         "[ARETS] [ASTER] [RATES] [RESTA] [SERAT] [STERA] [TARES] [TERSA]", "TASER\n\n" + noDefinition},
        // The first entry, and a place before the fourth one: entries 3 to 10.
        {"a", false, "A", true, "[A] AA AAS ABACA ABAQUE ABATS ABBE ABOI", "", "A\n\n" + noDefinition},
        {"aab", false, "AAB", false, "ABACA ABAQUE ABATS ABBE ABOI ARETS ASTER CHAT", "", "*"},
        // After the last word: the last eight entries (the list's trailing empty one is not shown).
        {"zzzz", false, "ZZZZ", false, "ZESTE ZOO ZOU ZOUK ZUT ZYTHUM ZYTHUMS", "", missing},
        {"xyzzy", false, "XYZZY", false, "ZEBRE ZEN ZERO ZESTE ZOO ZOU ZOUK ZUT", "", missing},
        // Three characters typed, four bytes: not yet "missing".
        {"zzé", false, "ZZE", false, "ZESTE ZOO ZOU ZOUK ZUT ZYTHUM ZYTHUMS", "", "*"},
        // Four characters typed, whatever they fold to.
        {"ab1!", true, "AB", false, "ABACA ABAQUE ABATS ABBE ABOI ARETS ASTER CHAT", "", missing},
        // Nothing left once folded: as empty as an empty field.
        {"123", true, "", false, "", "", "*"},
        {"!!!!", true, "", false, "", "", "*"},
        {"!!!!", false, "", false, "", "", "*"},
        // A long pasted word.
        {"anticonstitutionnellementanticonstitutio", true, "ANTICONSTITUTIONNELLEMENTANTICONSTITUTIO", false,
         "ARETS ASTER CHAT CHATS CHI CHIE CHIEN CHINE", "CINE NICE AAS ETE ICE NIE TEE AA", missing},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        page->OnButtonDeleteWord();
        if (c.pasted)
            Paste(c.typed);
        else
            TypeLetterByLetter(c.typed);
        EXPECT_EQ(field().text(), c.field);
        EXPECT_EQ(LooksFound(), c.found);
        EXPECT_EQ(LooksDefault(), !c.found);
        EXPECT_EQ(Results(), c.results);
        EXPECT_EQ(Anagrams(), c.anagrams);
        EXPECT_EQ(Definition().substr(0, c.definitionStart.size()), c.definitionStart);
        EXPECT_EQ(page->m_UIButtonWiktionary->activeSelf(), *c.field != '\0');
    }
    EXPECT_EQ(services.log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(DictionaryPageTest, AKeystrokeIsWorkedOutOnce) {
    Open();
    int changes = 0;
    const engine::Connection counting =
        field().onValueChanged.Connect([&](const std::string&) { ++changes; });
    TypeLetterByLetter("été");
    // One change per key: the folded text is written back into the field without a second round.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(field().text(), "ETE");
}

TEST_F(DictionaryPageTest, FieldKeepsLongTextsWithinItsLimit) {
    Open();
    Paste(std::string(100, 'a'));
    EXPECT_EQ(engine::utf8::Count(field().text()), static_cast<std::size_t>(field().characterLimit));
    // Folding may lengthen a text (each œ is OE): the field still keeps to its limit.
    page->OnButtonDeleteWord();
    std::string ligatures;
    for (int i = 0; i < field().characterLimit; ++i)
        ligatures += "œ";
    Paste(ligatures);
    EXPECT_EQ(field().text().size(), static_cast<std::size_t>(field().characterLimit));
    EXPECT_EQ(Definition(), LocalizedText("STR_PAGE_DICTIONARY_MISSING"));
}

TEST_F(DictionaryPageTest, SwitchingRecomputesTheTextWithTheOtherList) {
    Open();
    TypeLetterByLetter("chat");
    EXPECT_EQ(Results(), "ARETS ASTER [CHAT] CHATS CHI CHIE CHIEN CHINE");
    EXPECT_EQ(page->WiktionaryUrl(), std::string(wiktionary::kSiteFR) + "/wiki/Sp%C3%A9cial:Recherche/chat");

    page->OnButtonSwitchDictionary();
    EXPECT_EQ(page->m_DictionaryLanguage, EDictionary::EnglishSOWPODS);
    EXPECT_EQ(page->m_TextButtonLanguage->text(), "English");
    EXPECT_EQ(CGlobalVar::m_Dictionary, EDictionary::French) << "the game's dictionary is not touched";
    EXPECT_EQ(field().text(), "CHAT");
    EXPECT_TRUE(LooksFound());
    EXPECT_EQ(Results(), "CAT CHA [CHAT] CHATS HA HAT MOON TA");
    EXPECT_EQ(Anagrams(), "[TACH] ACT CAT CHA HAT AH AT HA");
    EXPECT_EQ(Definition(), "<color=black>chat (noun)</color>\n\n• An informal conversation.\n\n");
    EXPECT_EQ(page->WiktionaryUrl(), std::string(wiktionary::kSiteEN) + "/wiki/chat");

    page->OnButtonSwitchDictionary();
    EXPECT_EQ(page->m_DictionaryLanguage, EDictionary::French);
    EXPECT_EQ(page->m_TextButtonLanguage->text(), "French");
    EXPECT_EQ(Definition().rfind("<color=black>chat (nom commun)</color>", 0), 0u);
}

TEST_F(DictionaryPageTest, TheAmericanDictionarySwitchesToFrench) {
    Open(EDictionary::EnglishTWL);
    EXPECT_EQ(page->m_TextButtonLanguage->text(), "English");
    TypeLetterByLetter("moon");
    EXPECT_TRUE(LooksFound());
    page->OnButtonSwitchDictionary();
    EXPECT_EQ(page->m_DictionaryLanguage, EDictionary::French);
    EXPECT_FALSE(LooksFound());
}

TEST_F(DictionaryPageTest, ClearingEmptiesThePageAndKeepsTheFocus) {
    Open();
    TypeLetterByLetter("niche");
    field().DeactivateInputField();
    page->OnButtonDeleteWord();
    EXPECT_EQ(field().text(), "");
    EXPECT_TRUE(field().isFocused());
    EXPECT_FALSE(page->m_UIButtonWiktionary->activeSelf());
    EXPECT_EQ(Results(), "");
    EXPECT_EQ(Anagrams(), "");
    EXPECT_EQ(Definition(), "*");
    EXPECT_TRUE(LooksDefault());
    EXPECT_EQ(page->WiktionaryUrl(), "");
}

}  // namespace

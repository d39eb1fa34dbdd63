/*
 * Checks how CWikiDictionary picks a definition file for a word, finds the word's record in it and
 * formats the full and short definitions. Lookups are static calls that read their texts through
 * whichever HeadlessServices was installed last, either over a fixture folder or over texts held
 * in memory. The key tables outlive a single lookup, so both fixtures reset them before and after
 * each test; otherwise one test's keys would decide the files of the next.
 */
#include "words/CWikiDictionary.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/headless/HeadlessServices.h"
#include "words/MapResources.h"

namespace {

// Built by appending: GCC 12 warns wrongly about literal + string + literal at -O3.
std::string Heading(const std::string& text) {
    // Headings and bullets both end in two line feeds, so an expected full definition is a plain
    // concatenation with no separators.
    std::string heading = "<color=black>";
    heading += text;
    heading += "</color>\n\n";
    return heading;
}

std::string Bullet(const std::string& text) {
    std::string bullet = "\u2022 ";
    bullet += text;
    bullet += "\n\n";
    return bullet;
}

// Lookups over the fixture definition files (French keys A, BETA, MU; English keys A, MOON).
class CWikiDictionaryFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the first lookup of the test, since a table already read is not read
        // again even when other services are installed.
        CWikiDictionary::ResetKeyTables();
        services.Install();
    }
    void TearDown() override { CWikiDictionary::ResetKeyTables(); }
    engine::HeadlessServices services{VORKAL_TEST_FIXTURES "/words"};
};

// The chosen file belongs to the last key strictly before the word. For BETAS the next key is MU,
// so the file is that of BETA; for BETA the next key is BETA itself, so the file is that of A.
// With no key before the word, as for an empty word or A, the first file is used.
TEST_F(CWikiDictionaryFilesTest, FileIsTheOneWhoseNextKeyIsNotBeforeTheWord) {
    struct Case {
        const char* word;
        int language;  // an EDictionary value, out of range ones included
        const char* file;
    };
    const Case cases[] = {
        {"", 0, "dic-fr-full\\dic_A"},
        {"A", 0, "dic-fr-full\\dic_A"},
        {"AIMER", 0, "dic-fr-full\\dic_A"},
        {"BETA", 0, "dic-fr-full\\dic_A"},  // equal to a key: the file of the key before
        {"BETAS", 0, "dic-fr-full\\dic_BETA"},
        {"MU", 0, "dic-fr-full\\dic_BETA"},
        {"MUE", 0, "dic-fr-full\\dic_MU"},
        {"ZZZZ", 0, "dic-fr-full\\dic_MU"},  // after the last key: the last file
        {"MOON", 1, "dic-en-full\\dic_A"},
        {"MOONS", 1, "dic-en-full\\dic_MOON"},
        {"MOONS", 2, "dic-en-full\\dic_MOON"},
        {"BETAS", 9, "dic-fr-full\\dic_BETA"},  // any other value is French, folder and keys alike
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            CWikiDictionary::DefinitionFileFor(c.word, static_cast<CGlobalVar::EDictionary>(c.language)),
            c.file)
            << c.word << " " << c.language;
}

TEST_F(CWikiDictionaryFilesTest, FullDefinitionListsHeadingsThenDefinitionsBestFirst) {
    EXPECT_EQ(CWikiDictionary::GetFullDefinition("AIMER", CGlobalVar::EDictionary::French),
              Heading("aimer (verbe 1er groupe)") + Bullet("Éprouver de l'affection pour quelqu'un.") +
                  Bullet("(Vieilli) Avoir du goût pour quelque chose."));
    EXPECT_EQ(CWikiDictionary::GetFullDefinition("AIMES", CGlobalVar::EDictionary::French),
              Heading("aimes (verbe)") + Bullet("Deuxième personne du singulier du présent du verbe aimer"));
}

// Unlike the full definition, the text comes without heading, bullet or trailing line feeds. A
// word that has no record in the chosen language gives an empty string.
TEST_F(CWikiDictionaryFilesTest, ShortDefinitionIsTheBestOneAsPlainText) {
    struct Case {
        const char* word;
        int language;
        const char* definition;
    };
    const Case cases[] = {
        {"AIMER", 0, "Éprouver de l'affection pour quelqu'un."},
        {"BETA", 0, "Deuxième lettre de l'alphabet grec."},  // from file A, not from the file of key BETA
        {"MU", 0, "Douzième lettre de l'alphabet grec."},
        {"ZOO", 0, "Parc où sont présentés des animaux."},
        {"CAT", 1, "A small domesticated feline."},
        {"CAT", 2, "A small domesticated feline."},
        {"ZEBRA", 2, "A striped African equine."},
        {"CHIEN", 0, ""},  // no record
        {"ZOO", 1, ""},    // French word, English files
    };
    for (const Case& c : cases)
        EXPECT_EQ(CWikiDictionary::GetDefinition(c.word, static_cast<CGlobalVar::EDictionary>(c.language)),
                  c.definition)
            << c.word;
}

// Lookups over definition files given inline, to show the record layout each case depends on.
class CWikiDictionaryRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CWikiDictionary::ResetKeyTables();
        auto owned = std::make_unique<MapResources>();
        // The raw pointer is taken before the move because the services own the resources from
        // then on; tests use it to change texts while the services are installed.
        resources = owned.get();
        services.UseResources(std::move(owned));
        services.Install();
        // With A as the single key, every word is looked up in dic_A. A test may still replace
        // this table, as long as it does so before its first lookup.
        resources->texts["dic-fr-full/keys"] = "A\n";
    }
    void TearDown() override { CWikiDictionary::ResetKeyTables(); }
    // Replaces the whole file. Definition texts are not kept between lookups, so a test can call
    // this again and look up the same word without a reset.
    void File(std::string text) { resources->texts["dic-fr-full/dic_A"] = std::move(text); }
    std::string Full(std::string_view word) {
        return CWikiDictionary::GetFullDefinition(word, CGlobalVar::EDictionary::French);
    }
    std::string Short(std::string_view word) {
        return CWikiDictionary::GetDefinition(word, CGlobalVar::EDictionary::French);
    }

    engine::HeadlessServices services;
    MapResources* resources = nullptr;
};

TEST_F(CWikiDictionaryRecordsTest, RecordsAreFoundOnlyAwayFromTheStartAndBeforeAnotherHeader) {
    // MOT has no line feed before its header and AUTRE has no header after its record, so neither
    // is found. This is why the other texts here start with a line feed and close with a bare "w="
    // line.
    File("w=MOT\nv=mot\n#Un mot.\nw=AUTRE\nv=autre\n#Un autre.\n");
    EXPECT_EQ(Full("MOT"), "");  // header at the very first character
    EXPECT_EQ(Short("MOT"), "");
    EXPECT_EQ(Full("AUTRE"), "");  // last record, no header after it
    EXPECT_EQ(Short("AUTRE"), "");

    // ARE is the tail of BARE and BAR its beginning: a header matches on the whole word only.
    File("\nw=BARE\nv=bare\n#Nu.\nw=\n");
    EXPECT_EQ(Full("ARE"), "");  // only inside another word's header
    EXPECT_EQ(Short("BAR"), "");
    EXPECT_EQ(Short("BARE"), "Nu.");
}

TEST_F(CWikiDictionaryRecordsTest, HeadingWithoutDefinitionsIsAllBothLookupsGive) {
    File("\nw=MOT\nv=mot (nom)\nw=\n");
    EXPECT_EQ(Full("MOT"), Heading("mot (nom)"));
    // With no definition to choose from, the short lookup falls back to the heading, colour markup
    // and blank line included.
    EXPECT_EQ(Short("MOT"), Heading("mot (nom)"));
}

TEST_F(CWikiDictionaryRecordsTest, ExchangeSortPutsTheBestFirstAndMovesEqualScores) {
    // The sort swaps the first place with any better one found later: premier, second, meilleur
    // becomes meilleur, second, premier. The two equal scores are then left alone, so they end up
    // reversed, where a stable sort would have kept premier ahead of second.
    File("\nw=MOT\nv=mot\n#(Vieilli) premier\n#(Vieilli) second\n#meilleur\nw=\n");
    EXPECT_EQ(Full("MOT"),
              Heading("mot") + Bullet("meilleur") + Bullet("(Vieilli) second") + Bullet("(Vieilli) premier"));
    EXPECT_EQ(Short("MOT"), "meilleur");

    File("\nw=MOT\nv=mot\n#premier\n#second\nw=\n");
    EXPECT_EQ(Short("MOT"), "premier");  // equal scores: the first stored
}

TEST_F(CWikiDictionaryRecordsTest, DefinitionsAreGatheredToTheEndOfTheRecord) {
    // The first heading gathers the definitions under both headings, the second those under itself.
    File("\nw=MOT\nv=nom\n#(Désuet) a\nv=verbe\n#b\nw=SUITE\n");
    EXPECT_EQ(Full("MOT"),
              Heading("nom") + Bullet("b") + Bullet("(Désuet) a") + Heading("verbe") + Bullet("b"));
    EXPECT_EQ(Short("MOT"), "b");
}

TEST_F(CWikiDictionaryRecordsTest, TextsAreTrimmedAndBlankDefinitionsSkipped) {
    // Of the three definition lines, the first and last hold nothing but blanks and give no
    // bullet. The middle one is expanded from its @N shorthand in spite of the blanks before it.
    File("\nw=MOT\nv=  mot \r\n#\t\r\n#  @N mot\r\n#   \nw=\n");
    EXPECT_EQ(Full("MOT"), Heading("mot") + Bullet("Pluriel de mot"));
}

TEST_F(CWikiDictionaryRecordsTest, UnknownShorthandStillTakesAPlace) {
    File("\nw=MOT\nv=mot\n#@xmot\nw=\n");
    // The expansion comes out empty, yet its bullet stays, whereas a definition that is blank in
    // the file is dropped. The raw text survives in the warning alone.
    EXPECT_EQ(Full("MOT"), Heading("mot") + Bullet(""));
    EXPECT_TRUE(services.log.Contains("WARNING: Définition à décompresser@xmot"));
}

TEST_F(CWikiDictionaryRecordsTest, AtMostFiftyDefinitionsUnderOneHeading) {
    std::string file = "\nw=MOT\nv=mot\n";
    std::string expected = Heading("mot");
    // Five more than the limit: d0 to d49 are kept in file order and d50 to d54 are dropped.
    for (int i = 0; i < 55; ++i) {
        const std::string definition = fmt::format("d{}", i);
        file += fmt::format("#{}\n", definition);
        if (i < 50)
            expected += Bullet(definition);
    }
    File(file + "w=\n");
    EXPECT_EQ(Full("MOT"), expected);
}

TEST_F(CWikiDictionaryRecordsTest, MissingDefinitionFileGivesNothing) {
    // ZOO comes after the last key, M, so its file is dic_M. Unlike a missing key table, a missing
    // definition file logs nothing.
    resources->texts["dic-fr-full/keys"] = "A\nM\n";
    File("\nw=MOT\nv=mot\n#Un mot.\nw=\n");  // dic_M does not exist
    EXPECT_EQ(Short("ZOO"), "");
    EXPECT_EQ(Full("ZOO"), "");
    EXPECT_EQ(services.log.lines.size(), 0u);
}

TEST_F(CWikiDictionaryRecordsTest, UnusableKeyTableGivesNothingWithOneErrorLine) {
    struct Case {
        const char* name;
        const char* keys;  // nullptr: no key table at all
        const char* error;
    };
    const Case cases[] = {
        {"missing", nullptr, "Definition key table missing: dic-fr-full/keys"},
        {"empty", "", "refused: empty"},
        {"only a line feed", "\n", "refused: empty"},
        {"not starting with A", "B\nC\n", "first key is \"B\""},
        {"not increasing", "A\nMU\nBETA\n", "line 3 \"BETA\" does not come after \"MU\""},
        {"duplicate", "A\nMU\nMU\n", "does not come after"},
        {"blank line", "A\n\nMU\n", "line 2 is not a word of A to Z"},
        {"carriage returns", "A\r\nMU\r\n", "line 1 is not a word of A to Z"},
        {"path", "A\n../X\n", "line 2 is not a word of A to Z"},
    };
    // The record itself is valid, so an empty result below can come only from the key table.
    File("\nw=MOT\nv=mot\n#Un mot.\nw=\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset the outcome of the previous case would be reused and the new table
        // never read; the log is cleared so that the count below covers this case alone.
        CWikiDictionary::ResetKeyTables();
        services.log.lines.clear();
        // A null entry removes the file, which is a different case from a file that exists but is
        // empty.
        if (c.keys)
            resources->texts["dic-fr-full/keys"] = c.keys;
        else
            resources->texts.erase("dic-fr-full/keys");
        EXPECT_EQ(Short("MOT"), "");
        EXPECT_EQ(Full("MOT"), "");
        // Two lookups but one line: the failed read is remembered too, not retried. It has to be
        // an ASSERT, because the checks after it index the first line.
        ASSERT_EQ(services.log.lines.size(), 1u);
        EXPECT_EQ(services.log.lines[0].level, engine::LogLevel::Error);
        EXPECT_NE(services.log.lines[0].text.find(c.error), std::string::npos) << services.log.lines[0].text;
    }
}

TEST_F(CWikiDictionaryRecordsTest, KeyTableIsReadOnceAndMayEndWithoutALineFeed) {
    // M counts as a key although no line feed follows it. MOT comes after M, so the lookup goes to
    // dic_M; once the table is reset and holds only A, the same word goes to dic_A.
    resources->texts["dic-fr-full/keys"] = "A\nM";
    resources->texts["dic-fr-full/dic_M"] = "\nw=MOT\nv=mot\n#Dans M.\nw=\n";
    File("\nw=MOT\nv=mot\n#Dans A.\nw=\n");
    EXPECT_EQ(Short("MOT"), "Dans M.");
    resources->texts["dic-fr-full/keys"] = "A\n";  // not read again until reset
    EXPECT_EQ(Short("MOT"), "Dans M.");
    CWikiDictionary::ResetKeyTables();
    EXPECT_EQ(Short("MOT"), "Dans A.");
}

}  // namespace

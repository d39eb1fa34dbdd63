// Counting definitions the way the game finds them.

#include <gtest/gtest.h>

#include "DefinitionCoverage.h"
#include "TextFile.h"
#include "ToolTestSupport.h"

using namespace datatool;

TEST(DefinitionCoverage, CountsOnlyRecordsTheGameWouldRead) {
    tooltest::ScratchFolder scratch("coverage");
    const auto folder = scratch.Path() / "dic-xx-full";
    WriteWholeFile(folder / "keys", "A\nDOG\nMOUSE\n");
    // File A holds words up to and including DOG, file DOG those after it up to MOUSE.
    WriteWholeFile(folder / "dic_A",
                   "w=ANT\nv=Noun\n#An insect.\n"  // a header at the very start is never found
                   "w=BEE\nv=Noun\n#An insect that makes honey.\n"
                   "w=CAT\n#A feline without a heading line.\n"
                   "w=DOG\nv=Noun\n#@Ndog\n#   \n"  // only a form and a blank line: something, but no gloss
                   "w=EEL\nv=Noun\n#A fish, filed in the wrong file.\n"
                   "w=END\n");
    WriteWholeFile(folder / "dic_DOG",
                   "\nw=EMU\nv=Noun\n#plural of emus\n#Alternative form of emeu\n"
                   "w=GNU\nv=Noun\n#An antelope.\n"
                   "w=MOUSE\nv=Noun\n#A rodent.\n"
                   "w=END\n");
    WriteWholeFile(folder / "dic_MOUSE",
                   "\nw=ZEBRA\nv=Noun\n#A striped horse.\n");  // last record: never read
    const WordList words = {"ANT", "BEE", "CAT", "DOG", "EEL", "EMU", "FOX", "GNU", "MOUSE", "ZEBRA"};
    const DefinitionCoverage coverage = MeasureDefinitionCoverage(folder, words);
    EXPECT_TRUE(coverage.present);
    EXPECT_EQ(coverage.files, 3u);
    EXPECT_EQ(coverage.words, 10u);
    EXPECT_EQ(coverage.withAny, 5u);    // BEE DOG EMU GNU MOUSE
    EXPECT_EQ(coverage.withGloss, 3u);  // BEE GNU MOUSE
}

TEST(DefinitionCoverage, NoFolderMeansNoDefinitions) {
    const DefinitionCoverage coverage = MeasureDefinitionCoverage("/nonexistent/dic-xx-full", {"CAT"});
    EXPECT_FALSE(coverage.present);
    EXPECT_EQ(coverage.words, 1u);
    EXPECT_EQ(coverage.withAny, 0u);
}

TEST(DefinitionCoverage, TellsFormsFromGlosses) {
    for (const char* form :
         {"@c3aimer", "plural of cat", "Plural of cat", "Alternative spelling of colour",
          "Third-person singular simple present indicative of run", "Pluriel de chat",
          "Féminin singulier de beau", "Troisième personne du singulier du présent de aimer",
          "Archaic second-person singular of have", "Alternative form of rhyme"}) {
        EXPECT_TRUE(IsFormOfDefinition(form)) << form;
    }
    for (const char* gloss :
         {"A small domesticated feline.", "Animal domestique.", "Of or relating to plurals."}) {
        EXPECT_FALSE(IsFormOfDefinition(gloss)) << gloss;
    }
}

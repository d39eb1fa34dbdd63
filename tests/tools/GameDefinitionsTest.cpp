// What a player learns from a full definition, as the coverage figures count it.

#include <gtest/gtest.h>

#include "GameDefinitions.h"

namespace {

using datatool::Meaning;

struct Case {
    const char* full;
    Meaning expected;
};

TEST(ClassifyFullDefinition, TellsMeaningsFromFormLinesAndNothing) {
    // The near misses matter most here. "Plural of hem." is a form line, but the same words
    // followed by a colon and a gloss are a meaning, and so is "Third-person plural pronoun.",
    // which merely resembles one. In the last row a meaning under the second heading outweighs the
    // form line under the first.
    const Case cases[] = {
        {"", Meaning::Nothing},
        {"<color=black>Noun</color>\n\n", Meaning::Nothing},
        {"<color=black>Noun</color>\n\n\u2022 Plural of hem.\n\n", Meaning::FormsOnly},
        {"<color=black>Forme de verbe</color>\n\n\u2022 Troisième personne du singulier du présent du verbe "
         "simuler\n\n\u2022 Participe passé du verbe simuler\n\n",
         Meaning::FormsOnly},
        {"<color=black>Noun</color>\n\n\u2022 Plural of hem: the edge of a piece of cloth.\n\n",
         Meaning::Meaning},
        {"<color=black>Verbe</color>\n\n\u2022 Synonymes : feindre, imiter.\n\n", Meaning::Meaning},
        {"<color=black>Pronoun</color>\n\n\u2022 Third-person plural pronoun.\n\n", Meaning::Meaning},
        {"<color=black>Noun</color>\n\n\u2022 Plural of hem.\n\n<color=black>Verb</color>\n\n\u2022 To "
         "sew.\n\n",
         Meaning::Meaning},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(datatool::ClassifyFullDefinition(c.full), c.expected) << c.full;
    }
}

TEST(FormatFullDefinition, BracketsHeadingsAndIndentsDefinitions) {
    // The blank lines collapse: each heading and each definition ends in a single line feed, and
    // the definitions are set in by two spaces.
    EXPECT_EQ(datatool::FormatFullDefinition(
                  "<color=black>Noun</color>\n\n\u2022 Plural of hem.\n\n\u2022 Second.\n\n"),
              "[Noun]\n  \u2022 Plural of hem.\n  \u2022 Second.\n");
}

}  // namespace

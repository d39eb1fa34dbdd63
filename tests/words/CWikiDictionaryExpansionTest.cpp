/*
 * Checks how a stored definition becomes display text and how it is scored. A text that begins
 * with @ is shorthand for a French grammar phrase about a base word; other texts pass through
 * unchanged. Both functions are reached through CWikiDictionaryTestPeer, and the expansion tests
 * also read the headless log, where a code that cannot be fully expanded leaves a warning.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/headless/HeadlessServices.h"
#include "words/TestPeers.h"

namespace {

// The stored text follows this prefix with no separator, so "@b" is logged as the prefix ending in
// "décompresser@b".
const std::string kWarning = "WARNING: Définition à décompresser";

class CWikiDictionaryExpansionTest : public ::testing::Test {
protected:
    void SetUp() override { services.Install(); }
    std::string Expand(std::string_view stored) {
        return CWikiDictionaryTestPeer::DecompressDefinition(stored);
    }
    engine::HeadlessServices services;
};

TEST_F(CWikiDictionaryExpansionTest, EveryCodeExpandsToItsText) {
    struct Case {
        const char* stored;
        const char* expanded;
    };
    // Only an @ in first place starts a code, and spaces around the base word are dropped. After
    // @b a digit from 1 to 4 is optional and picks gender and number. The tense letters c, e, g,
    // k, m, o, r and t take a person digit: 1 to 3 are singular, 4 to 6 plural. So "@k4aimer" is
    // first person plural, then present subjunctive, then the verb.
    const Case cases[] = {
        {"Petit félin domestique.", "Petit félin domestique."},
        {"Un @ au milieu", "Un @ au milieu"},
        {"", ""},
        {"@Fgrand", "Féminin pluriel de grand"},
        {"@Mgrand", "Masculin pluriel de grand"},
        {"@N chat", "Pluriel de chat"},
        {"@N  chat ", "Pluriel de chat"},
        {"@fgrande", "Féminin singulier de grande"},
        {"@achanter", "Participe présent du verbe chanter"},
        {"@b finir", "Participe passé du verbe finir"},
        {"@b1finir", "Participe passé masculin singulier du verbe finir"},
        {"@b2finir", "Participe passé féminin singulier du verbe finir"},
        {"@b3finir", "Participe passé masculin pluriel du verbe finir"},
        {"@b4finir", "Participe passé féminin pluriel du verbe finir"},
        {"@c1aimer", "Première personne du singulier du présent du verbe aimer"},
        {"@c2aimer", "Deuxième personne du singulier du présent du verbe aimer"},
        {"@c3aimer", "Troisième personne du singulier du présent du verbe aimer"},
        {"@c4aimer", "Première personne du pluriel du présent du verbe aimer"},
        {"@c5aimer", "Deuxième personne du pluriel du présent du verbe aimer"},
        {"@c6aimer", "Troisième personne du pluriel du présent du verbe aimer"},
        {"@e1aimer", "Première personne du singulier de l'imparfait du verbe aimer"},
        {"@g3aimer", "Troisième personne du singulier du passé simple du verbe aimer"},
        {"@k4aimer", "Première personne du pluriel du présent du subjonctif du verbe aimer"},
        {"@m6aimer", "Troisième personne du pluriel de l'imparfait du subjonctif du verbe aimer"},
        {"@o2aimer", "Deuxième personne du singulier du présent du conditionnel du verbe aimer"},
        {"@r5finir", "Deuxième personne du pluriel de l'impératif du verbe finir"},
        {"@t1finir ", "Première personne du singulier du futur du verbe finir"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Expand(c.stored), c.expanded) << c.stored;
    // Checked once after the loop, so it covers the whole table: neither a known code nor plain or
    // empty text may log anything.
    EXPECT_EQ(services.log.lines.size(), 0u);
}

TEST_F(CWikiDictionaryExpansionTest, UnknownShorthandExpandsToNothingWithAWarningLine) {
    // Other second characters, a participle qualifier outside the table, and the codes that need a third
    // character without one ("@" alone too): nothing is read past the end.
    const char* const unknown[] = {"@daimer", "@haimer", "@iaimer", "@jaimer",  "@laimer",  "@naimer",
                                   "@paimer", "@qaimer", "@saimer", "@uaimer",  "@xaimer",  "@zaimer",
                                   "@Aaimer", "@1aimer", "@ aimer", "@b5aimer", "@bxfinir", "@",
                                   "@b",      "@c",      "@t"};
    for (const char* stored : unknown) {
        // Cleared for each case, so that the single line expected below belongs to this text and
        // not to an earlier one.
        services.log.lines.clear();
        EXPECT_EQ(Expand(stored), "") << stored;
        ASSERT_EQ(services.log.lines.size(), 1u) << stored;
        EXPECT_EQ(services.log.lines[0].level, engine::LogLevel::Warning);
        EXPECT_EQ(services.log.lines[0].text, kWarning + stored);
    }
}

TEST_F(CWikiDictionaryExpansionTest, PersonOutsideOneToSixKeepsTheTenseWithAWarning) {
    // The person part comes out empty but the rest of the phrase is still added, which is why the
    // result starts with a space. This differs from "@b5aimer" above, where a digit outside the
    // table discards the whole text.
    EXPECT_EQ(Expand("@c9aimer"), " du présent du verbe aimer");
    ASSERT_EQ(services.log.lines.size(), 1u);
    EXPECT_EQ(services.log.lines[0].text, kWarning + "@c9aimer");
    // With no base word after the digit, the phrase simply ends after "verbe" and its space.
    EXPECT_EQ(Expand("@r0"), " de l'impératif du verbe ");
}

TEST_F(CWikiDictionaryExpansionTest, ScoreRanksFormsAndDatedSensesLower) {
    struct Case {
        const char* stored;
        int score;
    };
    // Scores start at 1000 and the deductions add up: 100 for a leading @, 380 for "(Vieilli)" and
    // 400 for "(Désuet)". "@N (Vieilli) chat" gives 1000 - 100 - 380 = 520, and both markers
    // behind an @ give 120. The @ costs the same when its code is unknown, as in "@x", and nothing
    // in mid-text.
    const Case cases[] = {
        {"Petit félin.", 1000},
        {"Un @ au milieu", 1000},
        {"@N chat", 900},
        {"(Vieilli) Sens ancien.", 620},
        {"@N (Vieilli) chat", 520},
        {"(Désuet) Sens passé.", 600},
        {"@c3(Désuet)", 500},
        {"(Vieilli) (Désuet) Les deux.", 220},
        {"@x(Désuet) (Vieilli)", 120},
        {"", 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CWikiDictionaryTestPeer::GetDefinitionHeuristic(c.stored), c.score) << c.stored;
}

}  // namespace
